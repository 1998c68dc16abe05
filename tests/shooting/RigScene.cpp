/*
 * Sets up and tears down a world in which the shooting rig can run without a window. The
 * constructor clears the shared state, builds the world, reads the tables and points the game's
 * global hooks at the fixture's doubles. A test then calls makeRig, load with a player, and
 * injects touches while stepping frames. Those hooks outlive a single test, so the destructor must
 * clear them before the doubles they point to are destroyed.
 */
#include "RigScene.h"
#include "ShootingWorld.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ColliderMesh.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Template.h"
#include "engine/tween/TweenSystem.h"
#include "src/core/Core.h"
#include "src/core/DeviceFSM.h"
#include "src/core/ResLoaderMgr.h"
#include "src/core/VexaUtils.h"
#include "src/data/DataCore.h"
#include "src/data/ItemEffectProxy.h"
#include "src/data/LocalIOManager.h"
#include "src/data/PlayerProxy.h"
#include "src/shooting/DragProcessor.h"
#include "src/shooting/MagicNum.h"
#include "src/shooting/ShootingComponents.h"
#include "src/shooting/WindManager.h"
#include "src/targets/TargetComponents.h"

namespace shootingtest {

using engine::GameObject;
using engine::Input;
using Tarvo::Data::DataCore;
using Tarvo::Util::DragProcessor;

namespace {

// Runs at both ends of a test: first to drop what an earlier test left in these statics, then to
// drop the pointers to this fixture's own members.
void resetShared() {
    Input::reset();
    DragProcessor::ClearAll();
    DragProcessor::IsWatchMode = false;
    StaticObjectManager::forgetAll();
    ArrowManager::clearInstance();
    ArrowManager::factory(nullptr);
    ITargetLookup::tm(nullptr);
    ISoundFx::current(nullptr);
    TreasureControl::Instance(nullptr);
    WindManager::Instance(nullptr);
    VexaUtils::pointerRaycaster() = nullptr;
    MagicNum::ShooterInitAngle = engine::vec3(0.0f);
    AimController::AimMethod = AimController::AimMethods::Original;
    // BOW_ANI is a shared table, so a speed changed by one test would otherwise carry over to the
    // next.
    for (auto& [anim, meta] : Shooter::BOW_ANI())
        meta.sp = 1.0f;
}

} // namespace

RigScene::RigScene() {
    resetShared();
    Singleton<Tarvo::Loader::ResLoaderMgr>::DestroyInstance();
    TarvoCore::Core::resetForTests();

    world = std::make_unique<engine::World>();
    world->time().fixedFrameDelta(1.0 / 60.0);
    physics = shootingtest::prepareShootingWorld(*world);
    engine::TweenSystem::install(*world);
    // Input has its own clock, fed with unscaled time, so touches do not slow down with the game's
    // time scale.
    world->loop().addSystem(engine::Stage::Pointer, [this] {
        inputClock += world->time().unscaledDeltaTime();
        Input::update(inputClock);
    });
    world->scenes().add("Main", [](engine::Scene&) {});
    world->scenes().load("Main");
    GameObject& global = GameObject::create("Global");
    global.tag("Global");
    global.keepAcrossLoads();
    assets = std::make_unique<engine::Assets>(
        *world,
        engine::Assets::Folders{GAME_RESOURCES_DIR, dir.path() / "streaming", dir.path() / "persist"});

    // The tables of the built package (installed by the program's data folder).
    DataCore::plugs() = {};
    Tarvo::Data::PlayerProxy::Install();
    DataCore::plugs().userUuid = [] { return std::string("ab"); };
    DataCore::Instance()->ReadLocalFile();
    // Reported without stopping, as a constructor cannot use the ASSERT macros.
    EXPECT_TRUE(DataCore::Instance()->DataReady());
    TarvoCore::Core::DCore = DataCore::Instance();

    ISoundFx::current(&sound);
    TreasureControl::Instance(&treasure);
    ITargetLookup::tm(&round);
    // Arrows come from the recording pool, which puts an ArrowDouble on each model; arrow() relies
    // on that type.
    ArrowManager::factory([](std::shared_ptr<Tarvo::Protobuf::ProArrowCfg> row, int32_t count) {
        return std::make_unique<ArrowPoolDouble>(std::move(row), count);
    });
}

// The world shuts down first, while the assets, the physics and the doubles its components may use
// still exist. The assets were built on the world and so are released before it, and the hooks are
// cleared last.
RigScene::~RigScene() {
    world->shutdown();
    assets.reset();
    physics.reset();
    world.reset();
    resetShared();
    Singleton<DataCore>::DestroyInstance();
    Singleton<Tarvo::FSM::DeviceFSM>::DestroyInstance();
    DataCore::plugs() = {};
    Tarvo::Data::LocalIOManager::resetForTests();
    Singleton<Tarvo::Loader::ResLoaderMgr>::DestroyInstance();
    TarvoCore::Core::resetForTests();
}

Shooter& RigScene::makeRig() {
    auto tpl = assets->resources().load<engine::Template>("UnPack/ShootScene");
    EXPECT_NE(tpl, nullptr);
    GameObject& holder = GameObject::create("holder");
    // Under an inactive parent the copied components do not wake, which leaves time to set aimCtrl
    // and camTrack before the holder is switched on.
    holder.setActive(false);
    rig = &GameObject::instantiate(tpl->root(), &holder);
    GameObject* shooterObj = rig->findPath("Shooter");
    EXPECT_NE(shooterObj, nullptr);
    shooter = shooterObj->get<Shooter>();
    GameObject& pivot = GameObject::create("AimPivot", shooterObj);
    aim = &pivot.add<AimDouble>();
    GameObject& cam = GameObject::create("FollowCamera", rig);
    cam.add<engine::Camera>().enabled(false);
    follow = &cam.add<CameraDouble>();
    shooter->aimCtrl = aim;
    shooter->camTrack = follow;
    holder.setActive(true);
    frame(); // the first frame starts the components
    return *shooter;
}

std::shared_ptr<PlayerInfo> RigScene::player(Tarvo::Data::GameMode mode) {
    auto p = std::make_shared<PlayerInfo>();
    p->arm_id = 1;
    p->bow_id = 100;
    p->crosshair_id = 100;
    p->arrow_id = 100;
    p->curHand = Tarvo::Data::Hand::RightHand;
    p->mode = mode;
    p->initedArrowCnt = 10;
    p->simulateEquip(tables.Proxy<Tarvo::Data::ItemEffectProxy>());
    return p;
}

// Equipment arrives over several frames, so this steps until VisionOk or the limit. A false result
// means the rig is incomplete and the test should not go on.
bool RigScene::load(std::shared_ptr<PlayerInfo> p, int limit) {
    shooter->SetPlayer(&tables, std::move(p), &field);
    return frameUntil([this] { return shooter->VisionOk(); }, limit);
}

void RigScene::frame(int n) {
    for (int i = 0; i < n; ++i) {
        // Counted before the step, so code run inside a step sees that step's own number.
        ++frames;
        world->step();
    }
}

// All three helpers use finger 0, so a down, its moves and its up form one gesture.
void RigScene::touchDown(glm::vec2 at) {
    Input::injectTouchDown(0, at);
}
void RigScene::touchMove(glm::vec2 at) {
    Input::injectTouchMove(0, at);
}
void RigScene::touchUp(glm::vec2 at) {
    Input::injectTouchUp(0, at);
}

void RigScene::drawToAim(glm::vec2 at) {
    touchDown(at);
    // Gives up after 120 frames, two seconds at 60 a frame rate, and reports a failure. The finger
    // is still down on return, so the caller decides when to release.
    EXPECT_TRUE(frameUntil([this] { return shooter->Status() == Shooter::Shoot_Status::Aiming; }));
}

ArrowDouble* RigScene::arrow() const {
    // Null while no arrow is nocked, so callers must check before reading the shot.
    return shooter->Go_Arrow ? shooter->Go_Arrow->get<ArrowDouble>() : nullptr;
}

} // namespace shootingtest
