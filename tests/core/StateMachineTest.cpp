/*
 * Exercises two state machines that hand each state change to their receivers in registration
 * order. handleStateChg records the old and new state and calls the receiver method that belongs
 * to the new one, if there is one. The game machine also keeps the current and last scene, which
 * JumpToScene changes by way of a LevelChanged state. Both machines are process-wide singletons,
 * so the fixture destroys them around each test. Device receivers are handed over as shared
 * pointers and game receivers as raw pointers to locals, which must live until the last state
 * change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "src/core/DeviceFSM.h"
#include "src/core/GamePlayFSM.h"
#include "src/core/VexaUtils.h"

namespace {

using namespace Tarvo::FSM;

// Writes "tag:method:previous state number", so one string shows who was called, for what, and
// which state was left.
struct DeviceLog : IDeviceState {
    std::vector<std::string>* out;
    std::string tag;
    DeviceLog(std::vector<std::string>* o, std::string t) : out(o), tag(std::move(t)) {}
    void note(const char* what, const StateParam<DeviceState>& p) {
        out->push_back(tag + ":" + what + ":" + std::to_string(static_cast<int>(p.prevGameState)));
    }
    void OnGameLaunched(const StateParam<DeviceState>& p) override { note("launched", p); }
    void OnPaused(const StateParam<DeviceState>& p) override { note("paused", p); }
    void OnResume(const StateParam<DeviceState>& p) override { note("resume", p); }
    void OnQuit(const StateParam<DeviceState>& p) override { note("quit", p); }
};

// Reads CurScene() from inside the callback, which reveals whether the scene record changed before
// or after this receiver's turn.
struct SceneWatcher : IGameState {
    GamePlayFSM* fsm;
    std::vector<std::string>* out;
    std::string tag;
    SceneWatcher(GamePlayFSM* f, std::vector<std::string>* o, std::string t) : fsm(f), out(o), tag(std::move(t)) {}
    void OnLogin(StateParam<GameState>&) override { out->push_back(tag + ":login"); }
    void OnLevelChanged(StateParam<GameState>&) override { out->push_back(tag + ":scene=" + fsm->CurScene()); }
    void OnMuteChanged(StateParam<GameState>& p) override {
        // any_cast wants the exact stored type: a payload put in as a plain int would throw here.
        out->push_back(tag + ":mute=" + std::to_string(std::any_cast<int16_t>(p.obj)));
    }
};

struct FsmFixture : ::testing::Test {
    void SetUp() override {
        // The next Instance() call then builds a machine with no receivers and "Splash" as its
        // scene.
        Singleton<DeviceFSM>::DestroyInstance();
        Singleton<GamePlayFSM>::DestroyInstance();
    }
    // Also drops the device receivers, which point into `log`, before that member is destroyed.
    void TearDown() override { SetUp(); }
    std::vector<std::string> log;
};

TEST_F(FsmFixture, DeviceReceiversInOrderWithPreviousState) {
    DeviceFSM* fsm = DeviceFSM::Instance();
    auto a = std::make_shared<DeviceLog>(&log, "a");
    fsm->registerStateReceiver(a);
    fsm->registerStateReceiver(std::make_shared<DeviceLog>(&log, "b"));
    fsm->registerStateReceiver(a);  // twice: called twice
    // A null receiver is accepted and skipped; each change below yields three entries, not four.
    fsm->registerStateReceiver(std::shared_ptr<IDeviceState>());
    fsm->handleStateChg(DeviceState::GamePaused);
    fsm->handleStateChg(DeviceState::GamePaused);
    fsm->handleStateChg(DeviceState::None);  // nobody is called
    // The first change leaves state 1, where the machine starts; the second leaves 3, GamePaused
    // itself. A repeated state is therefore delivered again, not swallowed.
    EXPECT_EQ(log, (std::vector<std::string>{"a:paused:1", "b:paused:1", "a:paused:1", "a:paused:3", "b:paused:3",
                                             "a:paused:3"}));
    // None reached no receiver, yet it was recorded as the new state.
    EXPECT_EQ(fsm->PreState(), DeviceState::GamePaused);
    EXPECT_EQ(fsm->NowState(), DeviceState::None);
}

TEST_F(FsmFixture, SceneRecordUpdatesAfterEachReceiver) {
    GamePlayFSM* fsm = GamePlayFSM::Instance();
    EXPECT_EQ(fsm->CurScene(), "Splash");
    SceneWatcher music(fsm, &log, "music"), rate(fsm, &log, "rate");
    fsm->registerStateReceiver(&music);
    fsm->registerStateReceiver(&rate);
    VexaUtils::JumpToScene(fsm, "Game", "Bake_Harbour");
    // The record is written once the first receiver has returned: music still sees "Splash", while
    // rate, called second, sees the new scene.
    EXPECT_EQ(log, (std::vector<std::string>{"music:scene=Splash", "rate:scene=Bake_Harbour"}));
    EXPECT_EQ(fsm->CurScene(), "Bake_Harbour");
    // The last scene is the name passed to JumpToScene, not the "Splash" the machine held before.
    EXPECT_EQ(fsm->LastScene(), "Game");
}

TEST_F(FsmFixture, JumpWithEmptyTargetOrNoMachineDoesNothing) {
    GamePlayFSM* fsm = GamePlayFSM::Instance();
    SceneWatcher w(fsm, &log, "w");
    fsm->registerStateReceiver(&w);
    VexaUtils::JumpToScene(fsm, "Game", "");
    VexaUtils::JumpToScene(nullptr, "Game", "Rec");
    EXPECT_TRUE(log.empty());
    // The state did not move either, so the call never reached the machine.
    EXPECT_EQ(fsm->NowState(), GameState::None);
}

TEST_F(FsmFixture, MutePayloadAndIgnoredStates) {
    GamePlayFSM* fsm = GamePlayFSM::Instance();
    SceneWatcher w(fsm, &log, "w");
    fsm->registerStateReceiver(&w);
    // The parameter goes in by reference, and the machine fills in both states for the caller to
    // read back.
    StateParam<GameState> p;
    p.obj = int16_t{3};
    fsm->handleStateChg(p, GameState::MuteChanged);
    EXPECT_EQ(p.NowGameState, GameState::MuteChanged);
    EXPECT_EQ(p.prevGameState, GameState::None);
    StateParam<GameState> q;
    // Init has no receiver method and leaves no log entry, but it still becomes the previous state
    // of the Logined change that follows.
    fsm->handleStateChg(q, GameState::Init);
    fsm->handleStateChg(q, GameState::Logined);
    EXPECT_EQ(log, (std::vector<std::string>{"w:mute=3", "w:login"}));
    EXPECT_EQ(q.prevGameState, GameState::Init);
}

// The scene record is written as part of calling receivers. With none registered the state
// advances to LevelChanged while the scene stays "Splash".
TEST_F(FsmFixture, NoReceiversLeaveTheSceneRecordAlone) {
    GamePlayFSM* fsm = GamePlayFSM::Instance();
    VexaUtils::JumpToScene(fsm, "Game", "Rec");
    EXPECT_EQ(fsm->CurScene(), "Splash");
    EXPECT_EQ(fsm->NowState(), GameState::LevelChanged);
}

struct Failing : IGameState {
    void OnLogin(StateParam<GameState>&) override {}
    void OnLevelChanged(StateParam<GameState>&) override { throw std::runtime_error("receiver failed"); }
    void OnMuteChanged(StateParam<GameState>&) override {}
};

TEST_F(FsmFixture, AFailingReceiverStopsTheRest) {
    GamePlayFSM* fsm = GamePlayFSM::Instance();
    Failing bad;
    SceneWatcher after(fsm, &log, "after");
    fsm->registerStateReceiver(&bad);
    fsm->registerStateReceiver(&after);
    // The exception passes through the machine and JumpToScene to the caller. Since the record is
    // written only after a receiver returns, the failure in the first one leaves the scene
    // unchanged and `after` uncalled.
    EXPECT_THROW(VexaUtils::JumpToScene(fsm, "Game", "Rec"), std::runtime_error);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(fsm->CurScene(), "Splash");
}

}  // namespace
