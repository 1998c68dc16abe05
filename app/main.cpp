// The game's executable: reads the command line, picks the window or the
// headless backend and runs the frame loop.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"

namespace {

struct Options {
    bool headless = false;
    long frames = -1;  // -1: until the game quits
    std::string dataDir;
    std::string logLevel = "info";
};

}  // namespace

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

    for (long frame = 0; opt.frames < 0 || frame < opt.frames; ++frame) {
        if (opt.frames < 0) break;  // nothing to run yet without a frame budget
    }
    engine::log::info("quit");
    return 0;
}
