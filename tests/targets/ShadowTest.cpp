// The arrow's projected shadow (light camera fit, set-up, tracking, casters),
// the ground shadow card and the fixed-rotation target shadow.

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "src/shooting/ShadowProjector.h"
#include "src/targets/Shadows.h"
#include "tests/targets/TargetWorld.h"

namespace targettest {
namespace {

using engine::vec3;

class ShadowTest : public TargetWorld {
protected:
    void SetUp() override {
        TargetWorld::SetUp();
        // Named before any projector starts, since the light camera's culling mask and the
        // projector's ignored layers are both expected to come from this layer.
        world->layers().name(casterLayer, ShadowProjector::kCasterLayer);
    }
    // The box's corners in the camera's space.
    static std::vector<vec3> local(const engine::Bounds& b, const engine::Camera& cam) {
        std::vector<vec3> out;
        // The three low bits of i choose max or min per axis, so i = 5 is max x, min y, max z, and
        // 0 to 7 gives each corner once.
        for (int i = 0; i < 8; ++i)
            out.push_back(cam.gameObject().transform().worldToLocal({i & 1 ? b.max().x : b.min().x,
                                                                     i & 2 ? b.max().y : b.min().y,
                                                                     i & 4 ? b.max().z : b.min().z}));
        return out;
    }
    // The projector's set-up runs in its started hook, so _lightCamera, _shadowTex and _projector
    // are read only after a step. The fields set here are in place before that.
    ShadowProjector& projector(float boundsOffset = 1.0f) {
        engine::GameObject& o = engine::GameObject::create("shadow");
        o.add<engine::Projector>();
        auto& sp = o.add<ShadowProjector>();
        sp.boundsOffset = boundsOffset;
        sp.shadowReplaceShader = engine::Shader::find("Hidden/ShadowCaster");
        return sp;
    }
    int casterLayer = 12;
};

TEST_F(ShadowTest, TheFitPutsTheBoxBetweenTheNearAndFarPlanesAndFillsTheView) {
    const engine::Bounds box{{1, 2, 3}, {2, 4, 6}};
    struct Case {
        // Unrotated, straight down and oblique. In the oblique case the box's sides don't line up
        // with the camera's axes, so only a fit made from the corners in camera space passes.
        vec3 euler;
    } cases[] = {{{0, 0, 0}}, {{90, 0, 0}}, {{30, 45, 0}}};
    for (const Case& c : cases) {
        engine::GameObject& o = engine::GameObject::create("light");
        o.transform().eulerAngles(c.euler);
        auto& cam = o.add<engine::Camera>();
        ShadowUtils::SetLightCamera(box, cam);
        float zmin = 1e9f, zmax = -1e9f, X = 0, Y = 0;
        // X and Y collect the largest distance from the camera's axis, that is, half the width and
        // height the view must cover. They match the camera's size only if it is centred on the
        // box.
        for (const vec3& p : local(box, cam)) {
            zmin = std::min(zmin, p.z);
            zmax = std::max(zmax, p.z);
            X = std::max(X, std::abs(p.x));
            Y = std::max(Y, std::abs(p.y));
        }
        EXPECT_TRUE(cam.orthographic());
        EXPECT_NEAR(zmin, cam.nearClipPlane(), 1e-4f) << c.euler.x;
        EXPECT_NEAR(zmax, cam.farClipPlane(), 1e-4f);
        // With the near plane at 0 the camera itself has to stand level with the box's nearest
        // corner, and the far plane equals the box's depth along the view.
        EXPECT_FLOAT_EQ(cam.nearClipPlane(), 0.0f);
        EXPECT_NEAR(cam.orthographicSize(), Y, 1e-4f);
        EXPECT_NEAR(cam.aspect() * cam.orthographicSize(), X, 1e-4f);
    }
    // A flat box still gives finite planes.
    engine::GameObject& o = engine::GameObject::create("flat");
    auto& cam = o.add<engine::Camera>();
    ShadowUtils::SetLightCamera(engine::Bounds{{0, 0, 0}, {2, 0, 2}}, cam);
    // The unrotated camera sees this box edge on, with a height of 0. Aspect is width over height,
    // so the fit has to keep the height above zero or the division would not be finite.
    EXPECT_TRUE(std::isfinite(cam.aspect()));
    EXPECT_GT(cam.orthographicSize(), 0.0f);
}

TEST_F(ShadowTest, TheStartedHookBuildsTheLightCameraTextureAndProjectorMaterial) {
    ShadowProjector& sp = projector();
    step(1);
    engine::Camera* cam = sp._lightCamera.get();
    ASSERT_TRUE(cam);
    EXPECT_EQ(&cam->gameObject(), &sp.gameObject());
    EXPECT_TRUE(cam->orthographic());
    // The light camera draws nothing but the caster layer, and the projector below ignores that
    // same layer, so a caster never receives its own shadow.
    EXPECT_EQ(cam->cullingMask(), 1u << casterLayer);
    EXPECT_EQ(cam->clearFlags(), engine::ClearFlags::SolidColor);
    // Cleared to zero alpha, so texels that no caster covers stay empty.
    EXPECT_EQ(cam->backgroundColor(), engine::Color(0, 0, 0, 0));
    ASSERT_TRUE(sp._shadowTex);
    EXPECT_EQ(cam->targetTexture(), sp._shadowTex);
    EXPECT_EQ(sp._shadowTex->width(), 512);
    EXPECT_EQ(sp._shadowTex->height(), 512);
    EXPECT_EQ(sp._shadowTex->depthBits(), 0);
    EXPECT_EQ(sp._shadowTex->format(), engine::TextureFormat::RGBAHalf);
    EXPECT_EQ(sp._shadowTex->filterMode, engine::FilterMode::Bilinear);
    EXPECT_EQ(cam->replacementShader(), sp.shadowReplaceShader);
    EXPECT_EQ(cam->replacementTag(), "RenderType");
    engine::Projector* p = sp._projector.get();
    ASSERT_TRUE(p && p->material);
    EXPECT_EQ(p->material->shader()->name(), "VexaEffects/ShadowProjector");
    EXPECT_FLOAT_EQ(p->material->getFloat("_shadowfactor"), 0.2f);
    // The projector must read the very texture the light camera draws into; two separate ones
    // would leave the shadow blank.
    EXPECT_EQ(p->material->getTexture("_ShadowTex"), sp._shadowTex);
    EXPECT_EQ(p->ignoreLayers, 1u << casterLayer);
}

TEST_F(ShadowTest, NoCastersFitACubeOfTheOffsetAtTheOrigin) {
    ShadowProjector& sp = projector(2.0f);
    step(1);
    // An empty caster entry is passed over with a warning, which leaves the fit with nothing but
    // the offset.
    sp.CasterTarget.emplace_back(nullptr);
    engine::log::Capture log;
    // Called directly, so the fit happens now and not half a second later as it does through
    // trackMoving.
    sp.AdjustLightCamera();
    EXPECT_EQ(log.count(engine::log::Level::Warning), 1) << "the missing caster";
    engine::Camera& cam = *sp._lightCamera;
    // With an offset of 2 the cube reaches from -2 to 2 on each axis. The camera looks along +z
    // from the front face at z = -2, so half the height is 2, the aspect 1 and the far plane 4.
    EXPECT_EQ(cam.gameObject().transform().position(), vec3(0, 0, -2));
    EXPECT_FLOAT_EQ(cam.orthographicSize(), 2.0f);
    EXPECT_FLOAT_EQ(cam.aspect(), 1.0f);
    EXPECT_FLOAT_EQ(cam.farClipPlane(), 4.0f);
    // The projector repeats the light camera's volume. If the two differed, the texture would be
    // laid over another area than the one it was drawn from.
    EXPECT_TRUE(sp._projector->orthographic);
    EXPECT_FLOAT_EQ(sp._projector->orthographicSize, 2.0f);
    EXPECT_FLOAT_EQ(sp._projector->aspectRatio, 1.0f);
    EXPECT_FLOAT_EQ(sp._projector->nearClipPlane, 0.0f);
    EXPECT_FLOAT_EQ(sp._projector->farClipPlane, 4.0f);
}

TEST_F(ShadowTest, TrackingFitsHalfASecondLaterAndFollowsAfterUpdatesAlsoReparented) {
    // An offset of 0 leaves the fitted volume as tight as the box, which keeps the numbers below
    // simple.
    ShadowProjector& sp = projector(0.0f);
    step(1);
    sp.trackMoving(); // no target: nothing
    EXPECT_FALSE(sp.m_followTarget);

    engine::GameObject& arrow = engine::GameObject::create("arrow");
    arrow.transform().position({0, 5, 0});
    arrow.add<engine::MeshFilter>().sharedMesh(engine::primitives::box({1, 1, 4}));
    arrow.add<engine::MeshRenderer>().sharedMaterial(std::make_shared<engine::Material>("Unlit/Color"));
    // The call still makes the arrow the target to follow, even though its plain mesh renderer is
    // not taken as a caster. The renderer is therefore added by hand below.
    sp.addShadowCaster(&arrow);
    EXPECT_TRUE(sp.CasterTarget.empty()) << "only skinned renderers cast";
    EXPECT_EQ(sp.m_target.get(), &arrow);
    sp.CasterTarget.emplace_back(arrow.get<engine::MeshRenderer>());
    sp.gameObject().transform().position({0, 10, 0});
    // Switched off so that the check after trackMoving shows the call switches it on again.
    sp.gameObject().setActive(false);
    const float before = sp._lightCamera->orthographicSize();
    sp.trackMoving();
    EXPECT_TRUE(sp.gameObject().activeSelf());
    // The arrow as seen from the projector before the fit: y is 5 - 10 = -5.
    EXPECT_EQ(sp.m_localTargetPosition, vec3(0, -5, 0));
    // At 0.4 s the old size still stands; at 0.6 s the fit has run, and the box's height of 1
    // gives half a unit.
    stepSeconds(0.4f);
    EXPECT_FLOAT_EQ(sp._lightCamera->orthographicSize(), before);
    stepSeconds(0.2f);
    EXPECT_NEAR(sp._lightCamera->orthographicSize(), 0.5f, 1e-4f) << "fitted to the box";

    // The fit put the camera 2 behind the box's centre; that offset is followed.
    EXPECT_EQ(sp.gameObject().transform().position(), vec3(0, 5, -2));
    // The kept offset is (0, 0, -2), so the arrow at z = 20 puts the projector at z = 18.
    arrow.transform().position({3, 4, 20});
    step(1);
    EXPECT_EQ(sp.gameObject().transform().position(), vec3(3, 4, 18));
    engine::GameObject& board = engine::GameObject::create("board");
    board.transform().position({0, 0, 50});
    // From here the parent moves as well. The projector has to end at the arrow's 40 - 2 = 38 in
    // world space; holding a local position instead would carry along the board's move from 50 to
    // 60.
    sp.gameObject().setParent(&board);
    arrow.transform().position({1, 4, 40});
    board.transform().position({0, 0, 60});
    step(1);
    EXPECT_EQ(sp.gameObject().transform().position(), vec3(1, 4, 38));
}

TEST_F(ShadowTest, TheCardLiesOnTheGroundAndFollowsTheAnimatedNode) {
    writeResource("UnPack/ShadowPlane.template", {{"name", "card"}});
    engine::GameObject& ground = engine::GameObject::create("ground");
    ground.transform().position({0, -1, 0});
    // One unit thick around y = -1, so the top of the ground is at -0.5.
    ground.add<engine::BoxCollider>().size({100, 1, 100});
    // Initialize casts against the colliders before any step has run, so the ground's new position
    // has to be handed to physics first.
    engine::Physics::syncTransforms();

    engine::GameObject& target = engine::GameObject::create("target");
    target.transform().position({2, 3, 10});
    engine::GameObject& body = engine::GameObject::create("body", &target);
    body.add<engine::Animation>();
    auto& plane = target.add<ShadowPlane>();
    plane.Initialize();
    ASSERT_TRUE(plane.m_obShadow);
    engine::GameObject& card = *plane.m_obShadow;
    // The template's node is called "card", so the name is given after it is instantiated. The
    // card hangs under the animated child, not under the target itself.
    EXPECT_EQ(card.name(), "ShadowPlane");
    EXPECT_EQ(card.parent(), &body);
    // 0.01 above the ground's top at -0.5. In z, the target's 10 plus 4 ahead gives 14.
    EXPECT_NEAR(card.transform().position().y, -0.49f, 1e-4f);
    EXPECT_NEAR(card.transform().position().z, 14.0f, 1e-4f) << "cast from 4 ahead";

    // Puts the body at (3, 5, 10) in the world. After the update the card takes its x and z, lies
    // 0.02 above the ground instead of 0.01, and ignores the turn of 40 degrees.
    body.transform().localPosition({1, 2, 0});
    body.transform().localEulerAngles({0, 40, 0});
    step(1);
    const vec3 p = card.transform().position();
    EXPECT_NEAR(p.x, 3.0f, 1e-4f);
    EXPECT_NEAR(p.y, -0.48f, 1e-4f);
    EXPECT_NEAR(p.z, 10.0f, 1e-4f);
    // A quaternion and its negative are the same rotation, hence the absolute value: 1 means no
    // rotation at all.
    EXPECT_NEAR(std::abs(glm::dot(card.transform().rotation(), engine::quat(1, 0, 0, 0))), 1.0f, 1e-5f);

    engine::GameObject& floating = engine::GameObject::create("floating");
    // The ground reaches only 50 units from its centre, so nothing lies below this point, no card
    // is made, and the later update has to cope with having none.
    floating.transform().position({500, 0, 500});
    auto& none = floating.add<ShadowPlane>();
    none.Initialize();
    EXPECT_FALSE(none.m_obShadow);
    step(1); // and nothing happens after the updates
}

TEST_F(ShadowTest, ATargetShadowKeepsItsWorldRotation) {
    engine::GameObject& parent = engine::GameObject::create("target");
    engine::GameObject& shadow = engine::GameObject::create("shadow", &parent);
    shadow.transform().localEulerAngles({90, 0, 0});
    shadow.add<TargetShadow>();
    // One step goes by before the parent turns, so the shadow can take the rotation it is to keep.
    // Turning the parent earlier would change that starting rotation.
    step(1);
    const engine::quat start = shadow.transform().rotation();
    parent.transform().eulerAngles({0, 70, 10});
    step(1);
    EXPECT_NEAR(std::abs(glm::dot(shadow.transform().rotation(), start)), 1.0f, 1e-5f);
}

} // namespace
} // namespace targettest
