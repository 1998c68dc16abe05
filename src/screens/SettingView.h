#pragma once
// The settings panel's music and sound switches: two buttons that call the
// switches the game view gives and show the flags they return. The rest of
// the panel comes with the settings screen.

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/services/MuteType.h"

class SettingView : public engine::Behaviour {
public:
    using Switch = std::function<MuteType()>;

    engine::Ref<engine::ui::Button> btnBGM;
    engine::Ref<engine::ui::Button> btnSound;
    engine::Ref<engine::ui::Text> txtBGM;
    engine::Ref<engine::ui::Text> txtSound;
    Switch SwitchBGM;
    Switch SwitchSound;

    void Init(int16_t mute);
    MuteType mute() const { return mute_; }

    void onCreate() override;
    void serialize(engine::FieldArchive& ar) override;

private:
    void show(MuteType flags);
    MuteType mute_ = MuteType::None;
};
