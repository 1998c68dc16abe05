// The game's executable: reads the command line, picks the window or the
// headless backend, opens the first scene and runs the frame loop.

#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <thread>

#include "app/GradeOption.h"
#include "app/ReplayRun.h"
#include "app/SdkSettings.h"
#include "app/Systems.h"
#include "app/TargetsProbe.h"
#include "app/TouchPlayer.h"
#include "app/TouchScript.h"
#include "engine/base/Log.h"
#include "engine/device/Paths.h"
#include "engine/render/Display.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/World.h"
#include "src/core/AsyncTask.h"
#include "src/core/Core.h"
#include "src/data/DataCore.h"
#include "src/data/DataFolder.h"
#include "src/data/PlayerProxy.h"
#include "src/screens/Global.h"
#include "src/targets/ChallengeStart.h"
#include "src/targets/StaticObjectManager.h"

namespace {

struct Options {
    bool headless = false;
    long frames = -1; // -1: until the game quits
    std::string dataDir;
    std::string logLevel = "info";
    std::string screenshot;
    int challenge = 0; // test aid: 0 none, else the challenge started once the tables are read
    bool offline = false;
    std::string sdkSettings;
    std::string grade;     // "": the probe's
    int targetsProbe = -1; // a field row id; -1: no probe
    std::string touchScript;
    std::optional<std::uint32_t> matchSeed;
    std::string replay; // test aid: a recording to replay headless and compare
};

// Exit codes: 1 a start-up failure (or a recording that cannot be replayed),
// 2 a bad touch script or test-option file, 3 an unreadable engine config,
// 4 a scripted wait that timed out, 5 a replay that did not reproduce its recording.
constexpr int kExitScriptTimeout = 4;
constexpr int kExitReplayDiffers = 5;

constexpr const char* kFirstScene = "Splash";
constexpr int kFrameRate = 60;
// One physics step per headless frame: recordings and replays rely on each
// frame taking exactly one step.
constexpr double kHeadlessFrameDelta = engine::Time::defaultFixedStep;

std::atomic<bool> g_stopRequested{false};

extern "C" void onStopSignal(int) {
    g_stopRequested = true;
}

// Why the game stopped early, from its persistent root ("" when it did not).
std::string startupFailure(engine::World& world) {
    engine::GameObject* root = world.findWithTag(Global::kTag);
    Global* global = root ? root->get<Global>() : nullptr;
    return global ? global->failure() : std::string();
}

// An unpaced scripted run reaches its "quit" long before a player could: the
// worker may still be writing the last match's recording, whose level event
// then comes back through the main thread. Runs frames (a few seconds at most)
// until the worker has nothing left, then one more for what it sent back.
void settleBackgroundWork(engine::World& world) {
    auto* worker = TarvoCore::Core::ThreadTask;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (worker && !worker->Idle() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        world.step();
    }
    world.step();
}

bool tablesRead() {
    return TarvoCore::Core::DCore && TarvoCore::Core::DCore->DataReady();
}

// Runs the frame loop until the game quits, a stop signal arrives or the
// frame budget is spent; returns the exit code. A headless run with a frame
// budget runs unpaced on a fixed frame delta (tests and checks want speed and
// the same result every time); one without a budget runs until stopped, so it
// keeps to the target frame rate as a windowed run does.
int run(const Options& opt, std::optional<app::TouchScript> script) {
    engine::World world;
    app::Systems::Options so;
    so.headless = opt.headless;
    so.resourcesDir = GAME_RESOURCES_DIR;
    so.streamingDir = engine::device::Paths::StreamingAssetsPath();
    so.persistentDir = engine::device::Paths::PersistentDataPath();
    app::Systems systems(world, so);
    if (auto grade = app::gradeFromName(opt.grade))
        app::fixGrade(*grade);
    engine::Application& app = world.application();
    // A scripted headless run is unpaced too: its waits count game seconds.
    if (opt.headless && (opt.frames >= 0 || script || !opt.replay.empty())) {
        world.time().fixedFrameDelta(kHeadlessFrameDelta);
    } else {
        world.time().targetFrameRate(kFrameRate);
        // A scripted run in a window keeps its pace for the eye, but each frame
        // advances the game by one frame's time: the script's game-second
        // timings then play the same road however busy the machine is.
        if (script)
            world.time().fixedFrameDelta(1.0 / kFrameRate);
    }

    if (!world.scenes().load(kFirstScene))
        throw std::runtime_error(std::string("cannot open the scene ") + kFirstScene);

    std::optional<app::TouchPlayer> player;
    if (script)
        player.emplace(std::move(*script), opt.headless ? nullptr : &systems.display());
    bool challengePending = opt.challenge != 0;
    std::optional<app::ReplayRun> replay;
    if (!opt.replay.empty())
        replay.emplace(opt.replay);
    while (!app.quitRequested()) {
        if (player) {
            const app::TouchPlayer::Status status = player->update(world);
            if (status == app::TouchPlayer::Status::TimedOut) {
                std::fprintf(stderr, "error: %s\n", player->error().c_str());
                app.quit(kExitScriptTimeout);
                break;
            }
            if (status == app::TouchPlayer::Status::Quit) {
                settleBackgroundWork(world);
                app.quit(0);
                break;
            }
        }
        if (challengePending && tablesRead()) {
            challengePending = false;
            Tarvo::Fields::startChallenge(opt.challenge);
        }
        if (replay) {
            if (const std::optional<int> code = replay->update(world)) {
                app.quit(*code);
                break;
            }
        }
        if (opt.frames >= 0 && world.time().frameCount() >= opt.frames) {
            if (!opt.screenshot.empty() && !systems.display().screenshot(opt.screenshot))
                std::fprintf(stderr, "error: cannot write the screenshot '%s'\n", opt.screenshot.c_str());
            if (replay)
                replay->printReport();
            // The frame budget ends the run the way a player quitting does,
            // so the quit hooks save the player's data.
            app.quit(0);
            break;
        }
        world.step();
        if (opt.targetsProbe >= 0 && app::TargetsProbe::ready()) {
            app.quit(app::TargetsProbe(opt.targetsProbe).run(world));
            break;
        }
        if (g_stopRequested)
            app.quit(0);
    }
    const int code = app.exitCode();
    // These codes said why on their own already.
    const bool explained =
        code == kExitScriptTimeout || code == kExitReplayDiffers || (replay && replay->failed());
    const std::string failure = code != 0 && !explained ? startupFailure(world) : std::string();
    world.shutdown();
    engine::log::info("quit after " + std::to_string(world.time().frameCount()) + " frames");
    if (code != 0 && !explained)
        std::fprintf(stderr, "error: %s\n",
                     failure.empty() ? "the game stopped with an error" : failure.c_str());
    return code;
}

// Takes the data folder for this run; false, with the one-line reason on
// stderr, when another running game holds it or it cannot be locked.
bool holdDataFolder(Tarvo::Data::DataFolder& folder) {
    switch (folder.open()) {
    case Tarvo::Data::DataFolder::Opening::Opened:
        return true;
    case Tarvo::Data::DataFolder::Opening::InUse:
        std::fprintf(stderr, "error: the data folder '%s' is in use by another running game\n",
                     folder.root().c_str());
        return false;
    case Tarvo::Data::DataFolder::Opening::Failed:
        std::fprintf(stderr, "error: cannot lock the data folder: %s\n", folder.error().c_str());
        return false;
    }
    return false;
}

// The first line of a headless run: why it is headless and, when it runs
// until stopped, how to stop it.
void announceHeadless(const Options& opt, bool noDisplay) {
    if (opt.headless && opt.frames < 0 && opt.replay.empty())
        std::fprintf(stderr,
                     "%srunning headless until stopped: press Ctrl+C to quit (the game saves first)\n",
                     noDisplay ? "no display found: " : "");
    else if (noDisplay)
        std::fprintf(stderr, "no display found: running headless\n");
}

} // namespace

int main(int argc, char** argv) {
    Options opt;
    CLI::App cli{"A 3D archery game"};
    cli.add_flag("--headless", opt.headless,
                 "No window and no audio device; with --frames, unpaced on a fixed frame delta");
    cli.add_option("--frames", opt.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--data-dir", opt.dataDir, "The persistent data folder");
    cli.add_option("--log-level", opt.logLevel, "debug, info, warning, error or off");
    cli.add_option("--screenshot", opt.screenshot,
                   "Write the screen to this PNG file when --frames ends the run");
    cli.add_option("--challenge", opt.challenge,
                   "Test aid: once the tables are read, start challenge N as a pick on the map does")
        ->check(CLI::PositiveNumber);
    cli.add_flag("--offline", opt.offline, "Test aid: no network, no advert page or video ready");
    cli.add_option("--grade", opt.grade,
                   "Test aid: the device grade in place of the probe's (low, middle, high)")
        ->check(CLI::IsMember({"low", "middle", "high"}));
    cli.add_option("--sdk-settings", opt.sdkSettings,
                   "Test aid: the publisher SDK stand-in's settings (JSON)");
    cli.add_option(
           "--targets-probe", opt.targetsProbe,
           "Test aid: once the tables are read, build the targets of field row FIELD, log them and exit")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--touch-script", opt.touchScript,
                   "Test aid: play the touches of this script (one command a line; see the README)");
    cli.add_option("--match-seed", opt.matchSeed,
                   "Test aid: the seed every match start of the run uses in place of a drawn one");
    cli.add_option("--replay", opt.replay,
                   "Test aid: replay this recording as a watched match and say whether it reproduced it");
    CLI11_PARSE(cli, argc, argv);

    engine::log::Level level{};
    if (!engine::log::parseLevel(opt.logLevel, level)) {
        std::fprintf(stderr, "error: unknown log level '%s'\n", opt.logLevel.c_str());
        return 2;
    }
    engine::log::setLevel(level);
    // Refused before the data folder is made or touched (the importer names the file).
    if (!opt.replay.empty() && !app::ReplayRun::readable(opt.replay))
        return 1;
    // From here on Ctrl+C and a termination request quit through the save road.
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);

    // The build tree's package folder, unless the environment names another.
    const std::string streaming = std::getenv("GAME_STREAMING_ASSETS") ? std::string() : GAME_STREAMING_DIR;
    // Paths keeps the folders for the whole run: the default data folder when none is given.
    if (!engine::device::Paths::Configure(opt.dataDir, streaming)) {
        std::fprintf(stderr, "error: cannot create the data folder '%s'\n",
                     opt.dataDir.empty() ? engine::device::Paths::DefaultPersistentDataPath().c_str()
                                         : opt.dataDir.c_str());
        return 1;
    }
    // One running game per data folder, decided before anything in it is read.
    Tarvo::Data::DataFolder dataFolder(engine::device::Paths::PersistentDataPath());
    if (!holdDataFolder(dataFolder))
        return 1;

    const bool noDisplay = !opt.headless && !engine::Display::windowSystemAvailable();
    opt.headless = opt.headless || noDisplay;
    announceHeadless(opt, noDisplay);

    engine::device::PublisherSdkStub::Settings sdk;
    if (!opt.sdkSettings.empty()) {
        if (auto error = app::readSdkSettings(opt.sdkSettings, sdk)) {
            std::fprintf(stderr, "error: %s\n", error->c_str());
            return 2;
        }
    }
    app::applySdkSettings(std::move(sdk), opt.offline);

    std::optional<app::TouchScript> script;
    if (!opt.touchScript.empty()) {
        std::string error;
        script = app::TouchScript::load(opt.touchScript, error);
        if (!script) {
            std::fprintf(stderr, "error: %s\n", error.c_str());
            return 2;
        }
    }
    Tarvo::Data::PlayerProxy::overrideMatchSeed(opt.matchSeed);
    // Headless matches and their replays make the same cosmetic draws.
    Tarvo::Fields::StaticObjectManager::SeedCosmeticDraws = opt.headless;

    try {
        return run(opt, std::move(script));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
}
