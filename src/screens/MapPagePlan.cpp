/*
 * Deals the challenges out to pages in row order and notes three marks on the way, from which the
 * marker and scroll offsets are later computed. Build rejects an unusable layout first, but a
 * wrong ID order is only logged: placement and the last and current marks go by row index, and
 * just the centred mark compares IDs.
 */
#include "src/screens/MapPagePlan.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace {

// Build's loop relies on this to end: each page must place at least one challenge, and the first
// page gives up a slot, so it needs two.
bool layoutPlacesChallenges(const MapPagePlan::Templates& itemsPos, const std::string& layoutName) {
    std::string fault;
    if (itemsPos.empty())
        fault = "has no page template";
    else if (itemsPos.front().size() < 2)
        fault = "needs at least two slots on its first page template";
    else if (std::any_of(itemsPos.begin(), itemsPos.end(), [](const auto& t) { return t.empty(); }))
        fault = "has a page template without slots";
    if (fault.empty())
        return true;
    engine::log::error("MapView: the map layout \"" + layoutName + "\" " + fault);
    return false;
}

// The map takes challenge i to have ID i + 1; the first row that does not is named once.
void checkOrder(const std::vector<MapPagePlan::Row>& challenges) {
    for (size_t i = 0; i < challenges.size(); ++i) {
        // A missing row reads as ID 0, which never matches because expected IDs start at 1.
        const int id = challenges[i] ? challenges[i]->ID : 0;
        if (id != static_cast<int>(i) + 1) {
            engine::log::error("MapView: challenge row " + std::to_string(i + 1) + " has ID " +
                               std::to_string(id) + ", expected " + std::to_string(i + 1));
            return;
        }
    }
}

} // namespace

std::optional<MapPagePlan> MapPagePlan::Build(const Templates& itemsPos, const std::vector<Row>& challenges,
                                              int maxlevel, int curLevel, const std::string& layoutName) {
    if (!layoutPlacesChallenges(itemsPos, layoutName))
        return std::nullopt;
    checkOrder(challenges);
    MapPagePlan plan;
    plan.maxlevel = maxlevel;
    plan.count = static_cast<int>(challenges.size());
    int b = 0;
    for (size_t t = 0; b < plan.count; t = (t + 1) % itemsPos.size()) {
        // Tested only between pages, so a started page is filled. With maxlevel 7, six slots per
        // template and enough challenges, b runs 0, 5, 11, 17 and stops at three pages.
        if (b >= maxlevel + SHOW_MORE_COUNT)
            break;
        const auto& slots = itemsPos[t];
        PageData page;
        page.Bg = static_cast<int>(t);
        const int n = plan.built();
        size_t s = 0;
        int i = b;
        for (; s < slots.size() && i < plan.count; ++i) {
            // Moves challenge 0 to slot 1; the layout check guarantees that this slot exists.
            if (i == 0)
                s += StartItemIdxOffset;
            const Mark mark{slots[s], n, true};
            page.ItemsData.push_back({slots[s], challenges[static_cast<size_t>(i)]});
            // Index i is zero-based: with maxlevel 7, `last` is row index 6 and `current` index 7.
            // With maxlevel 0 `last` stays unplaced, and with every challenge cleared `current`
            // does.
            if (i + 1 == maxlevel)
                plan.last = mark;
            if (i == maxlevel)
                plan.current = mark;
            const Row& row = challenges[static_cast<size_t>(i)];
            // Matched by ID rather than index; if an ID occurs twice, the later placed row wins.
            if (row && row->ID == curLevel)
                plan.centred = mark;
            ++s;
        }
        plan.pages.push_back(std::move(page));
        // The next page starts with the first challenge that did not fit here.
        b = i;
    }
    engine::log::info("MapView: built " + std::to_string(plan.built()) + " pages with " + std::to_string(b) +
                      " challenges");
    return plan;
}

glm::vec2 MapPagePlan::marker(float pageHeight) const {
    // When all are cleared, `current` was never placed, so the default mark supplies x 0 and y 0.
    // With three built pages of height 1000 the marker stands at (0, 3000).
    Mark m = current.placed ? current : Mark{};
    if (allCleared())
        m.page = built();
    return m.onMap(pageHeight);
}

float MapPagePlan::scroll(float pageHeight, float screenHeight) const {
    // On a screen 900 high, a marker at y 1300 scrolls by about 1000; one at 200 would give a
    // negative offset and is held at 0.
    return std::max(marker(pageHeight).y - screenHeight * CUR_LEVEL_IN_SCREEN_RATIO, 0.0f);
}

float MapPagePlan::centring(float pageHeight, float screenHeight) const {
    // If no placed row had the wanted ID, the mark is the origin of page 0 and the result is 0.
    return std::max(centred.onMap(pageHeight).y - screenHeight * 0.5f, 0.0f);
}
