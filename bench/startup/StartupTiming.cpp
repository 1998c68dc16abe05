// Times the start-up road as a player meets it: runs the game headless and
// measures the wall time from starting the process to the log line that
// says the login button takes presses (every table read, "cred" handled, the
// quit dialog and the loading overlay created). The first run uses an
// empty data folder (both archives installed), the later ones the same folder
// (nothing to copy). Prints one line per run and the best of each kind.
//
//   bench_startup [runs]      (default 5 warm runs)

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "TimeToLine.h"

namespace {

namespace fs = std::filesystem;

// Milliseconds from starting the game to its login-ready line, or a negative
// number when it never came.
double timeToCred(const fs::path& dataDir) {
    return benchrun::timeToLine({ARCHERY_EXE, "--headless", "--data-dir", dataDir.string()},
                                "SplashMediator: login ready");
}

} // namespace

int main(int argc, char** argv) {
    const int warmRuns = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::vector<double> cold, warm;
    for (int round = 0; round < 3; ++round) {
        const fs::path dir =
            fs::temp_directory_path() / ("tarvo-startup-bench-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        cold.push_back(timeToCred(dir));
        std::printf("cold start to login: %8.1f ms\n", cold.back());
        for (int i = 0; i < warmRuns && round == 0; ++i) {
            warm.push_back(timeToCred(dir));
            std::printf("warm start to login: %8.1f ms\n", warm.back());
        }
        fs::remove_all(dir);
    }
    auto best = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };
    if (std::any_of(cold.begin(), cold.end(), [](double v) { return v < 0; }) ||
        std::any_of(warm.begin(), warm.end(), [](double v) { return v < 0; })) {
        std::fprintf(stderr, "\nerror: a run failed or never made the login ready\n");
        return 1;
    }
    std::printf("best cold %.1f ms (goal < 1000), best warm %.1f ms (goal < 300)\n", best(cold), best(warm));
    return 0;
}
