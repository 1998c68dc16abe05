// Objects that come apart, drawn in a window: a fruit, a board of pieces and
// a thrown target, hit in code, fly apart a few frames later.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "src/targets/Breakables.h"
#include "src/targets/ExplodingFruit.h"
#include "src/targets/PhysicalTarget.h"
#include "tests/support/HiddenWindow.h"
#include "tests/targets/BreakWorld.h"

namespace targettest {
namespace {

using engine::vec3;

// Helpers that build visible objects from primitive meshes and flat colours, and compare two
// pictures. colours() has to run before shape() or looseShape(), which load the materials it
// writes.
class BreakRenderTest : public BreakWorld {
protected:
    // A drawn object: a primitive mesh in a flat colour.
    engine::GameObject& shape(const std::string& name, const std::string& mesh, const std::string& colour,
                              engine::GameObject* parent, const vec3& localPos) {
        engine::GameObject& go = engine::GameObject::create(name);
        // Without a parent the object stays a root, and its local position is then its world
        // position.
        if (parent)
            go.setParent(parent, engine::Reparent::KeepLocal);
        go.transform().localPosition(localPos);
        // The mesh name carries its own measures after the question mark, as in
        // "Box?size=0.4,0.4,0.4".
        go.add<engine::MeshFilter>().sharedMesh(assets->resources().load<engine::Mesh>("Primitives/" + mesh));
        go.add<engine::MeshRenderer>().sharedMaterials(
            {assets->resources().load<engine::Material>("Materials/" + colour)});
        return go;
    }
    void colours() {
        const std::vector<std::pair<std::string, vec3>> cs = {{"green", {0.1f, 0.8f, 0.2f}},
                                                              {"red", {0.9f, 0.1f, 0.1f}},
                                                              {"yellow", {1, 0.9f, 0.1f}},
                                                              {"blue", {0.2f, 0.3f, 1}}};
        // The unlit shader keeps a colour the same at any angle, so a changed pixel means
        // something moved or vanished, not that light fell differently.
        for (const auto& [n, c] : cs)
            writeResource("Materials/" + n + ".material",
                          {{"shader", "Unlit/Color"}, {"colors", {{"_Color", {c.x, c.y, c.z, 1}}}}});
    }
    // A piece with a body that falls once released.
    engine::GameObject& looseShape(const std::string& name, const std::string& mesh,
                                   const std::string& colour, engine::GameObject* parent,
                                   const vec3& localPos) {
        engine::GameObject& go = shape(name, mesh, colour, parent, localPos);
        // The collider is smaller than the spacing of the pieces (0.25 for wedges, 0.32 for
        // tiles), so neighbours do not touch before they are released.
        go.add<engine::BoxCollider>().size({0.2f, 0.2f, 0.2f});
        // Kinematic bodies ignore gravity and forces, which holds the piece in place until it is
        // released.
        go.add<engine::Rigidbody>().isKinematic(true);
        return go;
    }
    // Counts the pixels that clearly changed. The result is -1 when a picture cannot be read or
    // the widths differ, which also fails a "greater than" check.
    static int differing(const std::string& a, const std::string& b) {
        engine::Image ia, ib;
        if (!engine::Image::loadPng(a, ia) || !engine::Image::loadPng(b, ib) || ia.width != ib.width)
            return -1;
        int n = 0;
        for (int y = 0; y < ia.height; ++y)
            for (int x = 0; x < ia.width; ++x) {
                const auto* p = ia.at(x, y);
                const auto* q = ib.at(x, y);
                // The three channel differences are added up: 20 + 20 + 20 = 60 does not count,
                // while 0 + 178 + 13 = 191 adds one.
                n += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 60;
            }
        return n;
    }
};

TEST_F(BreakRenderTest, AFruitABoardAndAThrownTargetComeApartOnScreen) {
    std::string error;
    auto display = testsupport::openHiddenWindow(320, 240, error);
    if (!display)
        GTEST_SKIP() << "no OpenGL window: " << error;
    // Render settings are shared state, so values set by an earlier test are cleared before the
    // pipeline draws.
    engine::RenderSettings::reset();
    engine::RenderPipeline pipeline(*world, *display);
    engine::GameObject& cam = engine::GameObject::create("Main Camera");
    cam.transform().position({0, 0, -5});
    auto& camera = cam.add<engine::Camera>();
    camera.clearFlags(engine::ClearFlags::SolidColor);
    camera.backgroundColor({0.1f, 0.1f, 0.15f, 1});
    colours();

    // The fruit: a green ball whose red wedges burst out.
    engine::GameObject& fruit = shape("melon", "Sphere?radius=0.45", "green", nullptr, {-1.4f, 0.3f, 0});
    // The holder takes its name from ExplodingFruit's own constant, so the test and the component
    // agree on it.
    engine::GameObject& inner = engine::GameObject::create(ExplodingFruit::kPartsInner);
    inner.setParent(&fruit, engine::Reparent::KeepLocal);
    // Three columns and two rows: wedge 4 has column 4 % 3 - 1 = 0 and row 4 / 3 = 1, so it sits
    // at (0, 0.13, 0).
    for (int i = 0; i < 6; ++i)
        looseShape("wedge" + std::to_string(i), "Box?size=0.25,0.25,0.25", "red", &inner,
                   {0.25f * (i % 3 - 1), 0.25f * (i / 3) - 0.12f, 0});
    // Hidden until the hit, so the first picture shows the whole ball alone.
    inner.setActive(false);
    auto& burst = fruit.add<ExplodingFruit>();
    burst.defaultExplosionForce = 60.0f;

    // The board: a 3x3 grid of yellow tiles thrown from its centre.
    engine::GameObject& board = engine::GameObject::create("board");
    std::vector<engine::Ref<engine::GameObject>> tiles;
    // Tile 0 lands at (-0.32, -0.32, 0), the start position the check at the end measures from.
    // The board stays at the origin, so local and world positions agree.
    for (int i = 0; i < 9; ++i)
        tiles.emplace_back(&looseShape("tile" + std::to_string(i), "Box?size=0.3,0.3,0.1", "yellow", &board,
                                       {0.32f * (i % 3 - 1), 0.32f * (i / 3 - 1), 0}));
    auto& blast = board.add<GeneralExplode>();
    blast.goParts = tiles;
    blast.MatrixFlag = ExplordeMatrix::ShutterMatrix;
    blast.Force = 4.0f;
    blast.Radius = 1.0f;

    // The thrown target: a blue block flung up and across.
    engine::GameObject& block = shape("block", "Box?size=0.4,0.4,0.4", "blue", nullptr, {1.4f, -0.8f, 0});
    block.add<TargetRigidbody>();
    auto& thrown = block.add<PhysicalTarget>();
    thrown.fireDelayTime = -0.95f;
    thrown.destTime = 0.05f;
    thrown.destPosition = {0.6f, 1.0f};

    // The pictures go to the build folder and are not removed, so they can be looked at after a
    // failure.
    const std::string dir = std::string(GAME_BINARY_DIR) + "/break_render";
    std::filesystem::create_directories(dir);
    // Frames have to be drawn before the first picture, which must show all three objects still
    // whole.
    step(2);
    const std::string before = dir + "/whole.png";
    ASSERT_TRUE(display->screenshot(before));
    burst.hit({}, {});
    // The hit point lies just above the board's centre on the camera's side, and the direction
    // leads away from the camera.
    blast.hit({0, 0.05f, -0.1f}, {0, 0, 1});
    stepSeconds(0.35f);
    const std::string after = dir + "/apart.png";
    ASSERT_TRUE(display->screenshot(after));
    // The state is checked as well as the picture: the whole fruit is no longer drawn, tile 0 has
    // moved more than 0.2, and the block has risen more than 0.2 from its start at -0.8.
    EXPECT_FALSE(fruit.get<engine::MeshRenderer>()->enabled());
    EXPECT_GT(engine::length(tiles[0]->transform().position() - vec3{-0.32f, -0.32f, 0}), 0.2f);
    EXPECT_GT(block.transform().position().y, -0.6f);
    // The window has 320 x 240 = 76800 pixels, so about 2.6 % of them must change; a stray pixel
    // or two is not enough.
    EXPECT_GT(differing(before, after), 2000);
}

} // namespace
} // namespace targettest
