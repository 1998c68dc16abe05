// Looks drawn in a window: a target's planar shadow by device grade, the
// flying arrow's projected shadow from its light camera, and a shatter
// target's gauge after a hit.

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
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "src/shooting/ShadowProjector.h"
#include "src/targets/BaseField.h"
#include "src/targets/RendererTuning.h"
#include "src/targets/ShatterMeshView.h"
#include "tests/targets/TargetWorld.h"

namespace targettest {
namespace {

// Supplies fixed light to the shadow code: a slanted sun that throws the shadow to the side of its
// caster, and a black shadow colour at 0.6 opacity, which sets the grey that the pixel counts look
// for.
struct SunField : IBaseField {
    void windTakeEffect(engine::vec3) override {}
    engine::vec3 sunDirection() override { return glm::normalize(engine::vec3(0.5f, -1.0f, 0.6f)); }
    engine::Color shadowColor() override { return {0.0f, 0.0f, 0.0f, 0.6f}; }
    engine::Color sunColor() override { return {1, 1, 1, 1}; }
};

// Opens a small hidden window with a camera looking down on a grey ground. Tests place objects,
// step the world so that frames are drawn, then save a screenshot and count pixels by colour.
class LookRenderTest : public TargetWorld {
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
        // Without a window the test is skipped rather than failed. TearDown still runs after a
        // skip here, and resetting the empty pipeline pointer is harmless.
        if (!display)
            GTEST_SKIP() << "no OpenGL window: " << error;
        // These settings are static, so they are put back before each test to keep one test's
        // changes out of the next.
        engine::RenderSettings::reset();
        pipeline = std::make_unique<engine::RenderPipeline>(*world, *display);
        engine::GameObject& cam = engine::GameObject::create("Main Camera");
        cam.tag("MainCamera");
        cam.transform().position({0, 7, -7});
        cam.transform().lookAt(engine::vec3(0, 0, 1));
        auto& camera = cam.add<engine::Camera>();
        camera.clearFlags(engine::ClearFlags::SolidColor);
        camera.backgroundColor({0.1f, 0.1f, 0.3f, 1});
        // Centre -0.05 and height 0.1 put the ground's top face at y = 0. Its grey of 0.6 reads as
        // 153 in a screenshot.
        box("ground", {0, -0.05f, 0}, {20, 0.1f, 20}, {0.6f, 0.6f, 0.6f, 1});
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        // The pipeline was built on the display and the world, so it goes first, then the display,
        // and the base class is torn down last.
        pipeline.reset();
        display.reset();
        TargetWorld::TearDown();
    }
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
        if (!engine::Image::loadPng(path, img))
            return -1;
        int n = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                const auto* p = img.at(x, y);
                // Red must lie in the band and the other channels within 12 of it. The background
                // has red 26, inside a 20 to 120 band, but its blue is near 77, so it is not taken
                // for shadow.
                n += p[0] >= lo && p[0] <= hi && std::abs(p[0] - p[2]) < 12 && std::abs(p[0] - p[1]) < 12;
            }
        return n;
    }
    std::unique_ptr<engine::Display> display;
    std::unique_ptr<engine::RenderPipeline> pipeline;
    const std::string dir = std::string(GAME_BINARY_DIR) + "/look_render";
    SunField sun;
};

TEST_F(LookRenderTest, TargetsCastPlanarShadowsOnHighAndMiddleDevicesOnly) {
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
    // The same target runs through all the grades, so the last case also proves that a shadow
    // already shown is taken away again.
    for (const Case& c : cases) {
        gather.ApplyShadow(c.grade, &sun, 0.0f, 0.03f);
        step(2);
        // Unshadowed ground at 153 lies above the band, while black at 0.6 opacity over it gives
        // about 61, well inside.
        const int n = shadowed(c.name, 20, 120);
        if (c.shadow)
            EXPECT_GT(n, 50) << c.name;
        else
            EXPECT_LT(n, 20) << c.name;
    }
}

TEST_F(LookRenderTest, TheArrowsProjectedShadowDarkensTheGroundButNotTheArrow) {
    // The caster layer is known by name, so number 12 must be given that name in this world before
    // the arrow is put on it.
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
    sp.m_target.reset(&arrow.gameObject());
    sp.CasterTarget.emplace_back(&arrow);
    step(1);
    // The baseline is taken before trackMoving, so pixels already in the band for other reasons
    // cancel out. Ground at 0.8 of its grey is about 122, between 100 and 135, and plain ground at
    // 153 is not.
    const int before = shadowed("projector_off", 100, 135);
    sp.trackMoving();
    stepSeconds(0.6f);
    const int after = shadowed("projector_on", 100, 135);
    EXPECT_GT(after - before, 60) << "the ground under the arrow at 0.8 of its grey";
    // The arrow itself stays bright: its layer is not a receiver.
    engine::Image img;
    ASSERT_TRUE(engine::Image::loadPng(dir + "/projector_on.png", img));
    // The arrow's 0.9 reads as about 230. Darkened by the same 0.8 it would fall to 184 and miss
    // the limit of 215, and the ground and background are darker still.
    int bright = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            bright += img.at(x, y)[0] > 215;
    EXPECT_GT(bright, 100);
}

// Pixels of one colour in a screenshot.
int countColour(const std::string& path, int r, int g, int b) {
    engine::Image img;
    if (!engine::Image::loadPng(path, img))
        return -1;
    int n = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const auto* p = img.at(x, y);
            // Each channel may be off by up to 29, which allows for slight shading. The target's
            // orange has green near 128, so it never counts as red.
            n += std::abs(p[0] - r) < 30 && std::abs(p[1] - g) < 30 && std::abs(p[2] - b) < 30;
        }
    return n;
}

TEST_F(LookRenderTest, AShatterTargetsGaugeShowsTheRedBarLeftAfterAHit) {
    engine::ui::UiSystem ui{*world, engine::ui::UiSystem::Options{false}};
    // The interface is drawn through the fixture's pipeline, which outlives this local object; the
    // detach at the end breaks the link before it goes out of scope.
    ui.attach(*pipeline);
    box("target", {0, 1, 0}, {1, 2, 0.3f}, {0.9f, 0.5f, 0.1f, 1});
    using engine::ui::RectTransform;
    engine::GameObject& root = engine::GameObject::create("shatter_mesh");
    root.add<engine::ui::Canvas>().renderMode(engine::ui::Canvas::RenderMode::WorldSpace);
    auto& rt = root.add<RectTransform>();
    // At a scale of 0.02 the 20 by 80 rectangle measures 0.4 by 1.6 world units. Centred at x 1.2
    // it spans 1.0 to 1.4, clear of the target, which ends at 0.5.
    rt.sizeDelta({20, 80});
    root.transform().position({1.2f, 1.2f, 0});
    root.transform().localScale(engine::vec3(0.02f));
    auto stretched = [](const char* name, engine::GameObject* parent,
                        glm::vec4 colour) -> engine::GameObject& {
        engine::GameObject& o = engine::GameObject::create(name, parent);
        auto& r = o.add<RectTransform>();
        // Anchors at opposite corners with no extra size make the element fill its parent. A
        // colour with zero alpha adds no image, which is how the "hurt" node becomes a plain
        // container.
        r.anchorMin({0, 0});
        r.anchorMax({1, 1});
        r.sizeDelta({0, 0});
        if (colour.a > 0)
            o.add<engine::ui::Image>().color(colour);
        return o;
    };
    auto& view = root.add<ShatterMeshView>();
    view.imgFull.reset(stretched("full", &root, {0, 1, 0, 1}).get<engine::ui::Image>());
    engine::GameObject& part = stretched("hurt", &root, {0, 0, 0, 0});
    view.goHurtPart.reset(&part);
    view.imgGrey.reset(stretched("grey", &part, {0.5f, 0.5f, 0.5f, 1}).get<engine::ui::Image>());
    view.imgRed.reset(stretched("red", &part, {1, 0, 0, 1}).get<engine::ui::Image>());
    view.curve = std::make_shared<engine::CurveAsset>(engine::AnimationCurve::linear(0, 0, 1, 1));
    view.animTime = 0.3f;
    // The images, curve and duration are all assigned before init, which starts the gauge at 10
    // points.
    view.init(10);
    step(2);
    const std::string full = dir + "/gauge_full.png";
    ASSERT_TRUE(display->screenshot(full));
    const int green = countColour(full, 0, 255, 0);
    EXPECT_GT(green, 100);
    // Before any hit only the full bar shows; the red one is already wired up but must not be
    // visible.
    EXPECT_EQ(countColour(full, 255, 0, 0), 0);

    view.hurt(6);
    // One second is well beyond the 0.3 s animation, so the bar has settled when it is measured.
    stepSeconds(1.0f);
    const std::string hit = dir + "/gauge_hit.png";
    ASSERT_TRUE(display->screenshot(hit));
    // Dividing by the green count of the full bar cancels the camera's distance and angle, leaving
    // the share of the height: 27.6 / 80 is about 0.345.
    const int red = countColour(hit, 255, 0, 0);
    EXPECT_EQ(countColour(hit, 0, 255, 0), 0);
    // 4 of 10 points left: the red bar spans (74 - 46.4) of the full bar's 80.
    EXPECT_NEAR(static_cast<float>(red) / static_cast<float>(green), 27.6f / 80.0f, 0.08f);
    ui.detach();
}

} // namespace
} // namespace targettest
