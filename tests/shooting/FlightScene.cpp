/*
 * Builds and takes down the world that the flight tests run in, and supplies the arrows, shots and
 * camera they use. Construction clears state shared between tests, then creates the world, physics
 * and assets in that order, and last installs the sound and target doubles. Tests then advance
 * time through frame, which also drives the wait for a pooled arrow.
 */
#include "FlightScene.h"
#include "ShootingWorld.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/ColliderMesh.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/core/Core.h"
#include "src/core/ResLoaderMgr.h"
#include "src/core/Singleton.h"
#include "src/shooting/BulletTime.h"
#include "src/shooting/FieldManager.h"
#include "src/shooting/ShootingComponents.h"
#include "src/targets/TargetComponents.h"

namespace flighttest {

namespace {
// These statics outlive any one fixture, so they are cleared on entry as well as on exit; a test
// then starts clean whatever ran before it.
void resetShared() {
    ArrowManager::clearInstance();
    ArrowManager::factory(nullptr);
    ISoundFx::current(nullptr);
    StaticObjectManager::goField.reset();
}
} // namespace

FlightScene::FlightScene() {
    resetShared();
    Singleton<Tarvo::Loader::ResLoaderMgr>::DestroyInstance();
    TarvoCore::Core::resetForTests();
    world = std::make_unique<engine::World>();
    world->time().fixedFrameDelta(0.02);
    world->random().seed(19);
    physics = shootingtest::prepareShootingWorld(*world);
    world->scenes().add("Main", [](engine::Scene&) {});
    world->scenes().load("Main");
    engine::GameObject& global = engine::GameObject::create("Global");
    global.tag("Global");
    global.keepAcrossLoads();
    assets = std::make_unique<engine::Assets>(
        *world,
        engine::Assets::Folders{GAME_RESOURCES_DIR, dir.path() / "streaming", dir.path() / "persist"});
    ISoundFx::current(&sound);
    ITargetLookup::tm(&targets);
}

FlightScene::~FlightScene() {
    // Shutdown comes first, while assets and physics still exist for objects that are being
    // destroyed. The world goes last because both were set up on it. The sound and target doubles
    // are members, so they outlive this body and the static pointers to them are cleared in time.
    world->shutdown();
    assets.reset();
    physics.reset();
    world.reset();
    resetShared();
    ITargetLookup::tm(nullptr);
    Singleton<Tarvo::Util::BulletTime>::DestroyInstance();
    Singleton<Tarvo::Loader::ResLoaderMgr>::DestroyInstance();
    TarvoCore::Core::resetForTests();
}

std::shared_ptr<Tarvo::Protobuf::ProArrowCfg> FlightScene::arrowRow(const std::string& resource) {
    auto row = std::make_shared<Tarvo::Protobuf::ProArrowCfg>();
    row->ID = 100;
    row->ResourceName = resource;
    row->HeadNodeName = "head";
    row->HeadTailName = "tail";
    row->CenterNodeName = "center";
    return row;
}

void FlightScene::frame(int n) {
    for (int i = 0; i < n; ++i)
        world->step();
}

ArrowObject& FlightScene::arrow() {
    ArrowObject* got = nullptr;
    // The arrow arrives through a callback that may run in a later frame, so frames are stepped
    // until it has set the local pointer.
    ArrowManager::getInstance(arrowRow(), 4)->getArrow([&got](ArrowObject* a) { got = a; });
    EXPECT_TRUE(frameUntil([&] { return got != nullptr; }));
    got->gameObject().transform().position(engine::vec3(0.0f));
    got->gameObject().transform().rotation(engine::identityRotation);
    return *got;
}

std::shared_ptr<ShootData> FlightScene::shot(float depth, float total, EnvMaterials mat, HitObjectType type) {
    return ShootData::GetData({0, 0, 0}, {0, 0, depth}, {0, 0, depth}, {0, 2, depth / 2}, total, mat, type, 0,
                              0.0f);
}

void FlightScene::addResult(ShootData& d, int32_t id, float hitTime, float z) {
    d.listResults.push_back(
        ShootResult::GetData(id, 0, 10, nullptr, {0, 0, -1}, {0, 0, 1}, {0, 0, z}, hitTime));
}

CameraSpy& FlightScene::camera() {
    // Created on first use, so tests that never ask for a camera run without one; later calls
    // return the same spy.
    if (!cam) {
        engine::GameObject& o = engine::GameObject::create("TrackCamera");
        o.add<engine::Camera>();
        cam = &o.add<CameraSpy>();
    }
    return *cam;
}

} // namespace flighttest
