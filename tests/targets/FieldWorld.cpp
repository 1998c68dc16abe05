/*
 * Builds the small world the field tests run in and records what a preload does there. SetUp()
 * writes scenes, templates, clips and bundles, opens the assets, fills the data tables and hooks
 * two listeners to the facade and the state machine; both append to one event log. startPreload()
 * then launches the coroutine, runUntilOut() steps frames until the log holds "out", and phases()
 * turns the log into a line to compare. Much of the state is static, so TearDown() must put it
 * back for the next test.
 */
#include "FieldWorld.h"

#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSystem.h"
#include "src/core/CoroutineProvider.h"
#include "src/core/GamePlayFSM.h"
#include "src/core/PrventMultipleCall.h"
#include "src/core/VexaFacade.h"
#include "src/data/ArmCfgProxy.h"
#include "src/data/BowCfgProxy.h"
#include "src/data/ChallengeProxy.h"
#include "src/data/CrosshairCfgProxy.h"
#include "src/data/FieldDataProxy.h"
#include "src/data/FieldShapeProxy.h"
#include "src/shooting/ArrowManager.h"
#include "src/shooting/MagicNum.h"
#include "src/targets/FieldPlugins.h"

namespace fieldtest {

using Tarvo::Data::DataCore;
using Tarvo::Data::DataSource;
namespace Proto = Tarvo::Protobuf;

namespace {

// Puts the overlay's notifications into the log. Progress becomes "pro" with its value; a loading
// notification is logged under its type, such as "in" or "out".
class Recorder : public engine::mvc::Mediator {
public:
    explicit Recorder(std::shared_ptr<std::vector<Event>> log)
        : Mediator("FieldTestRecorder"), log_(std::move(log)) {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {SOM::kLoading, SOM::kLoadPro};
    }
    void HandleNotification(const engine::mvc::Notification& n) override {
        const long frame = static_cast<long>(engine::World::current().time().frameCount());
        // With two interests listed, the other branch is for kLoading. The cast needs a body of
        // exactly float; a double would throw std::bad_any_cast.
        if (n.Name() == SOM::kLoadPro)
            log_->push_back({"pro", std::any_cast<float>(n.Body()), frame});
        else
            log_->push_back({n.Type(), 0.0f, frame});
    }

private:
    std::shared_ptr<std::vector<Event>> log_;
};

class LevelReceiver : public Tarvo::FSM::IGameState {
public:
    explicit LevelReceiver(std::shared_ptr<std::vector<Event>> log) : log_(std::move(log)) {}
    void OnLogin(Tarvo::FSM::StateParam<Tarvo::FSM::GameState>&) override {}
    void OnMuteChanged(Tarvo::FSM::StateParam<Tarvo::FSM::GameState>&) override {}
    // A change from "Game" to "Shoot" is logged as "level:Game>Shoot", in the same log as the
    // overlay's events so that their order can be checked.
    void OnLevelChanged(Tarvo::FSM::StateParam<Tarvo::FSM::GameState>& p) override {
        const auto& change = std::any_cast<const Tarvo::FSM::LevelChanged&>(p.obj);
        log_->push_back({"level:" + change.curLevel + ">" + change.targetLevel, 0.0f,
                         static_cast<long>(engine::World::current().time().frameCount())});
    }

private:
    std::shared_ptr<std::vector<Event>> log_;
};

const char* kFieldTemplate =
    R"({ "name": "FieldA", "components": [ { "type": "MilitaryPlugin" }, { "type": "Light" } ],
  "children": [ { "name": "ground" },
                { "name": "sky", "components": [ { "type": "Animator" } ] },
                { "name": "stand", "children": [ { "name": "speaker", "tag": "amsound",
                    "components": [ { "type": "Animation" } ] } ] } ] })";

const char* kClip = R"({ "name": "%s", "length": %s,
  "curves": [ { "property": "localPosition.y", "keys": [[0, 0], [1, 1]] } ] })";

// The first replacement uses up the first "%s", so the second finds the length. clip("open1",
// "1.5") gives "name": "open1", "length": 1.5; the length goes in unquoted and must be a valid
// JSON number.
std::string clip(const std::string& name, const std::string& length) {
    std::string text = kClip;
    text.replace(text.find("%s"), 2, name);
    text.replace(text.find("%s"), 2, length);
    return text;
}

} // namespace

void FieldWorld::registerTypes(engine::ComponentRegistry& registry) {
    engine::AnimationSystem::registerComponents(registry);
    Tarvo::Fields::registerFieldComponents(registry);
}

void FieldWorld::SetUp() {
    LoaderWorld::SetUp();
    events->clear();
    // At 0.02 s a frame, the overlay's one second wait takes 50 frames, and the usual limit of 400
    // frames is 8 s.
    world->time().fixedFrameDelta(0.02);
    engine::AnimationSystem::install(*world);
    engine::TweenSystem::install(*world);

    writeText(res() / "Scenes/Game.scene", R"({ "children": [ { "name": "Map" } ] })");
    writeText(res() / "Scenes/Shoot.scene", R"({ "children": [ { "name": "ShootRoot" } ] })");
    writeText(res() / "Scenes/Bake_Test.scene",
              R"({ "children": [ { "name": "GoField", "components": [ { "type": "HarbourPlugin" } ],
                   "children": [ { "name": "ground" } ] } ] })");
    writeText(res() / "Scenes/Bake_NoRoot.scene", R"({ "children": [ { "name": "Elsewhere" } ] })");
    writeText(res() / "UnPack/FieldA.template", kFieldTemplate);
    writeText(res() / "UnPack/ShootScene.template",
              R"({ "name": "ShootScene", "children": [ { "name": "Shooter" } ] })");
    writeText(res() / "Prefabs/Arm/ArmA.template", R"({ "name": "ArmA" })");
    writeText(res() / "Prefabs/Bow/BowA/BowA.template",
              R"({ "name": "BowA", "children": [ { "name": "grip" } ] })");
    writeText(res() / "Prefabs/Crosshair/CrossA.template", R"({ "name": "CrossA" })");
    writeText(res() / "Prefabs/Environment/open1.anim", clip("open1", "1.5"));
    writeText(res() / "Prefabs/Environment/open2.anim", clip("open2", "1.5"));
    writeText(res() / "Prefabs/Environment/factory_jump_down.anim", clip("factory_jump_down", "2"));
    engine::BundleWriter bundle;
    bundle.addAsset("FieldB", "FieldB.template",
                    R"({ "name": "FieldB", "components": [ { "type": "GaragePlugin" } ],
      "children": [ { "name": "ground" } ] })");
    ASSERT_TRUE(writeBundle(bundle, "BG/fields@FieldB"));
    ASSERT_TRUE(writeBundle(bundle, "BG/other@FieldC")); // holds FieldB only
    openAssets(res());

    // Replaced before rows are added, so the tables hold this test's rows alone and DCore does not
    // point at a destroyed instance.
    Singleton<DataCore>::DestroyInstance();
    TarvoCore::Core::DCore = DataCore::Instance();
    addChallenge(kTemplateChallenge, 10, 100, "FieldA", 0);
    addChallenge(kBundleChallenge, 20, 200, "fields@FieldB", 2);
    addChallenge(kBakedChallenge, 30, 300, "Bake_Test", 1);
    auto* arms = SOM::Proxy<Tarvo::Data::ArmCfgProxy>();
    auto* bows = SOM::Proxy<Tarvo::Data::BowCfgProxy>();
    auto* crosses = SOM::Proxy<Tarvo::Data::CrosshairCfgProxy>();
    ASSERT_TRUE(arms && bows && crosses);
    auto arm = std::make_shared<Proto::ProArmCfg>();
    // ID 1 is what startPreload() asks for in arm, bow and crosshair alike.
    arm->ID = 1;
    arm->ResourceName = "ArmA";
    arms->instance.set(1, arm);
    auto bow = std::make_shared<Proto::ProBowCfg>();
    bow->ID = 1;
    bow->ResourceName = "BowA";
    bows->instance.set(1, bow);
    auto cross = std::make_shared<Proto::ProCrosshairCfg>();
    cross->ID = 1;
    cross->ResourceName = "CrossA";
    crosses->instance.set(1, cross);

    VexaFacade::Instance()->RegisterMediator(std::make_shared<Recorder>(events));
    TarvoCore::Core::GameFSM = Tarvo::FSM::GamePlayFSM::Instance();
    levelReceiver = std::make_shared<LevelReceiver>(events);
    TarvoCore::Core::GameFSM->registerStateReceiver(levelReceiver);
    // Tests start on the map, so the level change of a first preload begins with "level:Game>".
    ASSERT_TRUE(world->scenes().load("Game"));
}

void FieldWorld::TearDown() {
    // These statics outlive the fixture, so they are cleared while the world they refer to still
    // stands.
    SOM::goField.reset();
    SOM::forgetAll();
    SOM::cacheStatus = SOM::CacheStatus::Create;
    MagicNum::ShooterInitAngle = engine::vec3(0.0f);
    ArrowManager::clearInstance();
    TreasureControl::Instance(nullptr);
    PrventMultipleCall::reset();
    engine::TweenManager::main().killAll();
    LoaderWorld::TearDown();
    // Destroyed after the world, so whatever goes down with it can still reach them.
    Singleton<VexaFacade>::DestroyInstance();
    Singleton<Tarvo::FSM::GamePlayFSM>::DestroyInstance();
    Singleton<DataCore>::DestroyInstance();
}

// Links three tables: the challenge names the field, the field names the shape, and the shape
// names the resource and how to load it. Method 0 is a template, 1 a baked scene and 2 a bundle,
// as in addChallenge(2, 20, 200, "fields@FieldB", 2).
void FieldWorld::addChallenge(int challenge, int field, int shape, const std::string& resource, int method,
                              const std::string& attend, const std::string& sound) {
    auto* challenges = SOM::Proxy<Tarvo::Data::ChallengeProxy>();
    auto* fields = SOM::Proxy<Tarvo::Data::FieldDataProxy>();
    auto* shapes = SOM::Proxy<Tarvo::Data::FieldShapeProxy>();
    ASSERT_TRUE(challenges && fields && shapes);
    auto c = std::make_shared<Proto::ProChallengeData>();
    c->ID = challenge;
    c->FieldID = field;
    challenges->instance.set(challenge, c);
    auto f = std::make_shared<Proto::ProFieldDataCfg>();
    f->ID = field;
    f->FieldShapeID = shape;
    // A different angle per challenge, so a test can tell whose row set the shooter's angle.
    f->RX = static_cast<float>(challenge);
    f->RY = 90.0f;
    f->RZ = 0.0f;
    fields->instance.set(field, f);
    auto s = std::make_shared<Proto::ProFieldShapeDataCfg>();
    s->ID = shape;
    s->ResourceName = resource;
    s->LoadMethod = method;
    s->AttendAnim = attend;
    s->EnvSoundName = sound;
    shapes->instance.set(shape, s);
}

void FieldWorld::startPreload(int challenge) {
    Tarvo::Data::PlayerParameter param;
    param.arm_id = 1;
    param.bow_id = 1;
    param.crossHair_id = 1;
    Tarvo::Util::CoroutineProvider::Instance()->startRoutine(SOM::LoadFieldBeforeJumpScene(challenge, param));
}

// Searches the whole log, so an "out" from an earlier preload counts too; clear the log before
// waiting for another.
bool FieldWorld::sawOut() const {
    for (const Event& e : *events)
        if (e.what == "out")
            return true;
    return false;
}

bool FieldWorld::runUntilOut(int limit) {
    return stepUntil([this] { return sawOut(); }, limit);
}

// Progress of 0.1, 0.3, 0.5, 0.5 and 2.0 in a row reads "low half done".
std::string FieldWorld::phases() const {
    std::string out;
    std::string last;
    for (const Event& e : *events) {
        std::string word = e.what;
        // 2.0 is an end mark and compared exactly; 0.5 gets a small tolerance for rounding.
        if (e.what == "pro")
            word = e.value == 2.0f                     ? "done"
                   : std::fabs(e.value - 0.5f) < 1e-6f ? "half"
                   : e.value < 0.5f                    ? "low"
                                                       : "high";
        // Folds direct neighbours of one kind. A repeated "done", "in", "out" or level change
        // stays visible, so a double send fails the comparison.
        if (word == last && (word == "low" || word == "high" || word == "half"))
            continue;
        out += (out.empty() ? "" : " ") + word;
        last = word;
    }
    return out;
}

std::string FieldWorld::activeScene() const {
    return world->scenes().activeSceneName();
}

// The same counter that stamps Event::frame, so the two can be compared.
long FieldWorld::frameNow() const {
    return static_cast<long>(world->time().frameCount());
}

} // namespace fieldtest
