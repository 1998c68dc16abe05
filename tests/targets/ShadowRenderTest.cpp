// Shadows drawn in a window: a target's planar shadow by device grade, and
// the flying arrow's projected shadow from its light camera.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "src/shooting/ShadowProjector.h"
#include "src/targets/BaseField.h"
#include "src/targets/RendererTuning.h"
#include "tests/targets/TargetWorld.h"

namespace targettest {
namespace {

// A field with fixed light, so the shadow falls in the same place on every run. The sun slants
// sideways and forwards, which moves a planar shadow out from under its target to where the camera
// can see it.
struct SunField : IBaseField {
    void windTakeEffect(engine::vec3) override {}
    engine::vec3 sunDirection() override { return glm::normalize(engine::vec3(0.5f, -1.0f, 0.6f)); }
    engine::Color shadowColor() override { return {0.0f, 0.0f, 0.0f, 0.6f}; }
    engine::Color sunColor() override { return {1, 1, 1, 1}; }
};

class ShadowRenderTest : public TargetWorld {
protected:
    void SetUp() override {
        TargetWorld::SetUp();
        engine::DisplayOptions o;
        o.window.width = 200;
        o.window.height = 150;
        o.window.hidden = true;
        o.window.vsync = false;
        std::string error;
        display = engine::Display::open(o, &error);
        // A machine that can't open a window skips these tests instead of failing them. The skip
        // leaves SetUp at once, so pipeline stays null; TearDown still runs and copes, since
        // resetting an empty unique_ptr does nothing.
        if (!display)
            GTEST_SKIP() << "no OpenGL window: " << error;
        // The settings are reached through a static call, not through this fixture's world, so
        // they are put back before each test draws.
        engine::RenderSettings::reset();
        pipeline = std::make_unique<engine::RenderPipeline>(*world, *display);
        engine::GameObject& cam = engine::GameObject::create("Main Camera");
        cam.transform().position({0, 7, -7});
        cam.transform().lookAt(engine::vec3(0, 0, 1));
        auto& camera = cam.add<engine::Camera>();
        camera.clearFlags(engine::ClearFlags::SolidColor);
        camera.backgroundColor({0.1f, 0.1f, 0.3f, 1});
        // The ground is 0.1 thick and centred at -0.05, so its top lies at y = 0. Its grey of 0.6
        // is about 153 of 255, the value the pixel bands below are chosen against.
        box("ground", {0, -0.05f, 0}, {20, 0.1f, 20}, {0.6f, 0.6f, 0.6f, 1});
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        // The pipeline was built on both the display and the world, so it goes first, then the
        // display, and the world last.
        pipeline.reset();
        display.reset();
        TargetWorld::TearDown();
    }
    // Every box gets a material of its own, so colouring one leaves the others alone. The default
    // unlit shader keeps a surface at its plain colour, which lets the tests compare pixels with
    // fixed numbers.
    static engine::MeshRenderer& box(const char* name, const engine::vec3& pos, const engine::vec3& size,
                                     const engine::Color& color, const char* shader = "Unlit/Color") {
        engine::GameObject& o = engine::GameObject::create(name);
        o.transform().position(pos);
        o.add<engine::MeshFilter>().sharedMesh(engine::primitives::box(size));
        auto m = std::make_shared<engine::Material>(shader);
        m->color(color);
        auto& r = o.add<engine::MeshRenderer>();
        r.sharedMaterial(m);
        return r;
    }
    // Grey pixels of the ground darker than its own grey: shadow.
    int shadowed(const std::string& name, int lo, int hi) {
        const std::string path = dir + "/" + name + ".png";
        EXPECT_TRUE(display->screenshot(path));
        engine::Image img;
        // An unreadable picture gives -1, which no real count can be.
        if (!engine::Image::loadPng(path, img))
            return -1;
        int n = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                const auto* p = img.at(x, y);
                // The three channels must lie within 12 of each other, which leaves greys only.
                // The background, about 26, 26, 77, and the red target, about 230, 51, 26, both
                // drop out, however dark their red channel is.
                n += p[0] >= lo && p[0] <= hi && std::abs(p[0] - p[2]) < 12 && std::abs(p[0] - p[1]) < 12;
            }
        return n;
    }
    std::unique_ptr<engine::Display> display;
    std::unique_ptr<engine::RenderPipeline> pipeline;
    const std::string dir = std::string(GAME_BINARY_DIR) + "/shadow_render";
    // Held by the fixture, so the pointer handed to ApplyShadow stays valid for as long as the
    // world's objects exist.
    SunField sun;
};

TEST_F(ShadowRenderTest, TargetsCastPlanarShadowsOnHighAndMiddleDevicesOnly) {
    // Two units high and centred at y = 1, so it stands exactly on the ground.
    engine::MeshRenderer& target = box("target", {0, 1, 0}, {1, 2, 0.3f}, {0.9f, 0.2f, 0.1f, 1});
    auto& gather = target.gameObject().add<TargetRendererGather>();
    gather.Renderers.emplace_back(&target);
    struct Case {
        Tarvo::Shadow_Feature grade;
        const char* name;
        bool shadow;
    } cases[] = {{Tarvo::Shadow_Feature::Soft_Shadow, "planar_high", true},
                 {Tarvo::Shadow_Feature::Hard_Shadow, "planar_middle", true},
                 {Tarvo::Shadow_Feature::Disable_Shadow, "planar_low", false}};
    // All grades are applied in turn to the same target, with the disabled one last, so that case
    // also shows that the shadow drawn for the earlier grades goes away.
    for (const Case& c : cases) {
        gather.ApplyShadow(c.grade, &sun, 0.0f, 0.03f);
        step(2);
        // Black at 0.6 opacity over a grey of 153 leaves about 61, well inside 20 to 120, while
        // the unshadowed ground stays above the band.
        const int n = shadowed(c.name, 20, 120);
        if (c.shadow)
            EXPECT_GT(n, 50) << c.name;
        else
            EXPECT_LT(n, 20) << c.name;
    }
}

TEST_F(ShadowRenderTest, TheArrowsProjectedShadowDarkensTheGroundButNotTheArrow) {
    // The layer must carry this name before the first step, when the projector sets up its light
    // camera and looks for its casters' layer.
    world->layers().name(12, ShadowProjector::kCasterLayer);
    engine::MeshRenderer& arrow = box("arrow", {0, 2.0f, 0}, {0.4f, 0.4f, 3.0f}, {0.9f, 0.9f, 0.9f, 1});
    arrow.gameObject().layer(12);
    engine::GameObject& holder = engine::GameObject::create("arrow shadow");
    holder.transform().position({0, 4, 0});
    holder.transform().eulerAngles({90, 0, 0}); // looking down
    holder.add<engine::Projector>();
    auto& sp = holder.add<ShadowProjector>();
    sp.boundsOffset = 2.3f;
    sp.shadowReplaceShader = engine::Shader::find("VexaEffects/ShadowCaster");
    // Target and caster are set by hand, because addShadowCaster takes skinned renderers only and
    // this arrow is a plain mesh.
    sp.m_target.reset(&arrow.gameObject());
    sp.CasterTarget.emplace_back(&arrow);
    // This step lets the projector build its light camera and also draws the frame used as the
    // baseline.
    step(1);
    // The projected shadow leaves 0.8 of the grey, 153 * 0.8 = 122, so the band is 100 to 135. The
    // count taken now is subtracted later, so edge pixels that happen to fall in the band don't
    // pass for shadow.
    const int before = shadowed("projector_off", 100, 135);
    sp.trackMoving();
    // Tracking fits the light camera only after half a second, so a shorter wait would photograph
    // the shadow before the fit.
    stepSeconds(0.6f);
    const int after = shadowed("projector_on", 100, 135);
    EXPECT_GT(after - before, 60) << "the ground under the arrow at 0.8 of its grey";
    // The arrow itself stays bright: its layer is not a receiver.
    engine::Image img;
    ASSERT_TRUE(engine::Image::loadPng(dir + "/projector_on.png", img));
    // The arrow's 0.9 is about 230. Under its own shadow it would fall to about 184, below the
    // limit of 215, and the ground is darker still, so the pixels counted are those of an
    // unshadowed arrow.
    int bright = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            bright += img.at(x, y)[0] > 215;
    EXPECT_GT(bright, 100);
}

} // namespace
} // namespace targettest
