/*
 * Follows the game from its first frame to the level map, and through starts that go wrong. The
 * tests step the world until the recorder has seen a notification, "startup", then "cred", then
 * "ready", and then check files, log, views and state machines at that point. Several prepare the
 * data or streaming folder before start(), as the install and the config read happen in the frames
 * after it. Taps are injected at fixed points of a 1280 x 720 screen.
 */
#include <fstream>

#include "RoadFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/core/Core.h"
#include "src/core/DeviceFSM.h"
#include "src/core/GamePlayFSM.h"
#include "src/core/ResLoaderMgr.h"
#include "src/core/VexaFacade.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/screens/GameMediator.h"
#include "src/screens/GameView.h"
#include "src/screens/HeartView.h"
#include "src/screens/MapView.h"
#include "src/screens/Global.h"
#include "src/screens/SplashView.h"

namespace apptest {
namespace {

using TarvoCore::Core;

// Null while no splash view exists, which is the case in the first frames and can be polled for.
SplashView* splash() {
    return engine::GameObject::findFirst<SplashView>();
}

// Null until the data core exists. The tests that use the result wait for "cred" first.
Tarvo::Data::PlayerProxy* player() {
    return Core::DCore ? Core::DCore->getNetworkProxy<Tarvo::Data::PlayerProxy>() : nullptr;
}

// The names as they stand in the log, one line expected for each. A table that is not listed here
// is not checked.
const char* const kTables[] = {
    "AimParamProxy",   "ChallengeProxy",         "BowCfgProxy",      "CrosshairCfgProxy",
    "ArmCfgProxy",     "ArrowCfgProxy",          "FieldDataProxy",   "FieldShapeProxy",
    "ItemEffectProxy", "RewordBoxProxy",         "RoundFactorProxy", "SoundProxy",
    "StringProxy",     "TargetAnimMissingProxy", "TargetGroupProxy", "TargetMissingProxy",
    "TargetDataProxy", "TargetEffectProxy",      "TargetShapeProxy", "TargetScoreProxy",
    "TerroristProxy"};

// Counts log entries, not occurrences: an entry that holds the fragment twice still adds one.
int linesWith(const engine::log::Capture& log, const std::string& fragment) {
    int n = 0;
    for (const auto& e : log.entries())
        if (e.text.find(fragment) != std::string::npos)
            ++n;
    return n;
}

TEST_F(RoadFixture, FirstStartInstallsReadsEveryTableEnablesLoginAndSavesOnQuit) {
    start();
    ASSERT_EQ(Core::phase, TarvoCore::Init_Phase::phase_default); // the config read takes frames
    ASSERT_TRUE(stepUntil([&] { return recorder->count("cred") == 1; }));

    for (const char* f : {"tag.bin", "salt.bin", "ReadWritePath/Config/Engine.cfg",
                          "ReadWritePath/Config/Bow.cfg", "ReadWritePath/Config/text/text_English.cfg"})
        EXPECT_TRUE(fs::exists(dataDir / f)) << f;
    // Compares the whole list, so order, duplicates and a "ready" that came too early are all
    // covered.
    EXPECT_EQ(recorder->names, (std::vector<std::string>{"startup", "cred"}));
    EXPECT_TRUE(Core::DCore->DataReady());
    // The text around the name makes the match exact: "data: StringProxy: " cannot be found in the
    // line of a table with a longer name. One line each also shows that no table was read twice.
    for (const char* table : kTables)
        EXPECT_EQ(linesWith(*log, std::string("data: ") + table + ": "), 1) << table;
    EXPECT_EQ(log->count(engine::log::Level::Error), 0);

    SplashView* view = splash();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->btnEnabled);
    EXPECT_TRUE(view->btn->gameObject().activeSelf());
    EXPECT_EQ(view->btnLabel->text(), "Login");
    // The persistent root is kept across loads and holds the two receivers' rates.
    engine::GameObject* global = engine::GameObject::findWithTag("Global");
    ASSERT_NE(global, nullptr);
    EXPECT_TRUE(global->isKeptAcrossLoads());

    // Looked at before quitting as well, so that the file found afterwards must have been written
    // by the quit.
    ASSERT_FALSE(fs::exists(dataDir / "usr.bin"));
    quit();
    EXPECT_TRUE(fs::exists(dataDir / "usr.bin"));
}

TEST_F(RoadFixture, SplashLoginStaysDisabledUntilTheConfigurationIsIn) {
    start();
    ASSERT_TRUE(stepUntil([] { return splash() != nullptr; }));
    // stepUntil stops at the first frame that has a splash view, and the configuration must not be
    // in by then; otherwise the two checks below would test the wrong moment.
    EXPECT_EQ(recorder->count("cred"), 0);
    EXPECT_FALSE(splash()->btnEnabled);
    EXPECT_FALSE(splash()->btn->gameObject().activeSelf());
}

TEST_F(RoadFixture, SecondStartCopiesNothingAndReadsTheSavedPlayer) {
    start();
    ASSERT_TRUE(stepUntil([&] { return recorder->count("cred") == 1; }));
    // The expected sum is worked out before the gold is added and the world goes: a player with
    // 500 gold must come back with 623.
    const int32_t gold = player()->curGold() + 123;
    player()->addGold(123);
    quit();
    // Read after the first run has ended, so a later time could only come from the second start.
    const auto tagTime = fs::last_write_time(dataDir / "tag.bin");
    const auto zipTime = fs::last_write_time(dataDir / "ReadWritePath.zip");
    // Clears the services but not the data folder, which is what makes the next start a second
    // one.
    resetServices();

    // The capture lives through both runs. Without clearing it, lines of the first start could
    // answer the checks on the second.
    log->clear();
    start();
    // Nothing to copy: "startup" goes out inside the engine config's callback,
    // in the frame the facade came up.
    ASSERT_TRUE(stepUntil([] { return Core::phase == TarvoCore::Init_Phase::phase_finish; }));
    ASSERT_EQ(recorder->count("startup"), 1);
    // stepUntil tests its condition before it steps again, so the world still stands in the frame
    // where the phase became finished. "startup" must carry that same frame number. The recorder
    // is new with each start(), so front() belongs to this run.
    EXPECT_EQ(recorder->frames.front(), world->time().frameCount());
    EXPECT_TRUE(log->contains("Global: nothing to install"));
    ASSERT_TRUE(stepUntil([&] { return recorder->count("cred") == 1; }));
    EXPECT_EQ(fs::last_write_time(dataDir / "tag.bin"), tagTime);
    EXPECT_EQ(fs::last_write_time(dataDir / "ReadWritePath.zip"), zipTime);
    EXPECT_EQ(static_cast<int32_t>(player()->curGold()), gold);
}

TEST_F(RoadFixture, DataFolderThatCannotBeWrittenShowsTheStorageFullScreenAndSendsNoStartup) {
    // A folder in the archive's place makes the copy's write fail, also for
    // a user whom permissions do not stop; the folder is read-only as well.
    fs::create_directories(dataDir / "ReadWritePath.zip");
    // Comes after the folder above is made, since nothing can be created in here once the write
    // right is gone. The next test's SetUp gives the rights back.
    fs::permissions(dataDir, fs::perms::owner_read | fs::perms::owner_exec);
    start(true); // with a window the screen waits for the player (without one the run ends with 1)
    ASSERT_TRUE(stepUntil([] { return engine::GameObject::findByName("RoomIsFull") != nullptr; }, 120));
    // Two more seconds of game time, to show that the start stays stopped and does not go on
    // behind the screen.
    steps(120);
    EXPECT_EQ(recorder->count("startup"), 0);
    EXPECT_EQ(recorder->count("cred"), 0);
    ASSERT_NE(splash(), nullptr);
    EXPECT_FALSE(splash()->btnEnabled);
    EXPECT_FALSE(world->application().quitRequested());
    // Its button (120 px below the centre) ends the game.
    engine::Input::injectTouchDown(1, {640.0f, 240.0f});
    world->step();
    engine::Input::injectTouchUp(1, {640.0f, 240.0f});
    ASSERT_TRUE(stepUntil([&] { return world->application().quitRequested(); }, 5));
    // Leaving through the button is an ordinary end with code 0, unlike the broken configuration,
    // which ends with an error code.
    EXPECT_EQ(world->application().exitCode(), 0);
}

TEST_F(RoadFixture, BrokenEngineConfigEndsAHeadlessRunWithTheReason) {
    {
        // Writes to the test's own copy of the streaming folder, not to the built content. The
        // inner block closes the stream, so the text is on disk before the start reads it. The
        // JSON breaks off inside its object and cannot be parsed.
        std::ofstream out(streamingDir / "ReadWritePath/Config/Engine.cfg", std::ios::trunc);
        out << "{ \"FrameRate\": 60, ";
    }
    start();
    ASSERT_TRUE(stepUntil([&] { return world->application().quitRequested(); }, 60));
    EXPECT_EQ(world->application().exitCode(), Global::kConfigErrorExit);
    Global* global = engine::GameObject::findWithTag("Global")->get<Global>();
    EXPECT_NE(global->failure().find("Engine.cfg"), std::string::npos) << global->failure();
    EXPECT_TRUE(log->contains("Engine.cfg"));
    // The run must stop before the game's own start: no "startup" goes out and the phase stays at
    // its first value.
    EXPECT_EQ(recorder->count("startup"), 0);
    EXPECT_EQ(Core::phase, TarvoCore::Init_Phase::phase_default);
}

TEST_F(RoadFixture, LoginClickLoadsGameWhichSendsReadyOncePerLoad) {
    start();
    ASSERT_TRUE(stepUntil([&] { return recorder->count("cred") == 1; }));
    // The login button sits 140 px below the centre of the 1280 x 720 screen
    // (positions count from the bottom-left corner).
    engine::Input::injectTouchDown(1, {640.0f, 220.0f});
    world->step();
    engine::Input::injectTouchUp(1, {640.0f, 220.0f});
    ASSERT_TRUE(stepUntil([&] { return recorder->count("ready") == 1; }, 120));
    EXPECT_EQ(world->scenes().activeSceneName(), "Game");
    // The scene change is announced once the load's routine resumes, after "ready".
    ASSERT_TRUE(stepUntil([] { return Core::GameFSM->CurScene() == "Game"; }, 5));
    EXPECT_EQ(world->time().targetFrameRate(), 30); // the engine config's SavePowerFR
    auto game = VexaFacade::Instance()->RetrieveMediatorAs<GameMediator>(GameMediator::NAME);
    ASSERT_NE(game, nullptr);
    // No result pending: the level map, its first challenge as a button, and the hearts widget.
    ASSERT_NE(game->view(), nullptr);
    // The map may take some frames after "ready" to be built, so it is waited for rather than
    // checked at once.
    ASSERT_TRUE(stepUntil([&] { return bool(game->view()->challengeView); }, 30));
    EXPECT_FALSE(game->view()->challengeView->items().empty());
    EXPECT_TRUE(game->view()->heartView->gameObject().activeInHierarchy());
    EXPECT_NE(engine::GameObject::findWithTag("Global"), nullptr); // survived the load

    // Loads the scene that is already open once more, which must bring a second "ready" and still
    // leave one persistent root and one interface root.
    Tarvo::Loader::ResLoaderMgr::Instance()->LoadSceneAsync("Game", Tarvo::Loader::ResCacheMode::Prefab, {},
                                                            {});
    ASSERT_TRUE(stepUntil([&] { return recorder->count("ready") == 2; }, 120));
    EXPECT_EQ(engine::GameObject::findAllWithTag("Global").size(), 1u);
    // One interface root per load: the first went with its scene.
    int roots = 0;
    // Goes through the objects themselves, as a leftover root would not show in a lookup that
    // returns the first match. Both spellings of the name count.
    for (auto* o : world->allObjects(true))
        if (o->name() == "GameRoot(Copy)" || o->name() == "GameRoot")
            ++roots;
    EXPECT_EQ(roots, 1);
}

TEST_F(RoadFixture, TheEndOfAWatchedMatchTakesTheRootBackToTheMap) {
    start();
    ASSERT_TRUE(stepUntil([&] { return recorder->count("cred") == 1; }));
    EXPECT_NE(world->scenes().activeSceneName(), "Game");
    engine::GameObject* global = engine::GameObject::findByName("Global");
    ASSERT_NE(global, nullptr);
    // The message is sent by name, and the true result shows that a receiver on the object took
    // it. No tap follows, so the move to "Game" can only come from this message.
    EXPECT_TRUE(global->sendMessage("OnGameVideoFinished", std::string()));
    ASSERT_TRUE(stepUntil([&] { return recorder->count("ready") == 1; }, 120));
    EXPECT_EQ(world->scenes().activeSceneName(), "Game");
}

TEST_F(RoadFixture, InAWindowTheSplashThenTheGameScreenAreDrawn) {
    start(true);
    // Makes sure that a window was really opened before any picture is judged.
    ASSERT_FALSE(systems->display().isHeadless());
    ASSERT_TRUE(stepUntil([&] { return recorder->count("cred") == 1; }));
    // One more frame, so that the picture shows the splash as it is after "cred".
    world->step();
    EXPECT_TRUE(systems->display().screenshot((dataDir / "splash.png").string()));
    engine::Input::injectTouchDown(1, {640.0f, 220.0f});
    world->step();
    engine::Input::injectTouchUp(1, {640.0f, 220.0f});
    ASSERT_TRUE(stepUntil([&] { return recorder->count("ready") == 1; }, 120));
    world->step();
    EXPECT_TRUE(systems->display().screenshot((dataDir / "game.png").string()));
    EXPECT_GT(fs::file_size(dataDir / "game.png"), 0u);
    // Both pictures are copied out before TearDown removes the data folder; earlier copies are
    // overwritten.
    if (const char* keep = std::getenv("ROAD_SCREENSHOTS")) {
        fs::copy_file(dataDir / "splash.png", fs::path(keep) / "splash.png",
                      fs::copy_options::overwrite_existing);
        fs::copy_file(dataDir / "game.png", fs::path(keep) / "game.png",
                      fs::copy_options::overwrite_existing);
    }
}

TEST_F(RoadFixture, PauseAndResumeReachTheDeviceStateMachineOnlyAfterInitialize) {
    start();
    // At this point the device state machine does not exist, as the null check below confirms, so
    // both calls must pass without effect.
    world->application().setPaused(true); // before Core::Initialize: dropped
    world->application().setPaused(false);
    EXPECT_EQ(Core::DevFSM, nullptr);
    ASSERT_TRUE(stepUntil([&] { return recorder->count("cred") == 1; }));
    world->application().setPaused(true);
    // No step lies between the pause and this check: the state has to change within the call.
    EXPECT_EQ(Core::DevFSM->NowState(), Tarvo::FSM::DeviceState::GamePaused);
    // The pause saves the player's data on the worker.
    ASSERT_TRUE(player()->waitForSaves());
    EXPECT_TRUE(fs::exists(dataDir / "usr.bin"));
    world->application().setPaused(false);
    EXPECT_EQ(Core::DevFSM->NowState(), Tarvo::FSM::DeviceState::GameResume);
}

} // namespace
} // namespace apptest
