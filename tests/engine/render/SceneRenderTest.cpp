#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <SDL.h>
#include <stdlib.h>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

const std::string kReference = std::string(GAME_FIXTURES_DIR) + "/render/small_scene.png";

GameObject& meshObject(const char* name, std::shared_ptr<Mesh> mesh, const char* shader, const Color& color) {
    GameObject& o = GameObject::create(name);
    o.add<MeshFilter>().sharedMesh(std::move(mesh));
    auto m = std::make_shared<Material>(shader);
    m->color(color);
    o.add<MeshRenderer>().sharedMaterial(m);
    return o;
}

// A lit box with a planar shadow on the ground, a transparent quad, a line, a
// particle burst, and a depth-only second camera that draws a sphere over all.
void buildScene() {
    GameObject& cam = GameObject::create("Main Camera");
    cam.tag("MainCamera");
    cam.transform().position({0, 1.5f, -6});
    cam.transform().eulerAngles({12, 0, 0});
    auto& main = cam.add<Camera>();
    main.clearFlags(ClearFlags::SolidColor);
    main.backgroundColor({0.1f, 0.1f, 0.15f, 0}); // alpha 0: the screenshot is still opaque
    main.cullingMask(~(1u << 8));

    GameObject& overlay = GameObject::create("Overlay Camera");
    overlay.transform().position({0, 1.5f, -6});
    overlay.transform().eulerAngles({12, 0, 0});
    auto& top = overlay.add<Camera>();
    top.clearFlags(ClearFlags::Depth);
    top.depth(1);
    top.cullingMask(1u << 8);

    GameObject& sun = GameObject::create("Sun");
    sun.transform().forward({0.4f, -0.8f, 0.45f});
    sun.add<Light>();
    RenderSettings::ambientLight({0.3f, 0.3f, 0.3f, 1});

    meshObject("Ground", primitives::plane(12, 12), "Legacy Shaders/Diffuse", {0.5f, 0.55f, 0.5f, 1})
        .transform()
        .position({0, -0.75f, 0});
    GameObject& box =
        meshObject("Box", primitives::box(glm::vec3(1.5f)), "Legacy Shaders/Diffuse", {0.9f, 0.3f, 0.2f, 1});
    box.transform().eulerAngles({0, 35, 0});
    auto shadow = std::make_shared<Material>("Unlit/HardShadowPlanar");
    shadow->setVector("_LightDir", {-1.0f, -0.9f, -0.3f, -0.745f});
    shadow->setColor("_ShadowColor", {0, 0, 0, 0.45f});
    GameObject& caster =
        meshObject("Caster", primitives::capsule(0.35f, 1.6f), "Unlit/HardShadowPlanar", {1, 1, 1, 1});
    caster.get<MeshRenderer>()->sharedMaterial(shadow);
    caster.transform().position({-1.4f, 0.3f, 0.5f});

    GameObject& glass = meshObject("Glass", primitives::quad(1.2f, 1.2f), "ETC+Alpha/Unlit/Transparent",
                                   {0.2f, 0.6f, 1, 0.5f});
    glass.transform().position({0.8f, 0.3f, -1.2f});

    GameObject& lineObj = GameObject::create("TouchLine");
    auto& line = lineObj.add<LineRenderer>();
    line.positionCount(2);
    line.setPosition(0, {-2.5f, 1.6f, -1.5f});
    line.setPosition(1, {2.5f, 2.2f, -1.5f});
    line.startWidth(0.1f);
    line.endWidth(0.05f);
    line.startColor(colors::blue);
    line.endColor(colors::red);

    GameObject& fx = GameObject::create("Burst");
    fx.transform().position({1.8f, 1.2f, 0.5f});
    auto& ps = fx.add<ParticleSystem>();
    ps.stop(true);
    ps.main().rateOverTime = 0.0f;
    ps.main().bursts = {{0.0f, 40}};
    ps.main().startLifetime = 10.0f;
    ps.main().startSpeed = 1.5f;
    ps.main().startSize = 0.18f;
    ps.main().shape = EmitterShape::Sphere;
    ps.main().shapeRadius = 0.1f;
    ps.main().startColor = {1.0f, 0.85f, 0.2f, 1.0f};
    fx.get<ParticleSystemRenderer>()->sharedMaterial(std::make_shared<Material>("Particles/Additive (Soft)"));
    ps.play();

    GameObject& ball =
        meshObject("Ball", primitives::sphere(0.35f), "Unlit/NoShadowPlanar", {0.2f, 1, 0.3f, 1});
    ball.layer(8);
    ball.transform().position({-0.3f, 0.2f, 2.5f}); // behind the box, drawn over it by the overlay camera
}

TEST(SceneRender, SmallSceneMatchesTheReferenceImage) {
    DisplayOptions o;
    o.window.width = 200;
    o.window.height = 150;
    o.window.hidden = true;
    o.window.vsync = false;
    std::string error;
    auto display = Display::open(o, &error);
    if (!display)
        GTEST_SKIP() << "no OpenGL window: " << error;
    World world;
    world.time().fixedFrameDelta(0.02);
    RenderSettings::reset();
    RenderPipeline pipeline(world, *display);
    buildScene();
    const std::string shot = std::string(GAME_BINARY_DIR) + "/small_scene.png";
    std::filesystem::remove(shot);
    pipeline.screenshotAt(30, shot);
    for (int i = 0; i < 30; ++i)
        world.step();
    ASSERT_TRUE(pipeline.screenshotTaken());

    Image actual;
    ASSERT_TRUE(Image::loadPng(shot, actual));
    EXPECT_EQ(actual.width, 200);
    EXPECT_EQ(actual.height, 150);
    EXPECT_EQ(actual.at(0, 149)[3], 255); // opaque, though the camera clears with alpha 0
    if (std::getenv("GAME_UPDATE_REFERENCES")) {
        std::filesystem::create_directories(std::filesystem::path(kReference).parent_path());
        ASSERT_TRUE(actual.savePng(kReference));
    }
    Image reference;
    ASSERT_TRUE(Image::loadPng(kReference, reference)) << "missing reference " << kReference;
    // Software and hardware rasterisers differ at edges: allow a few stray pixels.
    EXPECT_LT(actual.differingShare(reference, 12), 0.01) << "compare " << shot << " with " << kReference;
}

} // namespace

namespace {

// The close-up and shadow cameras draw into textures: a half-float target
// without depth, cleared to transparent black, read back.
TEST(SceneRender, CameraDrawsIntoAHalfFloatTextureWithoutDepth) {
    DisplayOptions o;
    o.window.width = 64;
    o.window.height = 64;
    o.window.hidden = true;
    auto display = Display::open(o);
    if (!display)
        GTEST_SKIP() << "no OpenGL window";
    World world;
    world.time().fixedFrameDelta(0.02);
    RenderPipeline pipeline(world, *display);
    auto target = std::make_shared<RenderTexture>(32, 32, 0, TextureFormat::RGBAHalf);
    GameObject& cam = GameObject::create("Light Camera");
    cam.transform().position({0, 0, -5});
    auto& c = cam.add<Camera>();
    c.targetTexture(target);
    c.clearFlags(ClearFlags::SolidColor);
    c.backgroundColor({0, 0, 0, 0});
    c.orthographic(true);
    c.orthographicSize(1);
    meshObject("Caster", primitives::box(), "Unlit/NoShadowPlanar", {1, 0, 0, 1})
        .transform()
        .localScale({0.5f, 0.5f, 0.5f});
    world.step();
    Image img;
    ASSERT_TRUE(display->backend().readPixels(target.get(), img));
    ASSERT_EQ(img.width, 32);
    EXPECT_EQ(img.at(16, 16)[0], 255);
    EXPECT_EQ(img.at(16, 16)[3], 255);
    EXPECT_EQ(img.at(1, 1)[3], 0);
    EXPECT_EQ(c.pixelWidth(), 32); // the target's size, not the screen's

    // A camera switched off leaves its texture's picture in place, however long.
    c.enabled(false);
    for (int i = 0; i < 320; ++i)
        world.step();
    ASSERT_TRUE(display->backend().readPixels(target.get(), img));
    EXPECT_EQ(img.at(16, 16)[0], 255);

    // The quality settings' vsync reaches the window (or falls back to what the driver allows).
    QualitySettings::vSyncCount(0);
    world.step();
    EXPECT_EQ(display->window()->vsync(), QualitySettings::vSyncCount() > 0);
    EXPECT_EQ(Screen::width(), 64);

    // Never sleeping keeps the screen saver off while the game runs.
    Screen::sleepTimeout(Screen::neverSleep);
    world.step();
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    Screen::sleepTimeout(Screen::systemSetting);
    world.step();
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

} // namespace

namespace {

// The arrow's projected shadow: an orthographic projector looking down casts
// its texture's alpha onto the ground, darkening by "_shadowfactor", and not
// onto the layers it ignores.
TEST(SceneRender, ProjectorDarkensTheGroundInsideItsFrustumOnly) {
    DisplayOptions o;
    o.window.width = 64;
    o.window.height = 64;
    o.window.hidden = true;
    auto display = Display::open(o);
    if (!display)
        GTEST_SKIP() << "no OpenGL window";
    World world;
    world.time().fixedFrameDelta(0.02);
    RenderPipeline pipeline(world, *display);
    auto target = std::make_shared<RenderTexture>(64, 64);
    GameObject& cam = GameObject::create("cam");
    cam.transform().position({0, 10, 0});
    cam.transform().eulerAngles({90, 0, 0});
    auto& c = cam.add<Camera>();
    c.targetTexture(target);
    c.orthographic(true);
    c.orthographicSize(4);
    meshObject("Ground", primitives::plane(20, 20), "Unlit/NoShadowPlanar", {1, 1, 1, 1});
    GameObject& caster = meshObject("Caster", primitives::box(), "Unlit/NoShadowPlanar", {1, 1, 1, 1});
    caster.layer(9);
    caster.transform().position({3, 0.5f, 3});

    GameObject& proj = GameObject::create("ShadowProjector");
    proj.transform().position({2, 5, 2});
    proj.transform().eulerAngles({90, 0, 0});
    auto& p = proj.add<Projector>();
    p.orthographic = true;
    p.orthographicSize = 2;
    p.nearClipPlane = 0;
    p.farClipPlane = 10;
    p.ignoreLayers = 1u << 9;
    auto shadowTex = std::make_shared<Texture>(4, 4);
    shadowTex->fill(0, 0, 0, 255);
    p.material = std::make_shared<Material>("VexaEffects/ShadowProjector");
    p.material->setFloat("_shadowfactor", 0.2f);
    p.material->setTexture("_ShadowTex", shadowTex);
    world.step();

    Image img;
    ASSERT_TRUE(display->backend().readPixels(target.get(), img));
    auto at = [&](float x, float z) {
        const vec3 s = c.worldToScreenPoint({x, 0, z});
        return int(img.at(int(s.x), int(s.y))[0]);
    };
    EXPECT_NEAR(at(1, 1), 204, 2); // inside the projector's square (0..4 on x and z)
    EXPECT_EQ(at(-2, -2), 255);    // outside it
    const vec3 top = c.worldToScreenPoint({3, 1, 3});
    EXPECT_EQ(img.at(int(top.x), int(top.y))[0], 255); // the ignored caster keeps its colour
}

} // namespace

namespace {

// A video driver without OpenGL gives no display and a clear reason, not a crash.
TEST(SceneRender, DisplayWithoutOpenGLFailsWithAReason) {
    const char* old = std::getenv("SDL_VIDEODRIVER");
    const std::string saved = old ? old : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    DisplayOptions o;
    o.window.hidden = true;
    std::string error;
    log::Capture capture;
    auto display = Display::open(o, &error);
    if (old)
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(display, nullptr);
    EXPECT_NE(error.find("render:"), std::string::npos) << error;
    EXPECT_GE(capture.count(log::Level::Error), 1);
    // Headless needs no driver at all.
    auto headless = Display::open(DisplayOptions{true, o.window});
    ASSERT_NE(headless, nullptr);
    EXPECT_TRUE(headless->isHeadless());
    EXPECT_FALSE(headless->screenshot("none.png"));
}

} // namespace

namespace {

// A field with baked lighting: the lightmap replaces sun and ambient on lit
// surfaces and multiplies unlit ones; renderers without an index are untouched.
TEST(SceneRender, LightmapsLightTheRenderersThatNameThem) {
    DisplayOptions o;
    o.window.width = 64;
    o.window.height = 64;
    o.window.hidden = true;
    auto display = Display::open(o);
    if (!display)
        GTEST_SKIP() << "no OpenGL window";
    World world;
    world.time().fixedFrameDelta(0.02);
    RenderSettings::reset();
    RenderPipeline pipeline(world, *display);
    auto target = std::make_shared<RenderTexture>(64, 64);
    GameObject& cam = GameObject::create("cam");
    cam.transform().position({0, 0, -5});
    auto& c = cam.add<Camera>();
    c.targetTexture(target);
    c.orthographic(true);
    c.orthographicSize(2);
    auto baked = std::make_shared<Texture>(2, 2);
    baked->fill(128, 64, 32, 255);
    LightmapSettings::lightmaps({LightmapData{baked, nullptr}});
    GameObject& lit = meshObject("lit", primitives::quad(1, 1), "Legacy Shaders/Diffuse", {1, 1, 1, 1});
    lit.transform().position({-1, 0, 0});
    lit.get<MeshRenderer>()->lightmapIndex(0);
    GameObject& unlit = meshObject("unlit", primitives::quad(1, 1), "Unlit/NoShadowPlanar", {1, 1, 1, 1});
    unlit.transform().position({1, 0, 0});
    unlit.get<MeshRenderer>()->lightmapIndex(0);
    GameObject& plain = meshObject("plain", primitives::quad(1, 1), "Unlit/NoShadowPlanar", {1, 1, 1, 1});
    plain.transform().position({0, 1.5f, 0});
    world.step();
    Image img;
    ASSERT_TRUE(display->backend().readPixels(target.get(), img));
    auto px = [&](float x, float y) {
        const vec3 s = c.worldToScreenPoint({x, y, 0});
        return img.at(int(s.x), int(s.y));
    };
    EXPECT_NEAR(px(-1, 0)[0], 128, 2);
    EXPECT_NEAR(px(-1, 0)[1], 64, 2);
    EXPECT_NEAR(px(1, 0)[2], 32, 2);
    EXPECT_EQ(px(0, 1.5f)[1], 255);
    RenderSettings::reset();
}

} // namespace

namespace {

// A camera clearing to the sky draws the scene's skybox behind everything.
TEST(SceneRender, SkyboxFillsTheBackgroundFromSkyToGround) {
    DisplayOptions o;
    o.window.width = 64;
    o.window.height = 64;
    o.window.hidden = true;
    auto display = Display::open(o);
    if (!display)
        GTEST_SKIP() << "no OpenGL window";
    World world;
    world.time().fixedFrameDelta(0.02);
    RenderSettings::reset();
    RenderPipeline pipeline(world, *display);
    auto target = std::make_shared<RenderTexture>(64, 64);
    GameObject& cam = GameObject::create("cam");
    auto& c = cam.add<Camera>();
    c.targetTexture(target);
    c.clearFlags(ClearFlags::Skybox);
    auto sky = std::make_shared<Material>("Skybox/Procedural");
    sky->setColor("_SkyColor", {0, 0, 1, 1});
    sky->setColor("_GroundColor", {0, 1, 0, 1});
    RenderSettings::skybox(sky);
    meshObject("Box", primitives::box(), "Unlit/NoShadowPlanar", {1, 0, 0, 1})
        .transform()
        .position({0, 0, 5});
    world.step();
    Image img;
    ASSERT_TRUE(display->backend().readPixels(target.get(), img));
    EXPECT_EQ(img.at(32, 62)[2], 255); // looking up: sky
    EXPECT_EQ(img.at(32, 1)[1], 255);  // looking down: ground
    EXPECT_EQ(img.at(32, 32)[0], 255); // the box in front of it

    // "_AngleSpeed" turns the sky on in degrees a second of game time; a new speed
    // goes on from where the sky stands.
    const float before = pipeline.skyTurn();
    sky->setFloat("_AngleSpeed", 10.0f);
    for (int i = 0; i < 5; ++i)
        world.step();
    EXPECT_NEAR(pipeline.skyTurn() - before, 1.0f, 1e-3f);
    sky->setFloat("_AngleSpeed", 0.0f);
    const float held = pipeline.skyTurn();
    world.step();
    EXPECT_FLOAT_EQ(pipeline.skyTurn(), held);
    RenderSettings::reset();
}

} // namespace

namespace {

// The pipeline polls the window: events reach Window::events, and closing the
// window asks the application to quit.
TEST(SceneRender, ClosingTheWindowQuitsTheApplication) {
    DisplayOptions o;
    o.window.width = 32;
    o.window.height = 32;
    o.window.hidden = true;
    auto display = Display::open(o);
    if (!display)
        GTEST_SKIP() << "no OpenGL window";
    World world;
    world.time().fixedFrameDelta(0.02);
    RenderPipeline pipeline(world, *display);
    int seen = 0;
    display->window()->events.add([&](const SDL_Event& e) { seen += e.type == SDL_QUIT; });
    world.step();
    EXPECT_FALSE(world.application().quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    world.step();
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(world.application().quitRequested());
}

} // namespace
