// The shooting screen's interface per frame: its template instantiated
// headless on a 1280 x 720 screen, with a round's bar fill, the wind's fly-in
// and a result pop-up running, a finger on the screen. Measures the UI's
// pointer stage and its drawing into the quad list (the engine stages that
// move the tweens and clips run outside the timing).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "app/Systems.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "src/screens/ArrowCountInfo.h"
#include "src/screens/ScoreInfo.h"
#include "src/screens/UIShootResult.h"
#include "src/screens/UIWind_Indicator.h"

namespace {

void BM_ShootScreenFrame(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("bench-shoot-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::World world;
    app::Systems::Options o;
    o.headless = true;
    o.resourcesDir = GAME_RESOURCES_DIR;
    o.streamingDir = GAME_STREAMING_DIR;
    o.persistentDir = dir.string();
    app::Systems systems(world, o);
    world.time().fixedFrameDelta(1.0 / 60.0);
    auto tpl = systems.assets().resources().load<engine::Template>("UnPack/ShootRoot");
    engine::GameObject& root = tpl->instantiate();
    world.step();
    engine::ui::UiSystem* ui = &systems.ui();
    root.findPath("View/TimeRound")->setActive(false);
    root.findPath("View/ScoreBar")->get<ScoreInfo>()->init(10, 40, 10, 20, 30, 40, 3);
    root.findPath("View/Arrows")->get<ArrowCountInfo>()->Init(0, 12, 2);
    auto* wind = root.findPath("View/Wind")->get<UIWind_Indicator>();
    auto* result = root.findPath("View/Result")->get<UIShootResult>();
    wind->OnInit();
    engine::Input::injectTouchDown(1, {640, 200});
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (frame % 120 == 0) { // a new round every two seconds
            root.findPath("View/ScoreBar")->get<ScoreInfo>()->showCurrentScore(frame / 12);
            wind->showWindUI({-1.5f, 1.0f, 0});
            root.findPath("View/Result")->setActive(true);
            result->showRingNum(10, {});
        }
        engine::Input::injectTouchMove(1, {640.0f + float(frame % 100), 200});
        world.step(); // tweens, clips and routines advance
        state.ResumeTiming();
        ui->pointerStage();
        ui->renderStage();
        benchmark::DoNotOptimize(ui->lastDrawList().size());
        ++frame;
    }
    state.counters["quads"] = double(ui->lastDrawList().size());
    world.shutdown();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ShootScreenFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
