// The level map per frame: 300 challenges, every page built (the highest
// cleared is 290), flung from the bottom to the top and back at a steady
// 6000 units a second. Each timed frame is the scroll view's step, the page
// recycling and the cloud band's update; the mean and the worst frame are
// reported as counters (milliseconds).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "app/Systems.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "src/core/Core.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/screens/MapView.h"
#include "src/screens/ScrollableAreaController.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// In units a second: at 60 frames a second the map moves 100 units a frame.
constexpr float kSpeed = 6000.0f;

// Runs the real map screen with headless systems and the game's own resources. Position and speed
// are forced every frame, so each run covers the same path whatever the scroll view's own movement
// would do.
void BM_MapFling(benchmark::State& state) {
    // The process ID in the folder name keeps the saved data of two runs at the same time apart.
    const auto dir = std::filesystem::temp_directory_path() / ("bench-map-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::World world;
    app::Systems::Options o;
    o.headless = true;
    o.resourcesDir = GAME_RESOURCES_DIR;
    o.streamingDir = GAME_STREAMING_DIR;
    o.persistentDir = dir.string();
    app::Systems systems(world, o);
    world.time().fixedFrameDelta(kFrame);
    TarvoCore::Core::defaultRun();
    Tarvo::Data::PlayerProxy::Install();
    Tarvo::Data::DataCore::plugs().userUuid = [] { return std::string("bench"); };
    Tarvo::Data::DataCore::Instance()->ReadLocalFile();
    TarvoCore::Core::DCore = Tarvo::Data::DataCore::Instance();
    // Set before the map is shown, so the map already finds 290 levels cleared when it builds its
    // pages.
    TarvoCore::Core::DCore->getNetworkProxy<Tarvo::Data::PlayerProxy>()->maxlevel(290);

    engine::GameObject& canvas = engine::GameObject::create("Canvas");
    canvas.add<engine::ui::Canvas>();
    canvas.add<engine::ui::RectTransform>();
    auto tpl = systems.assets().resources().load<engine::Template>("UnPack/ChallengeMap");
    engine::GameObject& root = tpl->instantiate(&canvas);
    auto* map = root.get<MapView>();
    std::vector<MapView::Row> rows;
    for (int i = 1; i <= 300; ++i) {
        rows.push_back(std::make_shared<Tarvo::Protobuf::ProChallengeData>());
        rows.back()->ID = i;
    }
    map->showChallenge(rows, {});
    world.step();
    ScrollableAreaController* scroller = map->scroller.get();
    engine::ui::ScrollRect* scroll = scroller->rect;
    // Scrolling up moves the content down, so the far end is negative: content 10000 high on a
    // 1280 screen would give -8720. Zero is the bottom.
    const float top = -(map->contentHeight - map->screenHeight());
    float y = 0.0f, direction = -1.0f, worst = 0.0f, total = 0.0f;
    int frames = 0;
    for (auto _ : state) {
        y += direction * kSpeed * kFrame;
        // At either end the position is held at the limit and the direction turns, so the next
        // frame heads back and never leaves the range.
        if (y <= top || y >= 0.0f) {
            y = std::clamp(y, top, 0.0f);
            direction = -direction;
        }
        scroller->setContentAnchoredPosition({0.0f, y, 0.0f});
        // Given anew each frame so that slowing down in the scroll view can't build up. At an end
        // it already has the turned direction.
        scroll->velocity({0.0f, direction * kSpeed});
        // The clock starts after the position is set, so the two counters leave that call out,
        // while the benchmark's own time includes it.
        const auto t0 = std::chrono::steady_clock::now();
        scroll->step(kFrame);
        scroller->onUpdate();
        map->onUpdate();
        const float ms =
            std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - t0).count();
        worst = std::max(worst, ms);
        total += ms;
        ++frames;
    }
    // Guards the division when no frame has run.
    state.counters["mean_ms"] = frames ? total / float(frames) : 0.0f;
    state.counters["worst_ms"] = worst;
    world.shutdown();
    // With an error code a failed removal is ignored instead of throwing.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
// The count is fixed so that the worst frame is always picked from the same 2000 frames, 200,000
// units of travel.
BENCHMARK(BM_MapFling)->Iterations(2000);

} // namespace

BENCHMARK_MAIN();
