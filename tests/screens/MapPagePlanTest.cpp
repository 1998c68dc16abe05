/*
 * Checks how challenges are laid out over map pages that take the slot templates in turn. Each
 * test builds a plan from small templates and numbered rows, then compares page sizes, map
 * positions and scroll offsets worked out by hand. Where rows or templates are wrong, a log
 * capture counts the errors as well.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Log.h"
#include "src/screens/MapPagePlan.h"

namespace {

// Template 0 has three slots, template 1 two.
const MapPagePlan::Templates kTemplates = {{{0, 0}, {100, 50}, {200, 100}}, {{10, 10}, {20, 20}}};
// A round height keeps the page readable in a position: y 2100 is page 2 plus a slot at 100.
constexpr float kPage = 1000.0f;

// Keeps the ids in the order given, so a test can pass gaps and swapped rows.
std::vector<MapPagePlan::Row> challenges(std::vector<int> ids) {
    std::vector<MapPagePlan::Row> rows;
    for (int id : ids) {
        auto row = std::make_shared<Tarvo::Protobuf::ProChallengeData>();
        row->ID = id;
        rows.push_back(row);
    }
    return rows;
}

std::vector<MapPagePlan::Row> challenges(int n) {
    std::vector<int> ids;
    for (int i = 1; i <= n; ++i)
        ids.push_back(i);
    // The vector selects the overload above, so this does not call itself.
    return challenges(ids);
}

std::vector<size_t> pageSizes(const MapPagePlan& plan) {
    std::vector<size_t> out;
    for (const auto& p : plan.pages)
        out.push_back(p.ItemsData.size());
    return out;
}

} // namespace

TEST(MapPagePlanTest, NewPlayerGetsWholePagesUpToTenChallenges) {
    engine::log::Capture capture;
    // The capture must already exist here, since the messages checked below are logged during
    // Build.
    const auto plan = MapPagePlan::Build(kTemplates, challenges(25), 0, 0, "UnPack/ChallengeMap");
    ASSERT_TRUE(plan);
    // 2 + 2 + 3 + 2 placed: the fifth page starts below ten and is built whole.
    EXPECT_EQ(pageSizes(*plan), (std::vector<size_t>{2, 2, 3, 2, 3}));
    EXPECT_EQ(plan->pages[0].ItemsData[0].Pos, glm::vec2(100, 50)); // slot 0 stays free
    EXPECT_EQ(plan->pages[0].ItemsData[0].Cfg->ID, 1);
    EXPECT_EQ(plan->pages[1].Bg, 1);
    EXPECT_EQ(plan->pages[4].ItemsData[2].Cfg->ID, 12);
    // Five pages are built, so the next has index 5, and 5 modulo 2 templates gives background 1.
    EXPECT_EQ(plan->nextPageBg(2), 1);
    EXPECT_EQ(plan->marker(kPage), glm::vec2(100, 50));
    EXPECT_FLOAT_EQ(plan->scroll(kPage, 600), 0.0f);
    EXPECT_FALSE(plan->last.placed);
    EXPECT_TRUE(capture.contains("built 5 pages with 12 challenges"));
    EXPECT_EQ(capture.count(engine::log::Level::Error), 0);
}

TEST(MapPagePlanTest, MarksTheLastClearedTheCurrentAndTheCentredChallenge) {
    const auto plan = MapPagePlan::Build(kTemplates, challenges(25), 3, 7, "map");
    ASSERT_TRUE(plan);
    // Pages hold 1-2, 3-4 and 5-7. Challenge 3 is therefore slot 0 of page 1, at 1000 + 10, and
    // challenge 7 is slot 2 of page 2, at 2000 + 100.
    EXPECT_EQ(plan->last.onMap(kPage), glm::vec2(10, 1010));
    EXPECT_EQ(plan->current.onMap(kPage), glm::vec2(20, 1020));
    EXPECT_EQ(plan->centred.onMap(kPage), glm::vec2(200, 2100));
    EXPECT_EQ(plan->marker(kPage), glm::vec2(20, 1020));
    EXPECT_FLOAT_EQ(plan->scroll(kPage, 600), 1020.0f - 600.0f * MapPagePlan::CUR_LEVEL_IN_SCREEN_RATIO);
    // Half the 600 high view is taken off the position: 2100 - 300 = 1800. From the origin that
    // would be -300, and the result stops at 0.
    EXPECT_FLOAT_EQ(plan->centring(kPage, 600), 1800.0f);
    // Not placed: centred on the origin, so no scroll.
    const auto none = MapPagePlan::Build(kTemplates, challenges(25), 3, 99, "map");
    EXPECT_FLOAT_EQ(none->centring(kPage, 600), 0.0f);
}

TEST(MapPagePlanTest, EveryChallengeClearedPutsTheMarkerAboveTheLastPage) {
    const auto plan = MapPagePlan::Build(kTemplates, challenges(5), 5, 0, "map");
    ASSERT_TRUE(plan);
    EXPECT_EQ(pageSizes(*plan), (std::vector<size_t>{2, 2, 1}));
    EXPECT_TRUE(plan->allCleared());
    EXPECT_FALSE(plan->current.placed);
    // No challenge is left to be current, so the marker goes to the top edge of the three pages, 3
    // * 1000.
    EXPECT_EQ(plan->marker(kPage), glm::vec2(0, 3000));
    EXPECT_EQ(plan->last.onMap(kPage), glm::vec2(0, 2000)); // slot 0 of template 0 past the first page
}

TEST(MapPagePlanTest, LayoutsThatCannotPlaceChallengesAreRefused) {
    // No template at all, a single slot that the first page leaves free, and a second template
    // without slots: each has a page that could hold nothing.
    const MapPagePlan::Templates bad[] = {
        {},
        {{{0, 0}}},
        {{{0, 0}, {1, 1}}, {}},
    };
    for (const auto& templates : bad) {
        // A new capture for each layout keeps its error count separate from the others.
        engine::log::Capture capture;
        EXPECT_FALSE(MapPagePlan::Build(templates, challenges(25), 0, 0, "UnPack/ChallengeMap"));
        EXPECT_EQ(capture.count(engine::log::Level::Error), 1);
        EXPECT_TRUE(capture.contains("\"UnPack/ChallengeMap\""));
    }
}

TEST(MapPagePlanTest, RowsOutOfOrderAreNamedOnceAndStillDrawn) {
    engine::log::Capture capture;
    const auto plan = MapPagePlan::Build(kTemplates, challenges({1, 2, 4, 3, 6}), 0, 0, "map");
    ASSERT_TRUE(plan);
    EXPECT_EQ(capture.count(engine::log::Level::Error), 1);
    // Rows are counted from 1 here. The fourth and fifth rows do not match their positions either,
    // but only the first mismatch is logged.
    EXPECT_TRUE(capture.contains("row 3 has ID 4"));
    EXPECT_EQ(pageSizes(*plan), (std::vector<size_t>{2, 2, 1}));
}
