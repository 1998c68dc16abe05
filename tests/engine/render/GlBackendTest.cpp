/*
 * Draws small scenes through a real OpenGL backend into a 160x120 offscreen target and checks
 * single pixels of the picture read back. The tests share one hidden window and one backend, and
 * are skipped when no backend could be made. Most build a view with camera(), pass it with a list
 * of items to render(), and look at the centre pixel (80, 60), where an object at the origin
 * appears. Tests that need two views or immediate drawing call the backend themselves and keep the
 * draws between beginFrame and endFrame.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/Log.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/GlBackend.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Window.h"

using namespace engine;

namespace {

// One hidden window and context for the whole suite (offscreen driver in tests).
class GlBackendTest : public ::testing::Test {
protected:
    // The backend is made only once a window has opened, since OpenGL calls need a context. Both
    // results are released into raw static pointers, so TearDownTestSuite has to delete them. When
    // either step fails, backend_ is null and SetUp skips the tests.
    static void SetUpTestSuite() {
        WindowOptions o;
        o.width = 160;
        o.height = 120;
        o.hidden = true;
        o.vsync = false;
        window_ = Window::open(o).release();
        if (window_)
            backend_ = GlBackend::create().release();
    }
    // The backend goes first, while the window whose context it draws with still exists. The
    // pointers are reset because SetUpTestSuite assigns backend_ only when a window opened: on a
    // repeated run without one, a stale pointer would pass the check in SetUp.
    static void TearDownTestSuite() {
        delete backend_;
        delete window_;
        backend_ = nullptr;
        window_ = nullptr;
    }
    // A skip here also keeps the test body from running, so the tests use backend_ without
    // checking it.
    void SetUp() override {
        if (!backend_)
            GTEST_SKIP() << "no OpenGL context";
    }

    // Looks along +z with no rotation (glm::quat takes w first, so 1, 0, 0, 0 is the identity).
    // The target must not be null. Its sizes are cast before dividing, as 160 / 120 in integers
    // would give 1 instead of 1.333. The background is opaque black, so a channel above zero must
    // come from something drawn.
    ViewSetup camera(RenderTexture* target, const glm::vec3& position = {0, 0, -6}) {
        Lens lens;
        lens.aspect = float(target->width()) / float(target->height());
        ViewSetup v;
        v.projection = cameramath::projection(lens);
        v.view = cameramath::view({position, glm::quat(1, 0, 0, 0)});
        v.cameraPosition = position;
        v.viewport = {0, 0, float(target->width()), float(target->height())};
        v.target = target;
        v.background = {0, 0, 0, 1};
        return v;
    }

    // Draws one view as a whole frame and returns its target's picture. The queue is built first
    // because drawView takes the sorted items, not the caller's list. The read is checked with
    // EXPECT_TRUE because ASSERT macros return without a value and cannot be used in a function
    // that returns an Image.
    Image render(const ViewSetup& view, const std::vector<DrawItem>& items, const Lighting& lighting = {}) {
        backend_->beginFrame(160, 120);
        DrawQueue q;
        q.build(view, items);
        backend_->drawView(view, lighting, q.sorted());
        backend_->endFrame();
        Image img;
        EXPECT_TRUE(backend_->readPixels(view.target, img));
        return img;
    }

    static Window* window_;
    static GlBackend* backend_;
};

Window* GlBackendTest::window_ = nullptr;
GlBackend* GlBackendTest::backend_ = nullptr;

TEST_F(GlBackendTest, UnlitBoxFillsTheCentreOverTheClearColour) {
    RenderTexture rt(160, 120);
    auto box = primitives::box();
    Material red("Unlit/NoShadowPlanar");
    red.color({1, 0, 0, 1});
    const Image img = render(camera(&rt), {DrawItem{box.get(), 0, &red, glm::mat4(1.0f)}});
    ASSERT_EQ(img.width, 160);
    EXPECT_EQ(img.at(80, 60)[0], 255);
    EXPECT_EQ(img.at(80, 60)[1], 0);
    EXPECT_EQ(img.at(2, 2)[0], 0); // background
}

TEST_F(GlBackendTest, MirroredObjectsStillShowTheirFrontFaces) {
    RenderTexture rt(160, 120);
    auto box = primitives::box();
    Material red("Unlit/NoShadowPlanar");
    red.color({1, 0, 0, 1});
    const glm::mat4 mirrored = glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1));
    const Image img = render(camera(&rt), {DrawItem{box.get(), 0, &red, mirrored}});
    EXPECT_EQ(img.at(80, 60)[0], 255);
}

// A flat quad has a single visible side, so the centre pixel tells directly whether that side was
// culled. A closed box has faces turned both ways and could not show this.
TEST_F(GlBackendTest, BackFacesAreCulledAndMirroringKeepsTheFront) {
    RenderTexture rt(160, 120);
    auto quad = primitives::quad(2, 2); // faces -z, towards the camera
    Material red("Unlit/NoShadowPlanar");
    red.color({1, 0, 0, 1});
    // Each call draws into the same rt after the view has cleared it, so a 0 following a 255 means
    // the quad was culled this time.
    auto centre = [&](const glm::mat4& m) {
        return int(render(camera(&rt), {DrawItem{quad.get(), 0, &red, m}}).at(80, 60)[0]);
    };
    EXPECT_EQ(centre(glm::mat4(1.0f)), 255);
    EXPECT_EQ(centre(glm::rotate(glm::mat4(1.0f), glm::radians(180.0f), glm::vec3(0, 1, 0))), 0);
    // Mirroring in x reverses the winding on screen while the normal stays at -z. The quad remains
    // visible only if culling allows for the matrix's negative determinant.
    EXPECT_EQ(centre(glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1))), 255);
    // Mirrored in z, the same flat quad now faces away (its normal turns to +z).
    EXPECT_EQ(centre(glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1))), 0);
}

TEST_F(GlBackendTest, MalformedMeshIsNotDrawnAndSaysSoOnce) {
    RenderTexture rt(160, 120);
    Mesh broken;
    broken.name = "broken";
    broken.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // The last index points far past the three vertices, which makes the mesh invalid.
    broken.indices = {0, 1, 7000000};
    broken.recalculateBounds();
    auto box = primitives::box();
    Material red("Unlit/NoShadowPlanar");
    red.color({1, 0, 0, 1});
    // The capture spans both frames, so a count of 1 shows that the second frame did not report
    // the mesh again. The box listed after the broken mesh must still appear each time.
    log::Capture capture;
    for (int i = 0; i < 2; ++i) {
        const Image img = render(camera(&rt), {DrawItem{&broken, 0, &red, glm::mat4(1.0f)},
                                               DrawItem{box.get(), 0, &red, glm::mat4(1.0f)}});
        EXPECT_EQ(img.at(80, 60)[0], 255);
    }
    EXPECT_EQ(capture.count(log::Level::Error), 1);
    EXPECT_TRUE(capture.contains("broken"));
}

TEST_F(GlBackendTest, CullingMaskDropsOtherLayers) {
    RenderTexture rt(160, 120);
    auto box = primitives::box();
    Material red("Unlit/NoShadowPlanar");
    ViewSetup v = camera(&rt);
    // Bit 3 lets through layer 3 only; layer 4 would need bit 4. The material keeps its default
    // white, so 255 in the red channel means the box was drawn.
    v.cullingMask = 1u << 3;
    DrawItem item{box.get(), 0, &red, glm::mat4(1.0f)};
    item.layer = 4;
    EXPECT_EQ(render(v, {item}).at(80, 60)[0], 0);
    item.layer = 3;
    EXPECT_EQ(render(v, {item}).at(80, 60)[0], 255);
}

TEST_F(GlBackendTest, LitFaceTowardsTheSunIsBrighterThanTheShadedOne) {
    RenderTexture rt(160, 120);
    auto box = primitives::box();
    Material white("Legacy Shaders/Diffuse");
    Lighting sun;
    sun.hasSun = true;
    sun.sunDirection = {0, 0, 1}; // shining along +z, onto the face the camera sees
    sun.ambient = {0.2f, 0.2f, 0.2f, 1};
    const int lit = render(camera(&rt), {DrawItem{box.get(), 0, &white, glm::mat4(1.0f)}}, sun).at(80, 60)[1];
    // Now the light comes from behind the visible face and adds nothing to it. What is left is the
    // ambient 0.2 * 255 = 51.
    sun.sunDirection = {0, 0, -1};
    const int dark =
        render(camera(&rt), {DrawItem{box.get(), 0, &white, glm::mat4(1.0f)}}, sun).at(80, 60)[1];
    EXPECT_GT(lit, 240);
    EXPECT_NEAR(dark, 51, 3); // ambient only
}

// The glass is listed before the red box, so the result also depends on the queue moving opaque
// items to the front. At alpha 0.5 each colour contributes half: 0.5 * 255 is about 128 in both
// red and blue.
TEST_F(GlBackendTest, TransparentQuadBlendsOverWhatIsBehind) {
    RenderTexture rt(160, 120);
    auto box = primitives::box({4, 4, 1});
    auto quad = primitives::quad(2, 2);
    Material red("Unlit/NoShadowPlanar");
    red.color({1, 0, 0, 1});
    Material glass("ETC+Alpha/Unlit/Transparent");
    glass.color({0, 0, 1, 0.5f});
    const glm::mat4 front = glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, -1));
    const Image img = render(
        camera(&rt), {DrawItem{quad.get(), 0, &glass, front}, DrawItem{box.get(), 0, &red, glm::mat4(1.0f)}});
    EXPECT_NEAR(img.at(80, 60)[0], 128, 2);
    EXPECT_NEAR(img.at(80, 60)[2], 128, 2);
}

TEST_F(GlBackendTest, DepthOnlyViewDrawsOverTheFirstViewsPicture) {
    RenderTexture rt(160, 120);
    auto box = primitives::box({20, 20, 1});
    auto small = primitives::box({0.5f, 0.5f, 0.5f});
    Material red("Unlit/NoShadowPlanar");
    red.color({1, 0, 0, 1});
    Material green("Unlit/NoShadowPlanar");
    green.color({0, 1, 0, 1});
    backend_->beginFrame(160, 120);
    DrawQueue q;
    ViewSetup first = camera(&rt);
    std::vector<DrawItem> a{DrawItem{box.get(), 0, &red, glm::mat4(1.0f)}};
    q.build(first, a);
    backend_->drawView(first, {}, q.sorted());
    ViewSetup overlay = camera(&rt);
    // Depth alone is cleared, so the colours of the first view stay in the target.
    overlay.clearFlags = ClearFlags::Depth;
    // Behind the wall in depth, but the overlay cleared depth first: it shows.
    std::vector<DrawItem> b{DrawItem{small.get(), 0, &green, glm::translate(glm::mat4(1.0f), {0, 0, 5})}};
    q.build(overlay, b);
    backend_->drawView(overlay, {}, q.sorted());
    backend_->endFrame();
    Image img;
    ASSERT_TRUE(backend_->readPixels(&rt, img));
    EXPECT_EQ(img.at(80, 60)[1], 255);
    EXPECT_EQ(img.at(5, 5)[0], 255); // the first view's picture is kept
}

TEST_F(GlBackendTest, PlanarShadowFallsOnTheGroundBelow) {
    RenderTexture rt(160, 120);
    auto ground = primitives::plane(20, 20);
    auto box = primitives::box();
    Material white("Unlit/NoShadowPlanar");
    Material caster("Unlit/HardShadowPlanar");
    caster.setVector("_LightDir",
                     {1, -1, 0, 0}); // slanting down onto y = 0: the shadow lands 2 further along x
    // Black at alpha 0.5 over the white ground leaves 0.5 * 255, about 128, where the shadow
    // falls.
    caster.setColor("_ShadowColor", {0, 0, 0, 0.5f});
    // Look straight down at the ground; the box floats to the side so only its shadow is under the centre.
    ViewSetup v = camera(&rt, {0, 10, 0});
    // camera() looks along +z, so the view matrix is replaced by one turned 90 degrees about x.
    // cameraForward is a separate field and has to be changed along with it.
    v.view = cameramath::view({{0, 10, 0}, glm::quat(glm::radians(glm::vec3(90, 0, 0)))});
    v.cameraForward = {0, -1, 0};
    const Image withShadow =
        render(v, {DrawItem{ground.get(), 0, &white, glm::mat4(1.0f)},
                   DrawItem{box.get(), 0, &caster, glm::translate(glm::mat4(1.0f), {3, 2, 0})}});
    EXPECT_EQ(withShadow.at(80, 60)[0], 255); // nothing above the centre
    // The box at height 2 throws its shadow 2 along x, clear of the box itself.
    const glm::vec3 screen = cameramath::worldToScreen(
        {{0, 10, 0}, glm::quat(glm::radians(glm::vec3(90, 0, 0)))}, Lens{60, 0.3f, 1000, 160.0f / 120.0f},
        {0, 0, 160, 120}, {5.0f, 0.0f, 0.0f});
    // From (3, 2, 0) the light (1, -1, 0) reaches y = 0 after 2 steps, at (5, 0, 0). That is near
    // column 132, while the box's own picture ends near column 128.
    const auto* px = withShadow.at(int(screen.x), int(screen.y));
    EXPECT_NEAR(px[0], 128, 3) << "at " << screen.x << "," << screen.y;
}

TEST_F(GlBackendTest, UpperGroundKeepsPartsBelowTheGroundFromCastingAShadow) {
    RenderTexture rt(160, 120);
    auto ground = primitives::plane(20, 20);
    auto box = primitives::box();
    Material white("Unlit/NoShadowPlanar");
    Material caster("Unlit/SoftShadowPlanar");
    caster.setVector("_LightDir", {1, -1, 0, 0});
    caster.setColor("_ShadowColor", {0, 0, 0, 0.5f});
    const Pose eye{{0, 10, 0}, glm::quat(glm::radians(glm::vec3(90, 0, 0)))};
    ViewSetup v = camera(&rt, {0, 10, 0});
    v.view = cameramath::view(eye);
    v.cameraForward = {0, -1, 0};
    // Sunk 2 below the ground: its "shadow" would land 2 back along x, at (1, 0, 0).
    const std::vector<DrawItem> items{
        DrawItem{ground.get(), 0, &white, glm::mat4(1.0f)},
        DrawItem{box.get(), 0, &caster, glm::translate(glm::mat4(1.0f), {3, -2, 0})}};
    const glm::vec3 s =
        cameramath::worldToScreen(eye, Lens{60, 0.3f, 1000, 160.0f / 120.0f}, {0, 0, 160, 120}, {1, 0, 0});
    EXPECT_NEAR(render(v, items).at(int(s.x), int(s.y))[0], 128, 3);
    // The items hold a pointer to caster, so the keyword takes effect in the next render without
    // rebuilding the list. The same pixel then shows the bare white ground.
    caster.enableKeyword("_UpperGround");
    EXPECT_EQ(render(v, items).at(int(s.x), int(s.y))[0], 255);
}

TEST_F(GlBackendTest, ImmediateLinesAndScreenQuads) {
    RenderTexture rt(160, 120);
    ViewSetup v = camera(&rt);
    backend_->beginFrame(160, 120);
    // An empty item list still clears the target, which gives the line a black background.
    backend_->drawView(v, {}, {});
    Material lineMat("Lines/Colored_Blended");
    // On the near plane (the camera is at z -6, near 0.3), where the touch-line drawing puts its points.
    const float nearZ = -6.0f + 0.3f;
    const LineVertex line[] = {{{-10, 0, nearZ}, {1, 0, 0, 1}}, {{10, 0, nearZ}, {1, 0, 0, 1}}};
    backend_->drawLines(v, line, lineMat);
    backend_->endFrame();
    Image img;
    ASSERT_TRUE(backend_->readPixels(&rt, img));
    int red = 0;
    // The line runs through the centre row, but the exact row it is rasterised to may differ by
    // driver, so a band of ten rows is searched in column 80.
    for (int y = 55; y < 65; ++y)
        red += img.at(80, y)[0] > 200;
    EXPECT_GE(red, 1);

    backend_->beginFrame(160, 120);
    const UiQuad quads[] = {UiQuad::rect({10, 10}, {50, 30}, {0, 1, 0, 1})};
    backend_->drawQuads(quads);
    // A null target reads the window itself, and this happens before endFrame, unlike the target
    // reads. Quad and image coordinates must share their vertical origin: if one were flipped, row
    // 20 of 120 would show row 99, outside the quad.
    ASSERT_TRUE(backend_->readPixels(nullptr, img));
    backend_->endFrame();
    EXPECT_EQ(img.at(20, 20)[1], 255);
    EXPECT_EQ(img.at(60, 20)[1], 0);
}

} // namespace
