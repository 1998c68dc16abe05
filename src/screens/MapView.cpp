#include "src/screens/MapView.h"

#include <algorithm>
#include <string>

#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/data/PlayerProxy.h"
#include "src/screens/DialogSupport.h"
#include "src/screens/EnterView.h"
#include "src/shooting/PlayerInfo.h"

void MapView::showChallenge(const std::vector<Row>& list, Worker worker) {
    worker_ = std::move(worker);
    for (const auto& item : items_)
        if (item)
            engine::GameObject::destroy(item.get());
    items_.clear();
    if (!Content || !itemPrefab)
        return;
    itemPrefab->setActive(false);
    const auto* player = Screens::Player();
    const int shown = (player ? player->maxlevel() : 0) + SHOW_MORE_COUNT;
    constexpr int kColumns = 5;
    for (const Row& row : list) {
        if (!row || static_cast<int>(items_.size()) >= shown)
            break;
        engine::GameObject& item = engine::GameObject::instantiate(*itemPrefab, Content.get());
        item.name("Level" + std::to_string(row->ID));
        item.setActive(true);
        const int i = static_cast<int>(items_.size());
        if (auto* rt = item.get<engine::ui::RectTransform>())
            rt->anchoredPosition({(i % kColumns - 2) * 180.0f, 120.0f - (i / kColumns) * 140.0f});
        if (auto* text = item.findInChildren<engine::ui::Text>())
            text->text(std::to_string(row->ID));
        if (auto* button = item.get<engine::ui::Button>())
            button->onClick.add([this, row] { OnClick(row); });
        items_.emplace_back(&item);
    }
}

void MapView::OnClick(const Row& row) {
    if (!row)
        return;
    if (row->ID == 1) {
        // No dialog, so no gift: the last match's extra arrows go.
        PlayerInfo::rewardArrowCnt = 0;
        if (worker_)
            worker_(row);
        return;
    }
    EnterView::Show(row, worker_, {});
}

void MapView::serialize(engine::FieldArchive& ar) {
    ar("Content", Content)("itemPrefab", itemPrefab);
}
