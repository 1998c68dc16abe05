/*
 * Runs the render components in a real world and pipeline without a window, and judges them by
 * their state, the captured log and the counts in the last frame's statistics. A test builds a
 * HeadlessWorld, creates objects through the static GameObject interface, steps some frames and
 * then looks at the results. The fixed step makes lifetimes and durations countable in frames.
 * Cameras decide how often things are drawn, so many expected counts are items times cameras.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/ImmediateLines.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// A headless world: the null backend, a 320 x 240 virtual screen, 50 frames a second.
struct HeadlessWorld {
    HeadlessWorld() : display(Display::headless(320, 240)), pipeline(world, *display) {
        // With a fixed step, 0.1 s is five frames however fast the test runs.
        world.time().fixedFrameDelta(0.02);
        // The settings are reached through static functions, so a sun chosen by one test could
        // otherwise carry over into the next.
        RenderSettings::reset();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.step();
    }
    // Members are built in this order and destroyed in reverse. The pipeline takes the world and
    // the display in its constructor, so it must stay last.
    World world;
    std::unique_ptr<Display> display;
    RenderPipeline pipeline;
};

// Each call makes its own material, so a test about sharing has to assign a common one afterwards.
GameObject& boxObject(const char* name, const char* shader = "Unlit/NoShadowPlanar") {
    GameObject& o = GameObject::create(name);
    o.add<MeshFilter>().sharedMesh(primitives::box());
    o.add<MeshRenderer>().sharedMaterial(std::make_shared<Material>(shader));
    return o;
}

// Lines drawn through the immediate interface after the camera renders.
class LineDrawer : public Component {
public:
    int calls = 0;
    void onAfterRender() override {
        ++calls;
        ImmediateLines::setPass(std::make_shared<Material>("Lines/Colored_Blended"));
        // Vertices pair up into segments: three of them give one segment, hence the 2 line
        // vertices expected in the pipeline test.
        ImmediateLines::begin();
        ImmediateLines::color(colors::red);
        ImmediateLines::vertex({0, 0, 5});
        ImmediateLines::vertex({1, 0, 5});
        ImmediateLines::vertex({2, 0, 5}); // odd one: no segment
        ImmediateLines::end();
    }
};

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    HeadlessWorld w;
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject& a = GameObject::create("a");
    auto& ca = a.add<Camera>();
    GameObject& b = GameObject::create("b");
    b.tag("MainCamera");
    auto& cb = b.add<Camera>();
    GameObject& c = GameObject::create("c");
    c.tag("MainCamera");
    auto& cc = c.add<Camera>();
    // The untagged camera came first but does not qualify. Disabling the component on b or
    // deactivating the object c then takes each out of the choice.
    EXPECT_EQ(Camera::main(), &cb);
    cb.enabled(false);
    EXPECT_EQ(Camera::main(), &cc);
    c.setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    ca.depth(1);
    cb.enabled(true);
    // Sorted by depth and not by creation: cb keeps its default depth and comes before ca at 1.
    // The camera on the inactive object c is left out.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&cb, &ca}));
}

TEST(Camera, ScreenConversionsUseTheScreenSizeAndTheCameraPose) {
    HeadlessWorld w;
    GameObject& o = GameObject::create("cam");
    auto& cam = o.add<Camera>();
    // At 90° the half height equals the depth, so at depth 1 the corner is at y = -1 and x =
    // -320/240.
    cam.fieldOfView(90);
    o.transform().position({0, 0, -10});
    EXPECT_FLOAT_EQ(cam.aspect(), 320.0f / 240.0f);
    // Depth counts from the camera: -10 + 15 = 5.
    const vec3 centre = cam.screenToWorldPoint({160, 120, 15});
    EXPECT_NEAR(centre.z, 5.0f, 1e-5f);
    const vec3 corner = cam.screenToWorldPoint({0, 0, 1});
    EXPECT_NEAR(corner.y, -1.0f, 1e-5f);
    EXPECT_NEAR(corner.x, -320.0f / 240.0f, 1e-5f);
    const vec3 back = cam.worldToScreenPoint(corner);
    EXPECT_NEAR(back.x, 0.0f, 1e-3f);
    EXPECT_NEAR(back.z, 1.0f, 1e-5f);
    // A minimised window (0 x 0) stays readable and draws nothing.
    Screen::size(0, 0);
    EXPECT_EQ(cam.pixelWidth(), 0);
    // With no height to divide by, the aspect falls back to 1 instead of becoming NaN.
    EXPECT_FLOAT_EQ(cam.aspect(), 1.0f);
    Screen::size(320, 240);
}

TEST(Renderer, OwnMaterialIsACopyMadeOnFirstAccess) {
    HeadlessWorld w;
    GameObject& a = boxObject("a");
    GameObject& b = boxObject("b");
    auto shared = std::make_shared<Material>("Unlit/SoftShadowPlanar");
    a.get<MeshRenderer>()->sharedMaterial(shared);
    b.get<MeshRenderer>()->sharedMaterial(shared);

    // material() also puts the copy into a's shared slot, as the copied object shows further down,
    // while b keeps the common material.
    auto own = a.get<MeshRenderer>()->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a.get<MeshRenderer>()->material(), own); // made once
    own->enableKeyword("GRAY_ON");
    EXPECT_FALSE(shared->isKeywordEnabled("GRAY_ON"));
    EXPECT_EQ(b.get<MeshRenderer>()->sharedMaterial(), shared);

    // Several materials: materials() copies every one.
    auto second = std::make_shared<Material>("Unlit/NoShadowPlanar");
    b.get<MeshRenderer>()->sharedMaterials({shared, second});
    auto all = b.get<MeshRenderer>()->materials();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_NE(all[1], second);
    EXPECT_EQ(all[1]->shader()->name(), "Unlit/NoShadowPlanar");

    // A copy of the object shares the original's materials.
    GameObject& copy = GameObject::instantiate(a);
    EXPECT_EQ(copy.get<MeshRenderer>()->sharedMaterial(), own);
    // Having its own material is not inherited: the copy starts with own in its shared slot, and
    // its first access makes another copy.
    EXPECT_NE(copy.get<MeshRenderer>()->material(), own);
}

TEST(Renderer, MeshFilterCopyAndWorldBounds) {
    HeadlessWorld w;
    GameObject& o = boxObject("box");
    o.transform().position({5, 0, 0});
    o.transform().localScale({2, 1, 1});
    auto shared = o.get<MeshFilter>()->sharedMesh();
    auto own = o.get<MeshFilter>()->mesh();
    EXPECT_NE(own, shared);
    own->bounds.size.x = 100; // widened so planar shadows are not culled
    EXPECT_FLOAT_EQ(shared->bounds.size.x, 1.0f);
    // The bounds come from the filter's own mesh, not the shared one: the width of 100 times the
    // scale of 2 gives 200, moved to x = 5.
    const Bounds b = o.get<MeshRenderer>()->bounds();
    EXPECT_EQ(b.center, vec3(5, 0, 0));
    EXPECT_FLOAT_EQ(b.size.x, 200.0f);
}

TEST(RenderPipeline, HeadlessFramesRunHooksParticlesAndKeepState) {
    HeadlessWorld w;
    GameObject& camObj = GameObject::create("cam");
    camObj.tag("MainCamera");
    camObj.transform().position({0, 0, -10});
    camObj.add<Camera>();
    auto& drawer = camObj.add<LineDrawer>();
    GameObject& overlayObj = GameObject::create("overlay");
    auto& overlay = overlayObj.add<Camera>();
    overlay.clearFlags(ClearFlags::Depth);
    overlay.depth(1);
    // The objects here stay on their default layer, so this second camera adds a view but no draw
    // calls.
    overlay.cullingMask(1u << 5);
    boxObject("box");
    GameObject& fx = GameObject::create("fx");
    auto& ps = fx.add<ParticleSystem>();
    // Adding the particle system brings its renderer along; nothing here adds one.
    ASSERT_NE(fx.get<ParticleSystemRenderer>(), nullptr);
    ps.main().startLifetime = 10.0f;
    ps.main().bursts = {{0.0f, 20}};
    ps.main().rateOverTime = 0.0f;
    // Stopping and playing again starts the system with the new settings, so the burst at time 0
    // goes off. The 10 s lifetime keeps all 20 particles through the three short frames.
    ps.stop(true);
    ps.play();
    int quads = 0;
    // The callback runs once a frame, not once a camera, and gets an emptied list each time: three
    // calls, yet one quad in the last frame's statistics.
    w.pipeline.overlays.add([&](std::vector<UiQuad>& q) {
        q.push_back(UiQuad::rect({0, 0}, {10, 10}));
        ++quads;
    });

    w.frames(3);
    EXPECT_EQ(drawer.calls, 3);
    EXPECT_EQ(quads, 3);
    EXPECT_EQ(ps.particleCount(), 20);
    // The figures cover one frame only and are not summed over the three.
    const FrameStats& s = w.pipeline.lastFrameStats();
    EXPECT_EQ(s.views, 2);
    EXPECT_EQ(s.drawCalls, 2); // the box and the particles, through the first camera only
    EXPECT_EQ(s.lineVertices, 2);
    EXPECT_EQ(s.uiQuads, 1);
    EXPECT_EQ(Screen::width(), 320);
    // Headless there are no pixels: the screenshot fails cleanly.
    log::Capture capture;
    w.pipeline.screenshotAt(0, "never-written.png");
    w.frames(1);
    EXPECT_FALSE(w.pipeline.screenshotTaken());
    EXPECT_EQ(capture.count(log::Level::Error), 1);
}

TEST(ParticleSystem, LiveParticleVelocityRewriteAndEmissionRate) {
    HeadlessWorld w;
    GameObject& fx = GameObject::create("rain");
    auto& ps = fx.add<ParticleSystem>();
    // Stopped, so that emit(4) is the only source and the count is exact.
    ps.stop(true);
    ps.main().startSpeed = 1.0f;
    ps.main().shape = EmitterShape::Point;
    ps.emissionRate({10.0f, 20.0f});
    EXPECT_EQ(ps.emissionRate(), MinMax(10.0f, 20.0f));
    ps.emit(4);
    std::vector<Particle> buffer;
    const int n = ps.getParticles(buffer);
    ASSERT_EQ(n, 4);
    for (int i = 0; i < n; ++i)
        buffer[std::size_t(i)].velocity.x = 3.0f * 2.0f;
    // The buffer holds copies, so the changed velocities reach the system only through this call.
    // The second read proves that they did.
    ps.setParticles(buffer, n);
    std::vector<Particle> again;
    ps.getParticles(again);
    for (int i = 0; i < n; ++i) {
        EXPECT_FLOAT_EQ(again[std::size_t(i)].velocity.x, 6.0f);
        // A point emitter sends its particles along +z at the start speed of 1, and rewriting x
        // must not disturb that.
        EXPECT_FLOAT_EQ(again[std::size_t(i)].velocity.z, 1.0f); // y and z kept
    }
}

TEST(LineRenderer, GrowsOnePointAtATimeAndRefusesOutOfRangeIndices) {
    HeadlessWorld w;
    GameObject& o = GameObject::create("TouchLine");
    auto& line = o.add<LineRenderer>();
    line.startColor(colors::blue);
    line.endColor(colors::red);
    line.startWidth(0.1f);
    line.endWidth(0.05f);
    for (int i = 1; i <= 3; ++i) {
        // The count has to grow first, since index i - 1 exists only once there are i points.
        line.positionCount(i);
        line.setPosition(i - 1, {float(i), 0, 0});
    }
    EXPECT_EQ(line.positionCount(), 3);
    EXPECT_EQ(line.getPosition(2), vec3(3, 0, 0));
    log::Capture capture;
    // Valid indices are 0 to 2. A write past the end logs one error and neither grows the line nor
    // stops the program.
    line.setPosition(3, {9, 9, 9});
    EXPECT_EQ(capture.count(log::Level::Error), 1);
    EXPECT_EQ(line.positionCount(), 3);
    // Without a material the line takes the default vertex-coloured one when drawn.
    GameObject& cam = GameObject::create("cam");
    cam.transform().position({2, 0, -10});
    cam.add<Camera>();
    // The default material is assigned during drawing, so a camera and a frame are needed before
    // it can be seen.
    w.frames(1);
    ASSERT_NE(line.sharedMaterial(), nullptr);
    EXPECT_EQ(line.sharedMaterial()->shader()->name(), "Lines/Colored_Blended");
}

TEST(TrailRenderer, KeepsThePathOfTheLastSecondsWhileEmitting) {
    HeadlessWorld w;
    GameObject& cam = GameObject::create("cam");
    cam.transform().position({0, 0, -10});
    cam.add<Camera>();
    GameObject& arrow = GameObject::create("arrow");
    auto& trail = arrow.add<TrailRenderer>();
    trail.time(0.1f);
    for (int i = 0; i < 10; ++i) {
        arrow.transform().position({float(i), 0, 0});
        w.frames(1);
    }
    // Points aged 0 to 0.08 s make five. The one aged 0.1 s sits right on the limit, where
    // rounding decides, so five and six both pass.
    EXPECT_LE(trail.positionCount(), 6); // 0.1 s of 0.02 s frames
    EXPECT_GE(trail.positionCount(), 5);
    trail.emitting(false);
    // Without new points, 0.2 s is enough for the last old one to expire.
    w.frames(10);
    EXPECT_EQ(trail.positionCount(), 0);
}

TEST(RenderSettings, SunIsTheNamedLightOrTheFirstDirectionalOne) {
    HeadlessWorld w;
    EXPECT_FALSE(RenderSettings::lighting().hasSun);
    GameObject& a = GameObject::create("sunA");
    auto& la = a.add<Light>();
    GameObject& b = GameObject::create("sunB");
    auto& lb = b.add<Light>();
    lb.color({1, 0, 0, 1});
    // With no light named, the earlier of the two wins.
    EXPECT_EQ(RenderSettings::sun(), &la);
    RenderSettings::sun(&lb);
    EXPECT_EQ(RenderSettings::sun(), &lb);
    // The sun's direction is the forward axis of the light's transform.
    b.transform().forward({0, -1, 0});
    const Lighting l = RenderSettings::lighting();
    EXPECT_TRUE(l.hasSun);
    EXPECT_NEAR(l.sunDirection.y, -1.0f, 1e-5f);
    EXPECT_EQ(l.sunColor, Color(1, 0, 0, 1));
    // The chosen sun was passed as a plain pointer, so destroying it must make sun() fall back to
    // the first light and not return a dead one.
    GameObject::destroyImmediate(&b);
    EXPECT_EQ(RenderSettings::sun(), &la);
    LightmapSettings::lightmaps({LightmapData{std::make_shared<Texture>(4, 4), nullptr}});
    EXPECT_EQ(LightmapSettings::lightmaps().size(), 1u);
}

TEST(RenderComponents, RegisteredByName) {
    World world;
    render::registerComponents(world.components());
    for (const char* n :
         {"Camera", "MeshFilter", "MeshRenderer", "SkinnedMeshRenderer", "SpriteRenderer", "LineRenderer",
          "TrailRenderer", "ParticleSystem", "ParticleSystemRenderer", "Light", "Projector"})
        EXPECT_TRUE(world.components().contains(n)) << n;
}

} // namespace

namespace {

TEST(Camera, ReplacementShaderDrawsOnlyMaterialsWhoseTagMatches) {
    HeadlessWorld w;
    GameObject& cam = GameObject::create("light camera");
    cam.transform().position({0, 0, -10});
    auto& c = cam.add<Camera>();
    boxObject("opaque", "Unlit/NoShadowPlanar");
    boxObject("glass", "ETC+Alpha/Unlit/Transparent");
    w.frames(1);
    EXPECT_EQ(w.pipeline.lastFrameStats().drawCalls, 2);
    // With a tag name, an object is drawn only if its own shader has the same value for that tag
    // as the replacement. The transparent one differs, so two calls become one.
    c.setReplacementShader(Shader::find("Hidden/ShadowCaster"), "RenderType"); // an opaque shader
    w.frames(1);
    EXPECT_EQ(w.pipeline.lastFrameStats().drawCalls, 1);
    // An empty tag name turns the filter off, and both objects are drawn with the replacement.
    c.setReplacementShader(Shader::find("Hidden/ShadowCaster"), "");
    w.frames(1);
    EXPECT_EQ(w.pipeline.lastFrameStats().drawCalls, 2);
    // Disabled cameras and renderers draw nothing.
    GameObject::findByName("glass")->get<MeshRenderer>()->enabled(false);
    w.frames(1);
    EXPECT_EQ(w.pipeline.lastFrameStats().drawCalls, 1);
    c.enabled(false);
    w.frames(1);
    EXPECT_EQ(w.pipeline.lastFrameStats().views, 0);
}

TEST(Renderer, ExtraMaterialsDrawTheLastSubmeshAgain) {
    HeadlessWorld w;
    GameObject::create("cam").add<Camera>();
    GameObject& target = boxObject("target");
    target.transform().position({0, 0, 5});
    auto* r = target.get<MeshRenderer>();
    r->sharedMaterials(
        {std::make_shared<Material>("Unlit/NoShadowPlanar"), std::make_shared<Material>("Fracture")});
    w.frames(1);
    // The box has a single submesh, so the second material has none of its own and draws that one
    // again: two calls.
    EXPECT_EQ(w.pipeline.lastFrameStats().drawCalls, 2);
}

} // namespace

namespace {

TEST(DebugLines, ShowForTheirDurationThroughEveryCamera) {
    HeadlessWorld w;
    // The lines are kept in static storage, so any left by another test would upset the counts.
    DebugLines::clear();
    GameObject::create("a").add<Camera>();
    GameObject::create("b").add<Camera>();
    DebugLines::line({0, 0, 0}, {1, 0, 0}, colors::red, 0.05f);
    DebugLines::line({0, 0, 0}, {0, 1, 0}, colors::red, 0.0f, false); // one frame, on top
    w.frames(1);
    // Each line has two vertices: 2 lines * 2 vertices * 2 cameras = 8.
    EXPECT_EQ(w.pipeline.lastFrameStats().lineVertices, 8); // two lines, two cameras
    EXPECT_EQ(DebugLines::count(), 1u);
    w.frames(1);
    // Only the 0.05 s line is left, drawn again at an age of 0.02 s: 2 vertices * 2 cameras. Two
    // more frames take it past its duration.
    EXPECT_EQ(w.pipeline.lastFrameStats().lineVertices, 4);
    w.frames(2);
    EXPECT_EQ(DebugLines::count(), 0u);
}

} // namespace

namespace {

// An after-render hook that destroys the camera drawn after this one.
class CameraKiller : public Component {
public:
    GameObject* victim = nullptr;
    void onAfterRender() override {
        if (victim)
            GameObject::destroyImmediate(victim);
        // Cleared so that the hook in a later frame does not destroy the same object through a
        // dangling pointer.
        victim = nullptr;
    }
};

TEST(RenderPipeline, ACameraDestroyedByAnEarlierCamerasHookIsSkipped) {
    HeadlessWorld w;
    GameObject& first = GameObject::create("first");
    first.add<Camera>();
    GameObject& second = GameObject::create("second");
    // The greater depth puts this camera after the first, so the hook destroys it while its turn
    // is still to come.
    second.add<Camera>().depth(1);
    first.add<CameraKiller>().victim = &second;
    w.frames(1);
    // A camera list gathered at the start of the frame would still hold the destroyed one, so the
    // pipeline must check each camera again before drawing it.
    EXPECT_EQ(w.pipeline.lastFrameStats().views, 1);
    EXPECT_EQ(GameObject::findByName("second"), nullptr);
}

} // namespace

namespace {

// Two bones: the lower vertices follow the first, the upper ones the second.
TEST(SkinnedMeshRenderer, DeformsTheMeshByItsBonesOnceAFrame) {
    HeadlessWorld w;
    GameObject::create("cam").add<Camera>();
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {{0, 0, 5}, {1, 0, 5}, {0, 1, 5}, {1, 1, 5}};
    mesh->indices = {0, 2, 1, 1, 2, 3};
    mesh->boneIndices = {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}};
    mesh->boneWeights = {{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}};
    // Identity bind poses mean that bones at the origin leave the vertices where they are, so any
    // change in the bounds comes from moving a bone.
    mesh->bindposes = {mat4(1.0f), mat4(1.0f)};
    mesh->recalculateBounds();
    ASSERT_TRUE(mesh->valid());
    GameObject& arm = GameObject::create("arm");
    // The bones are children of the arm, so instantiating the arm copies them too and the copied
    // renderer can be pointed at its own.
    GameObject& lower = GameObject::create("lower", &arm);
    GameObject& upper = GameObject::create("upper", &arm);
    auto& skin = arm.add<SkinnedMeshRenderer>();
    skin.sharedMesh(mesh);
    skin.sharedMaterial(std::make_shared<Material>("Arm_PBR"));
    skin.bones({&lower, &upper});

    // A copy of the arm is deformed by its own bones.
    GameObject& copy = GameObject::instantiate(arm);
    const auto& copiedBones = copy.get<SkinnedMeshRenderer>()->bones();
    ASSERT_EQ(copiedBones.size(), 2u);
    EXPECT_EQ(copiedBones[1].get(), copy.findPath("upper"));
    // Removed before the first frame, or the copy would add a second draw call to the count below.
    GameObject::destroyImmediate(&copy);

    w.frames(1);
    EXPECT_FLOAT_EQ(skin.bounds().size.y, 1.0f);
    upper.transform().position({0, 2, 0});
    w.frames(1);
    // The upper vertices start at y = 1 and follow their bone by 2, so the top is at 3. The bounds
    // therefore come from the deformed mesh.
    EXPECT_FLOAT_EQ(skin.bounds().max().y, 3.0f); // the upper vertices rose by 2
    EXPECT_FLOAT_EQ(skin.bounds().min().y, 0.0f); // the lower ones stayed
    EXPECT_EQ(w.pipeline.lastFrameStats().drawCalls, 1);
    // A bone gone: the mesh is drawn undeformed at the object's pose.
    GameObject::destroyImmediate(&upper);
    w.frames(1);
    // Back to the mesh's own height from 0 to 1, not the stretched 0 to 3 of the frame before.
    EXPECT_FLOAT_EQ(skin.bounds().size.y, 1.0f);
    // A bone index past the bind poses makes the mesh invalid.
    mesh->boneIndices[0].x = 5;
    // Two bind poses allow the indices 0 and 1 only.
    EXPECT_FALSE(mesh->valid());
}

} // namespace
