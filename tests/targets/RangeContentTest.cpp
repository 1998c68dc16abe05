// The first level's field and ring target as the content builds them: the
// target's rings and highlights, and the range drawn from the shooting line.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/AnimationSystem.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ColliderMesh.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "src/data/CommonDefines.h"
#include "src/targets/FieldPlugins.h"
#include "src/targets/TargetComponents.h"
#include "tests/support/HiddenWindow.h"
#include "tests/support/LoaderWorld.h"
#include "tests/support/ShootingEye.h"

namespace {

class RangeContentTest : public loadertest::LoaderWorld {
protected:
    void SetUp() override {
        LoaderWorld::SetUp();
        physics = std::make_unique<engine::Physics>(*world);
        physics->meshFinder(engine::render::colliderMeshOf); // the ground's collider is its mesh
        std::string error;
        ASSERT_TRUE(
            world->layers().readFile(std::string(GAME_RESOURCES_DIR) + "/Settings/Layers.json", error))
            << error;
        openAssets(GAME_RESOURCES_DIR);
    }
    void TearDown() override {
        engine::RenderSettings::reset();
        physics.reset(); // the physics system leaves the world's frame loop before the world goes
        LoaderWorld::TearDown();
    }
    void registerTypes(engine::ComponentRegistry& r) override {
        engine::AnimationSystem::registerComponents(r);
        Tarvo::Fields::registerFieldComponents(r);
        Targets::registerTargetComponents(r);
    }
    engine::GameObject* place(const std::string& path, engine::vec3 at = engine::vec3(0.0f)) {
        auto tpl = assets->resources().load<engine::Template>(path);
        if (!tpl)
            return nullptr;
        engine::GameObject& go = tpl->instantiate();
        go.transform().position(at);
        return &go;
    }
    static std::string errors(const engine::log::Capture& logs) {
        std::string out;
        for (const auto& e : logs.entries())
            if (e.level == engine::log::Level::Error)
                out += e.text + "\n";
        return out;
    }
    std::unique_ptr<engine::Physics> physics;
};

// Ten ring colliders "1"..."10" grow outwards, each a little nearer the
// shooter than the next larger one, so the smaller ring wins where they
// overlap; their highlights wait hidden and without colliders.
TEST_F(RangeContentTest, TheRingTargetsRingsAndHighlights) {
    engine::log::Capture logs;
    engine::GameObject* target = place("Prefabs/Targets/RingTarget");
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(errors(logs), "");
    engine::GameObject* rings = target->findDeep("rings");
    engine::GameObject* score = target->findDeep("score");
    ASSERT_TRUE(rings && score);
    float lastZ = -1e9f;
    for (int k = 1; k <= 10; ++k) {
        engine::GameObject* ring = rings->findDeep(std::to_string(k));
        engine::GameObject* glow = score->findDeep(std::to_string(k));
        ASSERT_TRUE(ring && glow) << k;
        EXPECT_NE(ring->get<engine::Collider>(), nullptr) << k;
        EXPECT_EQ(ring->tag(), "target");
        const float z = ring->transform().position().z;
        EXPECT_GT(z, lastZ) << "ring " << k << " lies behind the smaller one";
        lastZ = z;
        EXPECT_FALSE(glow->activeSelf()) << k;
        EXPECT_EQ(glow->get<engine::Collider>(), nullptr) << k;
    }
    EXPECT_NE(target->findDeep("root"), nullptr);
    EXPECT_EQ(target->findDeep("stand")->tag(), "wood");
}

// From the shooter's eye: the sky above, sunlit grass below and the target
// at 30 m with its gold centre, red ring and a shadow on the lane.
TEST_F(RangeContentTest, TheRangeFromTheShootingLine) {
    std::string error;
    auto display = testsupport::openHiddenWindow(1280, 720, error);
    if (!display)
        GTEST_SKIP() << "no OpenGL window: " << error;
    engine::RenderSettings::reset();
    engine::RenderPipeline pipeline(*world, *display);
    engine::log::Capture logs;
    engine::GameObject* field = place("UnPack/range_meadow");
    engine::GameObject* target = place("Prefabs/Targets/RingTarget", {0, 0, 30});
    ASSERT_TRUE(field && target);
    engine::RenderSettings::skybox(assets->resources().load<engine::Material>("Materials/Sky_Day"));
    engine::RenderSettings::ambientLight({0.45f, 0.47f, 0.52f, 1});
    engine::Camera& camera = testsupport::shootingEye(1.5f, 1300);
    engine::GameObject& eye = camera.gameObject();
    steps(2);
    EXPECT_EQ(errors(logs), "");
    const std::string shot = std::string(GAME_BINARY_DIR) + "/range_meadow.png";
    std::filesystem::remove(shot);
    ASSERT_TRUE(display->screenshot(shot));
    engine::Image image;
    ASSERT_TRUE(engine::Image::loadPng(shot, image));
    const auto* sky = image.at(640, 700); // rows count from the bottom
    const auto* grass = image.at(200, 20);
    EXPECT_GT(sky[2], sky[0] + 30) << "blue sky";
    EXPECT_GT(grass[1], grass[2] + 30) << "green grass";
    EXPECT_GT(grass[1], 80) << "lit by the sun";
    const engine::vec3 centre = camera.worldToScreenPoint(target->findDeep("center")->transform().position());
    const auto* gold = image.at(int(centre.x), int(centre.y));
    EXPECT_GT(gold[0], 180);
    EXPECT_GT(gold[1], 150);
    EXPECT_LT(gold[2], 90);
    const engine::vec3 redRing = camera.worldToScreenPoint(
        target->findDeep("center")->transform().position() + engine::vec3(0.2f, 0, 0));
    const auto* red = image.at(int(redRing.x), int(redRing.y));
    EXPECT_GT(red[0], red[1] + 80) << "red ring";

    // Through the aiming zoom: the target's shadow falls on the lane beside its foot.
    camera.fieldOfView(7);
    eye.transform().rotation(engine::quatFromEuler(2.2f, 0.0f, 0.0f));
    steps(1);
    const std::string zoomed = std::string(GAME_BINARY_DIR) + "/range_target.png";
    ASSERT_TRUE(display->screenshot(zoomed));
    ASSERT_TRUE(engine::Image::loadPng(zoomed, image));
    const engine::vec3 shadow = camera.worldToScreenPoint({1.0f, 0.0f, 30.3f});
    const engine::vec3 lit = camera.worldToScreenPoint({-1.0f, 0.0f, 29.6f});
    const auto* dark = image.at(int(shadow.x), int(shadow.y));
    const auto* bright = image.at(int(lit.x), int(lit.y));
    EXPECT_LT(dark[1] + 30, bright[1]) << "a shadow on the grass";
}

// What an arrow that misses the rings meets on both meadows, as the hit test
// reads it: the layer names the kind of object and the tag its material. The
// hay bales behind the target are a wall and the lane is ground, where the
// arrow stays; the target's wooden stand and rim are part of the target, so
// the arrow sticks in them. None of these is hard enough to bounce off.
TEST_F(RangeContentTest, AMissLandsInTheBalesTheTargetsWoodOrTheGrass) {
    using Tarvo::Data::CommonDefines;
    const auto expectMeets = [this](const char* field, engine::vec3 from, engine::vec3 to, const char* name,
                                    HitObjectType type, EnvMaterials material) {
        const auto hit = engine::Physics::raycast(from, glm::normalize(to - from), 100.0f);
        ASSERT_TRUE(hit) << field << ": " << name;
        const engine::GameObject& go = hit->collider->gameObject();
        EXPECT_EQ(go.name(), name) << field;
        EXPECT_EQ(CommonDefines::getHitType(world->layers().name(go.layer())), type) << field << ": " << name;
        EXPECT_EQ(CommonDefines::getMaterial(go.tag()), material) << field << ": " << name;
    };
    const engine::vec3 eye{0, 1.6f, 0};
    for (const char* path : {"UnPack/range_meadow", "UnPack/range_meadow_dusk"}) {
        engine::GameObject* field = place(path);
        engine::GameObject* target = place("Prefabs/Targets/RingTarget", {0, 0, 30});
        ASSERT_TRUE(field && target) << path;
        steps(1);
        expectMeets(path, eye, {2.5f, 1.2f, 35.5f}, "haywall", HitObjectType::Wall, EnvMaterials::wood);
        expectMeets(path, eye, {-0.5f, 0.0f, 12.0f}, "ground", HitObjectType::Ground, EnvMaterials::grass);
        engine::GameObject* stand = target->findDeep("stand");
        ASSERT_NE(stand, nullptr);
        const engine::vec3 leg = stand->transform().localToWorld({0, 0.3f, 0}); // below the face
        expectMeets(path, eye, leg, "stand", HitObjectType::Target, EnvMaterials::wood);
        const engine::vec3 centre = target->findDeep("center")->transform().position();
        // The wooden rim shows between the outer ring and the board's edge.
        expectMeets(path, eye, centre + engine::vec3(0.74f, 0, 0), "boss", HitObjectType::Target,
                    EnvMaterials::wood);
        engine::GameObject::destroyImmediate(target);
        engine::GameObject::destroyImmediate(field);
    }
}

// In the baked fields a shot that misses flies on into the scenery behind or
// beside the lanes: the far hall, wall or garage front, or where the lane has
// no backdrop, the stacked containers and crates beside it. Each is a wall of
// its own material, where the arrow stays instead of flying through.
TEST_F(RangeContentTest, AMissInABakedFieldMeetsItsScenery) {
    using Tarvo::Data::CommonDefines;
    struct Case {
        const char* scene;
        engine::vec3 to;
        const char* name;
        EnvMaterials material;
    };
    const Case cases[] = {
        {"Bake_OutFactory_Daylight", {0, 1.6f, 100}, "wall_hall_back", EnvMaterials::concrete},
        {"Bake_OutFactory_night", {0, 1.6f, 100}, "wall_hall_back", EnvMaterials::concrete},
        {"Bake_FactoryII", {0, 1.6f, 86}, "wall_back", EnvMaterials::concrete},
        {"Bake_Garage", {0, 1.6f, 72}, "wall_back", EnvMaterials::brick},
        {"Bake_Harbour", {17.5f, 1.3f, 34}, "containers_4", EnvMaterials::metal},
        {"Bake_Military", {7, 0.55f, 16}, "crate_2", EnvMaterials::wood},
    };
    const engine::vec3 eye{0, 1.6f, 0};
    for (const Case& c : cases) {
        ASSERT_TRUE(world->scenes().load(c.scene)) << c.scene;
        steps(1);
        const auto hit = engine::Physics::raycast(eye, glm::normalize(c.to - eye), 200.0f);
        ASSERT_TRUE(hit) << c.scene << ": the arrow flies through";
        const engine::GameObject& go = hit->collider->gameObject();
        EXPECT_EQ(go.name(), c.name) << c.scene;
        EXPECT_EQ(CommonDefines::getHitType(world->layers().name(go.layer())), HitObjectType::Wall)
            << c.scene;
        EXPECT_EQ(CommonDefines::getMaterial(go.tag()), c.material) << c.scene;
    }
}

} // namespace
