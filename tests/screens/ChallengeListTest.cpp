/*
 * Tests how a challenge list is cut into pages and how its buttons move between them. The subclass
 * opens the headless world and build() lays out the whole list in code, so page sizes can be
 * chosen per test. showChallenge then hands rows and a pick callback to the view, which passes
 * them down through the page view and its recycled pages to the items. A frame is stepped after it
 * before the cells are inspected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BetweenFixture.h"
#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "src/data/ProChallengeDataEx.h"
#include "src/screens/ChallengeItem.h"
#include "src/screens/ChallengePage.h"
#include "src/screens/ChallengeView.h"
#include "src/screens/PageView.h"

namespace screentest {
namespace {

using engine::GameObject;
using Row = ChallengeView::Row;

// A paged challenge list laid out in code: pages of columns x rows items in a
// horizontal page view 600 wide, with left and right buttons.
class ChallengeList : public BetweenFixture {
protected:
    // The base SetUp goes first because open() stores its files in the folder created there.
    void SetUp() override {
        BetweenFixture::SetUp();
        ASSERT_TRUE(open());
    }
    // Makes a canvas holding the list, with a scrolling "pages" area and its content inside. The
    // "page" object and its item are patterns to be copied. The view's scrollMgr is not set here,
    // and the tests read it after showChallenge.
    ChallengeView& build(int columns, int rows) {
        GameObject& canvas = GameObject::create("Canvas");
        canvas.add<engine::ui::Canvas>();
        canvas.add<engine::ui::RectTransform>();
        GameObject& root = GameObject::create("list", &canvas);
        root.add<engine::ui::RectTransform>().sizeDelta({600, 400});
        auto& view = root.add<ChallengeView>();
        GameObject& pages = GameObject::create("pages", &root);
        pages.add<engine::ui::RectTransform>().sizeDelta({600, 400});
        pages.add<engine::ui::Image>();
        auto& scroll = pages.add<engine::ui::ScrollRect>();
        scroll.horizontal(true);
        scroll.vertical(false);
        GameObject& content = GameObject::create("content", &pages);
        auto& crt = content.add<engine::ui::RectTransform>();
        // Anchors and pivot all sit at the top left, so the content keeps that corner fixed as its
        // width changes.
        crt.anchorMin({0, 1});
        crt.anchorMax({0, 1});
        crt.pivot({0, 1});
        crt.sizeDelta({600, 400});
        scroll.content(&crt);
        GameObject& cell = GameObject::create("page", &root);
        cell.add<engine::ui::RectTransform>().sizeDelta({600, 400});
        auto& page = cell.add<ChallengePage>();
        page.NUMBER_OF_COLUMNS = columns;
        page.NUMBER_OF_ROWS = rows;
        GameObject& item = GameObject::create("item", &cell);
        item.add<engine::ui::RectTransform>();
        page.ItemPrefab.reset(&item.add<ChallengeItem>());
        // The pattern is switched off so that it doesn't show as an extra page beside its copies.
        cell.setActive(false);
        auto& pv = pages.add<PageView>();
        pv.cellPrefab.reset(&page);
        // Same as the viewport's width of 600, so moving by one cell moves by exactly one page.
        pv.cellWidth = 600;
        pv.cellHeight = 400;
        for (const char* name : {"right", "left"}) {
            GameObject& b = GameObject::create(name, &root);
            b.add<engine::ui::RectTransform>();
            (std::string(name) == "right" ? view.BtnRight : view.BtnLeft).reset(&b.add<engine::ui::Button>());
        }
        // Gives the new components a frame before a test calls the view.
        steps(1);
        return view;
    }
    static std::vector<Row> rows(int n) {
        std::vector<Row> out;
        for (int i = 1; i <= n; ++i) {
            auto row = std::make_shared<Tarvo::Data::ProChallengeDataEx>();
            row->ID = i;
            out.push_back(row);
        }
        return out;
    }
    // Cells are recycled, so a cell's place in cellsInUse says nothing about its page; DataIndex
    // does. Null means that no cell holds the page at the moment. The pointer does not own the
    // cell.
    static ScrollableCell* page(const PageView& pv, int index) {
        for (const auto& cell : pv.cellsInUse)
            if (cell && cell->DataIndex() == index)
                return cell.get();
        return nullptr;
    }
    // A page that is not full keeps its spare items switched off, so those are left out. An active
    // item must have its row, since the ID is read without a check.
    static std::vector<int> shown(const ChallengePage& page) {
        std::vector<int> ids;
        for (const auto& it : page.items)
            if (it->gameObject().activeSelf())
                ids.push_back(it->challengeCfg->ID);
        return ids;
    }
};

TEST_F(ChallengeList, RowsAreCutIntoPagesAndTheListOpensOnTheCurrentChallengesPage) {
    ChallengeView& view = build(2, 2);
    // With 4 cleared, 5 is the current challenge, and at 2 x 2 items a page it opens the second
    // page.
    player->maxlevel(4);
    std::vector<int> picked;
    view.showChallenge(rows(9), [&](const Row& r) { picked.push_back(r->ID); });
    steps(1);
    PageView& pv = *view.scrollMgr;
    EXPECT_EQ(pv.allCellsData.size(), 3u); // 4 + 4 + 1
    EXPECT_EQ(pv.currentPageIndex, 1);     // floor((4 + 1) / 4)
    // On page 1 the two recycled pages hold pages 1 and 2.
    EXPECT_EQ(pv.cellsInUse.size(), 2u);
    const auto* first = dynamic_cast<ChallengePage*>(page(pv, 1));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->items.size(), 4u);
    EXPECT_EQ(shown(*first), (std::vector<int>{5, 6, 7, 8}));
    EXPECT_EQ(shown(*dynamic_cast<ChallengePage*>(page(pv, 2))), (std::vector<int>{9}));
    ChallengeItem& five = *first->items[0];
    ASSERT_TRUE(five.itemworker); // the list's worker
    // Calls the worker directly, which proves that the callback given to showChallenge has reached
    // the item.
    five.itemworker(five.challengeCfg);
    EXPECT_EQ(picked, std::vector<int>{5});

    // Raising the event skips the input path, so neither the layout of the buttons nor a tap
    // matters here.
    view.BtnRight->onClick.raise();
    EXPECT_EQ(pv.currentPageIndex, 2);
    view.BtnRight->onClick.raise(); // past the last page: ignored
    EXPECT_EQ(pv.currentPageIndex, 2);
    view.goToPrev();
    view.goToPrev();
    EXPECT_EQ(pv.currentPageIndex, 0);

    // An empty list still makes one (empty) page.
    view.showChallenge({}, {});
    steps(1);
    // The page from no rows has its cell, but the items on it are inactive.
    EXPECT_EQ(pv.allCellsData.size(), 1u);
    ASSERT_NE(page(pv, 0), nullptr);
    EXPECT_TRUE(shown(*dynamic_cast<ChallengePage*>(page(pv, 0))).empty());
}

TEST_F(ChallengeList, APageWithoutColumnsOrRowsCountsAsOneAndSaysSo) {
    std::vector<std::string> errors;
    // The sink is shared by the whole program and captures a local vector, so it has to be reset
    // before this test returns.
    engine::log::setSink([&](engine::log::Level l, std::string_view s) {
        if (l == engine::log::Level::Error)
            errors.emplace_back(s);
    });
    // 0 x 3 gives a page size of 0, which is counted as 1, so three rows make three pages.
    ChallengeView& view = build(0, 3);
    view.showChallenge(rows(3), {});
    steps(1);
    // Done before the checks, because a failing ASSERT would return early and leave the sink
    // pointing at a dead vector.
    engine::log::setSink({});
    EXPECT_EQ(view.scrollMgr->allCellsData.size(), 3u);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("page"), std::string::npos);
    // The count of one serves for cutting the rows; the page itself still has no columns and so
    // creates no items.
    EXPECT_TRUE(dynamic_cast<ChallengePage*>(view.scrollMgr->cellsInUse.front().get())->items.empty());
}

} // namespace
} // namespace screentest
