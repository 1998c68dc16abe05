// Times the CPU side of the shooting scene's frames while an arrow flies:
// the game runs headless in this process on a new data folder, the first
// level's touch script logs in, plays challenge 1's five arrows and quits from
// the map, and every frame
// in which the shooter is loosing (the arrow in the air, the camera following
// it) has its world step timed on this thread's CPU clock. Prints the count,
// the mean, the 95th percentile and the worst frame.
//
//   bench_flight_frame      (goal: a mean under 2 ms)

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "app/Systems.h"
#include "app/TouchPlayer.h"
#include "app/TouchScript.h"
#include "engine/base/Log.h"
#include "engine/device/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "src/data/PlayerProxy.h"
#include "src/shooting/Shooter.h"

namespace {

double threadMs() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

bool loosing(engine::World& world) {
    for (engine::GameObject* o : world.allObjects(false))
        if (const Shooter* s = o->get<Shooter>())
            return s->Status() == Shooter::Shoot_Status::Loosing;
    return false;
}

} // namespace

int main() {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("tarvo-flight-bench-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "data");
    fs::copy(GAME_STREAMING_DIR, root / "streaming", fs::copy_options::recursive);
    engine::log::setLevel(engine::log::Level::Warning);
    if (!engine::device::Paths::Configure((root / "data").string(), (root / "streaming").string()))
        return 1;
    Tarvo::Data::PlayerProxy::overrideMatchSeed(5u);

    std::string error;
    auto script = app::TouchScript::load(
        std::string(GAME_SOURCE_DIR) + "/tests/fixtures/scripts/first_level.touch", error);
    if (!script) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
        return 1;
    }
    std::vector<double> frames;
    bool done = false;
    {
        engine::World world;
        app::Systems::Options o;
        o.headless = true;
        o.resourcesDir = GAME_RESOURCES_DIR;
        o.streamingDir = (root / "streaming").string();
        o.persistentDir = (root / "data").string();
        app::Systems systems(world, o);
        world.time().fixedFrameDelta(0.02);
        world.scenes().load("Splash");
        app::TouchPlayer player(std::move(*script), nullptr);
        for (int i = 0; i < 20000 && !done; ++i) {
            const auto status = player.update(world);
            done = status != app::TouchPlayer::Status::Running;
            if (status == app::TouchPlayer::Status::TimedOut)
                std::fprintf(stderr, "error: %s\n", player.error().c_str());
            const bool timed = loosing(world);
            const double start = threadMs();
            world.step();
            if (timed)
                frames.push_back(threadMs() - start);
        }
        world.application().quit(0);
        world.shutdown();
    }
    fs::remove_all(root);
    if (frames.empty()) {
        std::fprintf(stderr, "error: no frame had an arrow in flight\n");
        return 1;
    }
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    const double mean = std::accumulate(frames.begin(), frames.end(), 0.0) / double(frames.size());
    std::printf(
        "%zu frames with an arrow in flight: mean %.3f ms, p95 %.3f ms, worst %.3f ms (goal: mean < 2)\n",
        frames.size(), mean, sorted[sorted.size() * 95 / 100], sorted.back());
    return 0;
}
