// The game's executable: reads the command line, picks the window or the
// headless backend, opens the first scene and runs the frame loop.

#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/Systems.h"
#include "engine/base/Log.h"
#include "engine/device/Paths.h"
#include "engine/scene/World.h"

namespace {

struct Options {
    bool headless = false;
    long frames = -1; // -1: until the game quits
    std::string dataDir;
    std::string logLevel = "info";
};

constexpr const char* kFirstScene = "Splash";
constexpr double kHeadlessFrameDelta = 1.0 / 60.0;

std::atomic<bool> g_stopRequested{false};

extern "C" void onStopSignal(int) {
    g_stopRequested = true;
}

// Runs the frame loop until the game quits, a stop signal arrives or the
// frame budget is spent; returns the exit code.
int run(const Options& opt) {
    engine::World world;
    app::Systems systems(world);
    engine::Application& app = world.application();
    if (opt.headless) {
        world.time().fixedFrameDelta(kHeadlessFrameDelta);
    } else {
        world.time().targetFrameRate(60);
    }

    // The game registers its scenes here once its code is in; until then the
    // first scene is empty.
    engine::SceneManager& scenes = world.scenes();
    if (!scenes.contains(kFirstScene))
        scenes.add(kFirstScene, [](engine::Scene&) {});
    if (!scenes.load(kFirstScene))
        throw std::runtime_error(std::string("cannot open the scene ") + kFirstScene);

    while (!app.quitRequested()) {
        if (opt.frames >= 0 && world.time().frameCount() >= opt.frames)
            break;
        world.step();
        if (g_stopRequested)
            app.quit(0);
    }
    const int code = app.exitCode();
    world.shutdown();
    engine::log::info("quit after " + std::to_string(world.time().frameCount()) + " frames");
    return code;
}

} // namespace

int main(int argc, char** argv) {
    Options opt;
    CLI::App cli{"A 3D archery game"};
    cli.add_flag("--headless", opt.headless, "No window and no audio device; a fixed frame delta");
    cli.add_option("--frames", opt.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--data-dir", opt.dataDir, "The persistent data folder");
    cli.add_option("--log-level", opt.logLevel, "debug, info, warning, error or off");
    CLI11_PARSE(cli, argc, argv);

    engine::log::Level level{};
    if (!engine::log::parseLevel(opt.logLevel, level)) {
        std::fprintf(stderr, "error: unknown log level '%s'\n", opt.logLevel.c_str());
        return 2;
    }
    engine::log::setLevel(level);

    if (!opt.headless && std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        std::fprintf(stderr, "no display found: running headless\n");
        opt.headless = true;
    }

    // Paths keeps the folder for the whole run: the default one when none is given.
    if (!engine::device::Paths::Configure(opt.dataDir)) {
        std::fprintf(stderr, "error: cannot create the data folder '%s'\n",
                     opt.dataDir.empty() ? engine::device::Paths::DefaultPersistentDataPath().c_str()
                                         : opt.dataDir.c_str());
        return 1;
    }

    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);
    try {
        return run(opt);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
}
