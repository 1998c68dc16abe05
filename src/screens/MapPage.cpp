/*
 * Fills a recycled page from the cell's data object, pairing data rows with item objects by index.
 * A single pass makes missing items, updates the used ones and hides those left over from a fuller
 * page.
 */
#include "src/screens/MapPage.h"

#include <algorithm>

#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/screens/ChallengeItem.h"
#include "src/screens/ScrollableAreaController.h"

void MapPage::ConfigureCellData() {
    // Without PageData the cell keeps what it showed before.
    const auto* page = std::any_cast<PageData>(&DataObject());
    if (!page)
        return;
    if (Bg)
        Bg->sprite(page->Bg);
    // With 8 items and 5 rows, items 5 to 7 are hidden; with 5 items and 8 rows, three are made.
    const size_t wanted = std::max(items.size(), page->ItemsData.size());
    for (size_t k = 0; k < wanted; ++k) {
        if (k >= items.size()) {
            if (!itemPrefab)
                break;
            engine::GameObject& parent = ItemsRoot ? *ItemsRoot : gameObject();
            engine::GameObject& copy = engine::GameObject::instantiate(itemPrefab->gameObject(), &parent);
            // Each new item goes before its siblings, so the child order of new items runs
            // opposite to `items`.
            if (auto* rt = engine::ui::rectOf(copy))
                rt->setAsFirstSibling();
            // Stored even when the copy has no ChallengeItem, which keeps indexes aligned with the
            // rows; the null check below skips it.
            items.emplace_back(copy.get<ChallengeItem>());
        }
        ChallengeItem* item = items[k].get();
        if (!item)
            continue;
        if (k >= page->ItemsData.size()) {
            item->gameObject().setActive(false);
            continue;
        }
        const ItemData& data = page->ItemsData[k];
        // The item may have been hidden by an earlier, shorter page.
        item->gameObject().setActive(true);
        item->ConfigureCellData(data.Cfg);
        if (auto* rt = engine::ui::rectOf(item->gameObject()))
            rt->anchoredPosition(data.Pos);
        item->itemworker = controller ? controller->itemworker : nullptr;
    }
}

void MapPage::serialize(engine::FieldArchive& ar) {
    ScrollableCell::serialize(ar);
    ar("Bg", Bg)("ItemsRoot", ItemsRoot)("itemPrefab", itemPrefab);
}
