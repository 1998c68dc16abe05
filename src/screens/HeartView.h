#pragma once
// The hearts widget over the map: the count, the countdown to the next
// heart and the add button (bound in the layout to the game view's
// ShowHeartAddView). While enabled it refreshes five times a second from
// the player's saved refill moment and the wall clock, so it is right
// after any pause or scene load; at full hearts it hides the countdown and
// the button and stops until it is enabled again.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
namespace Tarvo::Data {
class PlayerProxy;
}

class HeartView : public engine::Behaviour {
public:
    static constexpr float kRefreshSeconds = 0.2f;

    engine::Ref<engine::ui::Text> txtHeart;
    engine::Ref<engine::GameObject> goTimeBg;
    engine::Ref<engine::ui::Text> txtTimmer;
    engine::Ref<engine::ui::Button> btnAdd;
    Tarvo::Data::PlayerProxy* mProxy = nullptr;
    int mHeart = -1;
    int mSeconds = -1;

    // "m:ss" for a countdown, empty when there is none.
    static std::string Countdown(int seconds);

    void show(Tarvo::Data::PlayerProxy* proxy) { mProxy = proxy; }
    bool refreshing() const { return refresh_.running(); }

    void onEnabled() override;
    void onDisabled() override;
    void serialize(engine::FieldArchive& ar) override;

private:
    engine::Routine refresh();
    engine::RoutineHandle refresh_;
};
