/*
 * Makes a page's challenge items once and refills them whenever the page is given data. onCreate
 * clones ItemPrefab into Content, columns times rows of them; ConfigureCellData then matches rows
 * to items by index. capacity tells ChallengeView how many rows to put on a page, so it and
 * onCreate must count the same grid.
 */
#include "src/screens/ChallengePage.h"

#include "engine/base/Log.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "src/data/ProChallengeDataEx.h"
#include "src/screens/ChallengeItem.h"
#include "src/screens/ScrollableAreaController.h"

int ChallengePage::capacity() const {
    const int c = NUMBER_OF_COLUMNS * NUMBER_OF_ROWS;
    if (c >= 1)
        return c;
    engine::log::error("ChallengePage on \"" + gameObject().name() + "\": columns times rows is below 1");
    return 1;
}

void ChallengePage::onCreate() {
    // A non-empty items list means the grid exists already, so a second call adds nothing.
    if (!ItemPrefab || !items.empty() || NUMBER_OF_COLUMNS * NUMBER_OF_ROWS < 1)
        return;
    engine::GameObject& parent = Content ? *Content : gameObject();
    for (int k = 0; k < NUMBER_OF_COLUMNS * NUMBER_OF_ROWS; ++k) {
        engine::GameObject& copy = engine::GameObject::instantiate(ItemPrefab->gameObject(), &parent);
        copy.setActive(true);
        items.emplace_back(copy.get<ChallengeItem>());
    }
}

void ChallengePage::ConfigureCellData() {
    std::vector<Row> rows;
    // The any must hold exactly one of the two vector types; derived rows are copied as base
    // pointers. Other data leaves the page unchanged.
    if (const auto* list = std::any_cast<std::vector<Row>>(&DataObject()))
        rows = *list;
    else if (const auto* ex =
                 std::any_cast<std::vector<std::shared_ptr<Tarvo::Data::ProChallengeDataEx>>>(&DataObject()))
        rows.assign(ex->begin(), ex->end());
    else
        return;
    for (size_t k = 0; k < items.size(); ++k) {
        ChallengeItem* item = items[k].get();
        if (!item)
            continue;
        // With 6 items and 4 rows, items 0 to 3 are filled and shown, and 4 and 5 are hidden.
        if (k < rows.size()) {
            item->ConfigureCellData(rows[k]);
            item->gameObject().setActive(true);
        } else {
            item->gameObject().setActive(false);
        }
        // Refreshed on each fill; without a controller the old callback is removed.
        item->itemworker = controller ? controller->itemworker : nullptr;
    }
}

void ChallengePage::serialize(engine::FieldArchive& ar) {
    ScrollableCell::serialize(ar);
    ar("Bg", Bg)("Content", Content)("ItemPrefab", ItemPrefab);
    ar("NUMBER_OF_COLUMNS", NUMBER_OF_COLUMNS)("NUMBER_OF_ROWS", NUMBER_OF_ROWS);
}
