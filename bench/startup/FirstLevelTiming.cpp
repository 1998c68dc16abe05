// Times the first level as the scripted test plays it: the game headless on
// an empty data folder with the first-level touch script, from starting the
// process to the "match result" line (login, the launch advert, the field
// preload, five arrows and the grading). Prints one line per run and the best.
//
//   bench_first_level [runs]      (default 3 runs; goal: under 10 s)

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "TimeToLine.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const std::string script = std::string(GAME_SOURCE_DIR) + "/tests/fixtures/scripts/first_level.touch";
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const fs::path dir =
            fs::temp_directory_path() / ("tarvo-first-level-bench-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        times.push_back(benchrun::timeToLine({ARCHERY_EXE, "--headless", "--data-dir", dir.string(),
                                              "--match-seed", "5", "--touch-script", script},
                                             "match result: level 1"));
        fs::remove_all(dir);
        std::printf("start to \"match result\": %8.1f ms\n", times.back());
        if (times.back() < 0) {
            std::fprintf(stderr, "error: the run failed or never logged its match result\n");
            return 1;
        }
    }
    std::printf("best %.1f ms (goal < 10000)\n", *std::min_element(times.begin(), times.end()));
    return 0;
}
