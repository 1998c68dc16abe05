#pragma once
// The level map: illustrated pages stacked bottom to top in one vertical
// scroll view (recycled MapPage cells), the challenges on their slots, a
// marker on the current challenge resting a third up the screen, and the
// cloud band above the map's top. After a match it moves the marker to the
// newly reached challenge, opens a due gift box, reveals the next one and
// can open the next challenge's entry dialog by itself.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "src/screens/MapPagePlan.h"

namespace engine::ui {
class Image;
class RectTransform;
class Sprite;
} // namespace engine::ui

class ChallengeItem;
class ScrollableAreaController;

class MapView : public engine::Behaviour {
public:
    using Row = MapPagePlan::Row;
    using Worker = std::function<void(const Row&)>;
    static constexpr int SHOW_MORE_COUNT = MapPagePlan::SHOW_MORE_COUNT;
    static constexpr float CUR_LEVEL_IN_SCREEN_RATIO = MapPagePlan::CUR_LEVEL_IN_SCREEN_RATIO;
    static constexpr int StartItemIdxOffset = MapPagePlan::StartItemIdxOffset;
    static constexpr float kOpenBoxDelay = 0.6f;
    // ID of the challenge last shown in the level-entry dialog; 0 while none was.
    static inline int curLevel = 0;
    // The page height, taken from the page templates' root.
    static inline float PAGE_HEIGHT = 0.0f;

    engine::Ref<ScrollableAreaController> scroller;
    engine::Ref<engine::ui::RectTransform> ScreenSizeNode;
    engine::Ref<engine::ui::RectTransform> MapItsmsPosRoot;
    engine::Ref<engine::ui::RectTransform> CurLevelSign;
    engine::Ref<engine::ui::RectTransform> Cloud;
    engine::Ref<engine::ui::Image> NextPageBg;
    std::vector<std::shared_ptr<engine::ui::Sprite>> BgImages;

    MapPagePlan::Templates itemsPos;
    float contentHeight = 0.0f;

    // Builds the pages, places the marker, scrolls and starts the after-match steps.
    void showChallenge(const std::vector<Row>& list, Worker worker);
    void ShowEnterView(const Row& cfg);
    void DelayShowEnter(float delay, const Row& cfg);
    engine::Routine mapMoveTo(float delay, float time, glm::vec2 target);
    engine::Routine delayShowOpenBoxView(float delay);
    void resetFlags();
    // The cloud band follows the top of the map.
    void onUpdate() override;

    // The plan of the last build (none when the layout was refused).
    const std::optional<MapPagePlan>& plan() const { return plan_; }
    // The challenge items on the map now, by challenge ID.
    std::vector<ChallengeItem*> items() const;
    // The shown item of challenge `id` (none while it is not on a built page).
    ChallengeItem* item(int id) const;
    // The same, for any map in the world (the touch script's "tap challenge N").
    static engine::GameObject* FindItem(int id);
    float screenHeight() const;

    void serialize(engine::FieldArchive& ar) override;

private:
    bool takeTemplates();
    void afterMatch(const MapPagePlan& plan, glm::vec2 marker, float S, const std::vector<Row>& list);
    void markerFrom(glm::vec2 from, glm::vec2 to, float delay);
    void contentY(float y);
    engine::Routine delayedEnter(float delay, Row cfg);

    std::optional<MapPagePlan> plan_;
};
