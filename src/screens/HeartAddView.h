#pragma once
// The add-heart dialog: the count and the countdown, an add button that
// shows the "LuckHeart" advertising page and refills the hearts at once
// (without waiting for the page), and a close button. With no network it
// does not open; the network tip does instead.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
namespace Tarvo::Data {
class PlayerProxy;
}

class HeartAddView : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UnPack/HeartAddView";

    engine::Ref<engine::ui::Text> txtHeart;
    engine::Ref<engine::ui::Text> txtTimmer;
    engine::Ref<engine::ui::Button> btnAdd;
    engine::Ref<engine::ui::Button> btnClose;
    Tarvo::Data::PlayerProxy* mProxy = nullptr;
    int mHeart = -1;
    int mSeconds = -1;

    static void Show();
    static inline int shown = 0; // how often Show ran (tests)

    void OnAddClick();
    void OnCloseClick();

    void onCreate() override;
    void onStart() override;
    void serialize(engine::FieldArchive& ar) override;

private:
    engine::Routine refresh();
};
