#pragma once
// One illustrated page of the level map, a recycled cell of the map's
// scroll list: its background and the challenge items on their slots.
// Items are made on demand and never removed; surplus ones are hidden.

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "src/screens/MapPagePlan.h"
#include "src/screens/ScrollableCell.h"

namespace engine::ui {
class Image;
class Sprite;
} // namespace engine::ui

class ChallengeItem;

class MapPage : public ScrollableCell {
public:
    using ItemData = MapPagePlan::ItemData;
    struct PageData {
        std::shared_ptr<engine::ui::Sprite> Bg;
        std::vector<ItemData> ItemsData;
    };

    engine::Ref<engine::ui::Image> Bg;
    engine::Ref<engine::GameObject> ItemsRoot;
    engine::Ref<ChallengeItem> itemPrefab;
    std::vector<engine::Ref<ChallengeItem>> items;

    void ConfigureCellData() override;
    void serialize(engine::FieldArchive& ar) override;
};
