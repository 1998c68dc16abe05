/*
 * Drives a recycling list controller, and the page view built on it, inside a headless UI world,
 * and checks which rows its small set of cells shows after each move. The fixture makes the canvas
 * and event system once. Each test then calls build() for a list, fills it with numbered rows,
 * moves the content directly or by injected touches, and steps frames so that the controller can
 * react. Cells travel between localCellsPool and cellsInUse, and each fill is logged into one
 * shared vector, so both the final rows and the order of recycling can be compared.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "src/screens/PageView.h"
#include "src/screens/ScrollableAreaController.h"
#include "src/screens/ScrollableCell.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Logs the index of every fill, to see the order rows are recycled in.
class LoggingCell : public ScrollableCell {
public:
    // Points at the fixture's vector and does not own it. It is set on the prefab, and the cells
    // made from that prefab log to the same vector, which gives one ordered history for the whole
    // list. While it is null, nothing is logged.
    std::vector<int>* fills = nullptr;
    void ConfigureCellData() override {
        if (fills)
            fills->push_back(DataIndex());
    }
};

// One list to build. The defaults give a 300x300 view over 300x100 cells: three rows fit, and the
// tests expect a fourth cell as the spare that recycling needs, 300 / 100 + 1 = 4.
struct ListSetup {
    bool horizontal = false;
    glm::vec2 view{300, 300};
    float cellWidth = 300;
    float cellHeight = 100;
    int columns = 1;
    bool reverse = false;
    AdapationType type = AdapationType::Default;
    glm::vec2 offset{0, 0};
};

// A headless 800x600 UI with one scroll view whose content's top-left
// corner starts at the viewport's top-left corner.
class ScrollableListTest : public ::testing::Test {
protected:
    // Input and Screen are static state, so they are set again for each test. The fixed step of
    // 1/60 s makes frame counts mean time: 30 frames are half a second. The closing frame lets the
    // canvas and event system run once before a list is built.
    ScrollableListTest() {
        world.time().fixedFrameDelta(1.0 / 60.0);
        Input::reset();
        Screen::size(800, 600);
        canvasObj = &GameObject::create("Canvas");
        canvasObj->add<Canvas>();
        canvasObj->add<RectTransform>();
        scaler = &canvasObj->add<CanvasScaler>();
        GameObject::create("EventSystem").add<EventSystem>();
        frames(1);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.step();
    }

    // Returns the controller configured but not yet filled; the caller still has to run Init() or
    // InitializeWithData(). The template parameter lets the page view share the same setup. A
    // second call points scroll and content at the newer list, so they refer to the latest build
    // only.
    template <typename Controller = ScrollableAreaController> Controller& build(const ListSetup& s) {
        GameObject& view = GameObject::create("list", canvasObj);
        auto& vr = view.add<RectTransform>();
        vr.sizeDelta(s.view);
        view.add<ui::Image>();
        scroll = &view.add<ScrollRect>();
        scroll->horizontal(s.horizontal);
        scroll->vertical(!s.horizontal);
        GameObject& c = GameObject::create("content", &view);
        content = &c.add<RectTransform>();
        // Anchor and pivot share the top-left corner, so an anchored position of zero is the
        // unscrolled start, and scrolling a vertical list forward raises y.
        content->anchorMin({0, 1});
        content->anchorMax({0, 1});
        content->pivot({0, 1});
        content->sizeDelta(s.view);
        content->anchoredPosition({0, 0});
        scroll->content(content);

        GameObject& cell = GameObject::create("cell", canvasObj);
        auto& cr = cell.add<RectTransform>();
        cr.sizeDelta({s.cellWidth, s.cellHeight});
        // With a top-left pivot a cell's local position is its top-left corner, which is why row 3
        // of 100 px rows is expected at y = -300.
        cr.pivot({0, 1});
        cell.add<ui::Image>();
        auto& lc = cell.add<LoggingCell>();
        lc.fills = &fills;
        // The prefab stays in the scene under the canvas as a template, so it is hidden to keep it
        // from being shown beside the real cells.
        cell.setActive(false);

        auto& ctrl = view.add<Controller>();
        ctrl.cellPrefab.reset(&lc);
        ctrl.canvasRec.reset(rectOf(*canvasObj));
        ctrl.cellWidth = s.cellWidth;
        ctrl.cellHeight = s.cellHeight;
        ctrl.NUMBER_OF_COLUMNS = s.columns;
        ctrl.Reverse = s.reverse;
        ctrl.adapationType = s.type;
        ctrl.cellOffset = s.offset;
        return ctrl;
    }

    // Each row's data is its own index, so a cell's DataObject() can be compared directly with its
    // DataIndex().
    static std::vector<std::any> numbers(int n) {
        std::vector<std::any> out;
        for (int i = 0; i < n; ++i)
            out.emplace_back(i);
        return out;
    }

    // Lists the rows in the order of cellsInUse, front first. A cell that no longer exists appears
    // as -100, which no test expects as an index, so a stale entry makes the comparison fail.
    static std::vector<int> inUse(const ScrollableAreaController& c) {
        std::vector<int> out;
        for (const auto& cell : c.cellsInUse)
            out.push_back(cell ? cell->DataIndex() : -100);
        return out;
    }

    // An equal count before and after scrolling shows that recycling left no additional objects
    // behind.
    size_t objectCount() const { return GameObject::all(true).size(); }

    // Declared before ui, because the UI system is constructed with a reference to this world and
    // members are built in declaration order.
    World world;
    UiSystem ui{world, UiSystem::Options{false}};
    GameObject* canvasObj = nullptr;
    CanvasScaler* scaler = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<int> fills;
};

} // namespace

TEST_F(ScrollableListTest, AdaptationTypesReshapeTheCellModel) {
    // The expected values are those of the controller after Init(), which rewrites its own
    // columns, cell size and offset. In the column cases the total is the lines that fit plus one,
    // times the new column count: (300 / 100 + 1) * 3 = 12.
    struct Case {
        const char* name;
        ListSetup setup;
        glm::vec2 reference;
        int columns;
        float width, height;
        glm::vec2 offset;
        float scale;
        int total;
    };
    const Case cases[] = {
        {"default",
         {false, {300, 300}, 90, 100, 1, false, AdapationType::Default, {5, 5}},
         {800, 600},
         1,
         90,
         100,
         {5, 5},
         1,
         4},
        {"columns, vertical",
         {false, {300, 300}, 90, 100, 1, false, AdapationType::ModifyColumns, {5, 0}},
         {800, 600},
         3,
         100,
         100,
         {10, 0},
         1,
         12},
        {"columns, horizontal reverse",
         {true, {300, 300}, 100, 70, 1, true, AdapationType::ModifyColumns, {0, 5}},
         {800, 600},
         4,
         100,
         75,
         {0, 7.5f},
         1,
         16},
        {"columns, horizontal",
         {true, {300, 300}, 100, 70, 2, false, AdapationType::ModifyColumns, {0, 5}},
         {800, 600},
         4,
         100,
         18.75f,
         {0, 1.875f},
         1,
         16},
        {"scale, wider screen",
         {false, {300, 300}, 30, 25, 1, false, AdapationType::Scale, {0, 0}},
         {400, 600},
         1,
         60,
         50,
         {0, 0},
         2,
         13},
        {"scale, taller screen",
         {false, {300, 300}, 30, 25, 1, false, AdapationType::Scale, {0, 0}},
         {800, 300},
         1,
         30,
         25,
         {0, 0},
         1,
         13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scaler belongs to the shared canvas, so each case sets its own reference. The screen
        // is 800x600: a 400x600 reference gives 800 / 400 = 2, which turns a 30x25 cell into
        // 60x50, while 800x300 leaves the scale at 1.
        scaler->referenceResolution = c.reference;
        auto& ctrl = build(c.setup);
        ctrl.Init();
        EXPECT_EQ(ctrl.NUMBER_OF_COLUMNS, c.columns);
        EXPECT_FLOAT_EQ(ctrl.cellWidth, c.width);
        EXPECT_FLOAT_EQ(ctrl.cellHeight, c.height);
        EXPECT_FLOAT_EQ(ctrl.cellOffset.x, c.offset.x);
        EXPECT_FLOAT_EQ(ctrl.cellOffset.y, c.offset.y);
        EXPECT_FLOAT_EQ(ctrl.adaptationScale, c.scale);
        EXPECT_EQ(ctrl.visibleCellsTotalCount, c.total);
        // Init() only fills the pool; no cell is in use until data arrives.
        EXPECT_EQ(static_cast<int>(ctrl.localCellsPool.size()), c.total);
        // The world outlives the loop pass, so the list is removed before the next case builds
        // another in the same place.
        GameObject::destroyImmediate(&ctrl.gameObject());
    }
}

TEST_F(ScrollableListTest, CellsArePlacedByDirectionAndReverse) {
    // In the vertical cases the index splits into row and column: 3 is row 1, column 1, so x = 5 +
    // 100 and y = -5 - 50. Reverse grows upward instead, giving y = -5 + 50 = 45. Index -2 is row
    // -1 and lands one row above the start.
    struct Case {
        const char* name;
        bool horizontal, reverse;
        int index;
        glm::vec3 expected;
    };
    // Two columns of 100x50 cells, the first one at (5, -5).
    const Case cases[] = {
        {"vertical", false, false, 3, {105, -55, 0}},
        {"vertical", false, false, 2, {5, -55, 0}},
        {"reverse", false, true, 3, {105, 45, 0}},
        {"reverse", false, true, 4, {5, 95, 0}},
        {"horizontal", true, false, 2, {105, -5, 0}},
        {"horizontal", true, false, 3, {105, -55, 0}},
        {"above the first row", false, false, -2, {5, 45, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.index));
        auto& ctrl =
            build({c.horizontal, {300, 300}, 100, 50, 2, c.reverse, AdapationType::Default, {5, -5}});
        ctrl.Init();
        ctrl.InitializeWithData(numbers(10));
        EXPECT_EQ(ctrl.cellPosition(c.index), c.expected);
        GameObject::destroyImmediate(&ctrl.gameObject());
    }
}

TEST_F(ScrollableListTest, FirstCellsAreFilledAndContentSized) {
    auto& ctrl = build({});
    ctrl.Init();
    EXPECT_FALSE(content->gameObject().activeSelf());
    ctrl.InitializeWithData(numbers(20));
    EXPECT_TRUE(content->gameObject().activeSelf());
    EXPECT_EQ(ctrl.GetContentSize(), glm::vec2(300, 2000));
    EXPECT_EQ(inUse(ctrl), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(fills, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(ctrl.localCellsPool.empty());
    EXPECT_EQ(std::any_cast<int>(ctrl.cellsInUse.back()->DataObject()), 3);
    EXPECT_EQ(ctrl.cellsInUse.back()->transform().localPosition(), glm::vec3(0, -300, 0));

    // Filled again: the same cells come back from the pool, the content keeps its start.
    ctrl.setContentLocalPostion(ctrl.getContentLocalPostion() + glm::vec3(0, 40, 0));
    ctrl.Init();
    ctrl.InitializeWithData(numbers(6));
    EXPECT_EQ(ctrl.visibleCellsTotalCount, 4);
    EXPECT_EQ(ctrl.cellsInUse.size() + ctrl.localCellsPool.size(), 4u);
    EXPECT_EQ(ctrl.GetContentSize(), glm::vec2(300, 600));
    // The start is the unscrolled one, not the position moved by 40: the content's top edge lies
    // half the 300 px view above its centre. Row calculations are measured from this value.
    EXPECT_FLOAT_EQ(ctrl.initpostion, 150.0f);

    ctrl.moveNext(true);
    ctrl.moveNext(true);
    ctrl.moveNext(true);
    EXPECT_EQ(ctrl.initialIndex, 2); // six rows, three visible: row 2 is the last start
    ctrl.moveNext(false);
    ctrl.moveNext(false);
    ctrl.moveNext(false);
    EXPECT_EQ(ctrl.initialIndex, 0);
}

TEST_F(ScrollableListTest, ShortListHidesEmptyCellsAboveTheFirstRow) {
    auto& ctrl = build({});
    ctrl.Init();
    ctrl.InitializeWithData(numbers(2));
    std::vector<bool> shown;
    for (const auto& cell : ctrl.cellsInUse)
        shown.push_back(cell->gameObject().activeSelf());
    // Four cells exist for two rows, so the cells for indices 2 and 3 have no data and are hidden.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false}));
    frames(1);
    // The start is two rows minus four cells, so it can go below zero. The spare cells then sit
    // above row 0, the first at y = 200, and remain hidden.
    EXPECT_EQ(ctrl.initialIndex, -2);
    EXPECT_EQ(inUse(ctrl), (std::vector<int>{-2, -1, 0, 1}));
    EXPECT_EQ(ctrl.cellsInUse.front()->transform().localPosition(), glm::vec3(0, 200, 0));
    EXPECT_FALSE(ctrl.cellsInUse.front()->gameObject().activeSelf());
}

TEST_F(ScrollableListTest, AJumpOfSeveralRowsRecyclesRowByRowInOrder) {
    auto& ctrl = build({});
    ctrl.Init();
    ctrl.InitializeWithData(numbers(20));
    frames(1);
    const size_t objects = objectCount();
    fills.clear();
    // 350 px passes three whole rows, so the start goes from 0 to 3. Rows 4, 5 and 6 must be
    // filled one at a time in that order, and the way back must fill 2, 1, 0.
    ctrl.setContentAnchoredPosition(ctrl.getContentAnchoredPosition() + glm::vec3(0, 350, 0));
    // Stops any scrolling still in progress, so that the next frame reflects only the jump.
    scroll->stopMovement();
    frames(1);
    EXPECT_EQ(fills, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(inUse(ctrl), (std::vector<int>{3, 4, 5, 6}));
    fills.clear();
    ctrl.setContentAnchoredPosition(ctrl.getContentAnchoredPosition() - glm::vec3(0, 350, 0));
    frames(1);
    EXPECT_EQ(fills, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(inUse(ctrl), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(objectCount(), objects);
}

TEST_F(ScrollableListTest, ReverseListAdvancesAsTheContentMovesDown) {
    auto& ctrl = build({false, {300, 300}, 300, 100, 1, true, AdapationType::Default, {0, 0}});
    ctrl.Init();
    ctrl.InitializeWithData(numbers(20));
    EXPECT_EQ(ctrl.cellsInUse.back()->transform().localPosition(), glm::vec3(0, 300, 0));
    // A reversed list advances with falling y: 250 px down passes two whole rows, so the start is
    // 2 and the last cell, row 5, is at y = +500.
    ctrl.setContentAnchoredPosition(ctrl.getContentAnchoredPosition() - glm::vec3(0, 250, 0));
    scroll->stopMovement();
    frames(1);
    EXPECT_EQ(ctrl.initialIndex, 2);
    EXPECT_EQ(inUse(ctrl), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(ctrl.cellsInUse.back()->transform().localPosition(), glm::vec3(0, 500, 0));
}

TEST_F(ScrollableListTest, FingerDragRecyclesWithoutMakingObjects) {
    auto& ctrl = build({});
    ctrl.Init();
    ctrl.InitializeWithData(numbers(20));
    frames(1);
    const size_t objects = objectCount();
    // The viewport spans 250..550 on screen (y up); drag upward 260 px, slowly.
    Input::injectTouchDown(1, {400, 300});
    frames(1);
    for (int i = 1; i <= 26; ++i) {
        Input::injectTouchMove(1, {400, 300.0f + 10.0f * static_cast<float>(i)});
        frames(1);
    }
    Input::injectTouchUp(1, {400, 560});
    frames(1);
    scroll->stopMovement();
    frames(1);
    // Part of the finger's path is used up by the drag threshold, so the expected row comes from
    // the distance the content really moved. A move of 250 px, for example, gives row 2.
    const float moved = ctrl.getContentLocalPostion().y - ctrl.initpostion;
    EXPECT_GT(moved, 200.0f);
    const int row = static_cast<int>(moved / 100.0f);
    EXPECT_EQ(ctrl.initialIndex, row);
    EXPECT_EQ(inUse(ctrl), (std::vector<int>{row, row + 1, row + 2, row + 3}));
    EXPECT_EQ(objectCount(), objects);
}

TEST_F(ScrollableListTest, DestroyedCellsAreSkipped) {
    auto& ctrl = build({});
    ctrl.Init();
    // The destroyed cell is still queued at the front of the pool when the data arrives. Its turn
    // uses up index 0, so the surviving three cells show rows 1 to 3.
    GameObject::destroyImmediate(&ctrl.localCellsPool.front()->gameObject());
    ctrl.InitializeWithData(numbers(20));
    EXPECT_EQ(inUse(ctrl), (std::vector<int>{1, 2, 3}));
    ctrl.setContentAnchoredPosition(ctrl.getContentAnchoredPosition() + glm::vec3(0, 250, 0));
    scroll->stopMovement();
    frames(1);
    // Scrolling both ways must neither lose one of the three survivors nor count one twice across
    // the two containers.
    EXPECT_EQ(ctrl.cellsInUse.size() + ctrl.localCellsPool.size(), 3u);
    ctrl.setContentAnchoredPosition(ctrl.getContentAnchoredPosition() - glm::vec3(0, 250, 0));
    frames(1);
    EXPECT_EQ(ctrl.cellsInUse.size() + ctrl.localCellsPool.size(), 3u);
}

TEST_F(ScrollableListTest, BadCellSizesMakeNoCells) {
    // The width lies across the scroll direction here, yet zero and negative values must still be
    // refused. A fresh capture in each pass keeps the error count at one per list, and later data
    // and frames must cope with the empty pool.
    for (float w : {0.0f, -5.0f}) {
        log::Capture capture;
        auto& ctrl = build({false, {300, 300}, w, 100});
        ctrl.Init();
        EXPECT_TRUE(ctrl.localCellsPool.empty());
        EXPECT_TRUE(capture.contains("\"list\""));
        EXPECT_EQ(capture.count(log::Level::Error), 1);
        ctrl.InitializeWithData(numbers(3));
        frames(1);
        EXPECT_TRUE(ctrl.cellsInUse.empty());
        GameObject::destroyImmediate(&ctrl.gameObject());
    }
}

TEST_F(ScrollableListTest, PageViewSnapsToPages) {
    auto& pages = build<PageView>({true, {300, 300}, 300, 300});
    std::vector<int> changes;
    pages.OnPageChanged = [&](int i) { changes.push_back(i); };
    pages.InitializeWithData(numbers(5));
    // Page i of n rests at i / (n - 1) of the scroll range, so five pages are 0.25 apart. Filling
    // again must replace this list rather than extend it.
    EXPECT_EQ(pages.posList, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    pages.InitializeWithData(numbers(5));
    EXPECT_EQ(pages.posList.size(), 5u);
    EXPECT_EQ(pages.cellsInUse.size() + pages.localCellsPool.size(), 2u);

    pages.SetPage(3);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.75f);
    pages.SetPageIndex(3);
    // The two calls together report page 3 once, not twice.
    EXPECT_EQ(changes, (std::vector<int>{3}));
    pages.PageTo(9); // out of range: ignored
    // stopMove is true while no glide is running, so the rejected page has started nothing. After
    // PageTo(1) it must be true again once the glide has arrived.
    EXPECT_TRUE(pages.stopMove);
    pages.PageTo(1);
    frames(30);
    EXPECT_TRUE(pages.stopMove);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.25f, 1e-4);
    EXPECT_EQ(changes, (std::vector<int>{3, 1}));

    pages.InitializeWithData(numbers(1));
    // With one page the divisor n - 1 would be zero; the expected list is the single position 0.
    EXPECT_EQ(pages.posList, (std::vector<float>{0}));
}

TEST_F(ScrollableListTest, ShortPageDragTurnsWhenFractionAndSensitivityReachOne) {
    // A 100 px drag, 90 px past the drag threshold, of five pages: d = 5 * 90 / 1200 = 0.375.
    struct Case {
        float sensitivity;
        int page;
    };
    // The two values lie on either side of the limit: 0.375 + 0.625 = 1 turns to page 1, while
    // 0.375 + 0.6 = 0.975 falls back to page 0.
    for (const Case c : {Case{0.625f, 1}, Case{0.6f, 0}}) {
        SCOPED_TRACE(c.sensitivity);
        auto& pages = build<PageView>({true, {300, 300}, 300, 300});
        pages.sensitivity = c.sensitivity;
        scroll->inertia(false); // a paged layout glides by itself
        pages.InitializeWithData(numbers(5));
        frames(1);
        Input::injectTouchDown(1, {450, 300});
        frames(1);
        for (int i = 1; i <= 10; ++i) {
            // Moving the finger left pulls the content left, toward the next page.
            Input::injectTouchMove(1, {450.0f - 10.0f * static_cast<float>(i), 300});
            frames(1);
        }
        Input::injectTouchUp(1, {350, 300});
        frames(1);
        EXPECT_EQ(pages.currentPageIndex, c.page);
        EXPECT_FALSE(pages.isDrag);
        frames(30);
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), pages.posList[static_cast<size_t>(c.page)],
                    0.02f);
        GameObject::destroyImmediate(&pages.gameObject());
        // The next pass reuses touch id 1, so the input state is cleared before it starts.
        Input::reset();
    }
}
