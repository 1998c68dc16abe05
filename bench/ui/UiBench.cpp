// The UI's share of a frame: a level-map-like screen of 40 rows of cells
// (an image, a button and a label each) in a scroll view, plus a dozen
// fixed widgets. Measures the pointer stage (layout, event system, scroll
// step) and the drawing into one quad list, with a finger dragging.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

// Makes a named child of the parent with a position and size. The reference belongs to the new
// object, so callers can go on to add widgets through gameObject().
ui::RectTransform& rect(const std::string& name, GameObject& parent, glm::vec2 at, glm::vec2 size) {
    GameObject& o = GameObject::create(name, &parent);
    auto& rt = o.add<ui::RectTransform>();
    rt.sizeDelta(size);
    rt.anchoredPosition(at);
    return rt;
}

void buildScreen() {
    GameObject& root = GameObject::create("Canvas");
    root.add<ui::Canvas>();
    GameObject::create("EventSystem").add<ui::EventSystem>();
    GameObject& view = rect("view", root, {0, 0}, {720, 1000}).gameObject();
    view.add<ui::Image>();
    auto& scroll = view.add<ui::ScrollRect>();
    scroll.horizontal(false);
    // The content is 40 x 120 = 4800 high in a view of 1000, so most rows lie outside the view at
    // any moment.
    auto& content = rect("content", view, {0, 0}, {720, 40 * 120});
    scroll.content(&content);
    // Rows go down by 120 from 2400, so row 39 is at -2280. Cells are 110 high, which leaves a gap
    // of 10.
    for (int row = 0; row < 40; ++row) {
        GameObject& cell = rect("cell" + std::to_string(row), content.gameObject(),
                                {0, 2400.0f - 120.0f * static_cast<float>(row)}, {700, 110})
                               .gameObject();
        cell.add<ui::Image>();
        GameObject& btn = rect("btn", cell, {250, 0}, {150, 80}).gameObject();
        btn.add<ui::Image>();
        btn.add<ui::Button>();
        rect("label", cell, {-100, 0}, {400, 60})
            .gameObject()
            .add<ui::Text>()
            .text("Level " + std::to_string(row + 1));
    }
    // These hang on the canvas and not on the content, so they stay put while the list scrolls.
    for (int i = 0; i < 12; ++i)
        rect("hud" + std::to_string(i), root, {-300.0f + 50.0f * static_cast<float>(i), 600}, {40, 40})
            .gameObject()
            .add<ui::Image>();
}

void BM_UiFrame(benchmark::State& state) {
    World world;
    world.time().fixedFrameDelta(1.0 / 60.0);
    Screen::size(720, 1280);
    Input::reset();
    ui::UiSystem ui(world, ui::UiSystem::Options{false});
    buildScreen();
    world.step();
    float y = 400.0f;
    // The finger goes down once and is never lifted. The step after it lets the press be handled
    // before timing, so each iteration continues a drag already under way.
    Input::injectTouchDown(1, {360, y});
    world.step();
    const int part = static_cast<int>(state.range(0)); // 0 both, 1 pointer stage, 2 drawing
    for (auto _ : state) {
        // The finger climbs 5 a frame from 400 to 905, then jumps back to 400, so it keeps moving
        // for any number of iterations.
        y = y > 900.0f ? 400.0f : y + 5.0f;
        Input::injectTouchMove(1, {360, y});
        // With argument 2 the moves are still injected, but the loop does not run this stage, so
        // the drawing is measured by itself.
        if (part != 2)
            ui.pointerStage();
        if (part != 1)
            ui.renderStage();
        // Reading the list's size keeps the result in use. With argument 1 the loop draws nothing,
        // so this is the list from before it.
        benchmark::DoNotOptimize(ui.lastDrawList().size());
    }
    state.counters["quads"] = static_cast<double>(ui.lastDrawList().size());
}
BENCHMARK(BM_UiFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
