#pragma once
// The settings panel of the level map: a button folds it open and shut
// (the animator's bool "IsShow"), two switches flip music and sound effects
// and show the flags they return as on/off icons, one opens the quit dialog
// ("quit") and one the rating prompt. The switches are given by the game view.

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "src/services/MuteType.h"

namespace engine {
class Animator;
}

class SettingView : public engine::Behaviour {
public:
    using Switch = std::function<MuteType()>;
    static constexpr const char* kIsShow = "IsShow";

    engine::Ref<engine::ui::Image> bgm, soundeff;
    std::shared_ptr<engine::ui::Sprite> bgmOn, bgmOff, soundOn, soundOff;
    engine::Ref<engine::ui::Button> btnSetting, btnBgm, btnSoundeff, btnQuit, btnRate;
    engine::Animator* animator = nullptr;
    Switch SwitchBGM;
    Switch SwitchSound;

    // Both icons from a stored flag set; a value outside 0..3 counts as None.
    void Init(int16_t mute);
    void switchFullSetting();
    void BgmSwitch();
    void SoundSwitch();
    void QuitGame();
    void ShowRateView();

    void onStart() override;
    void serialize(engine::FieldArchive& ar) override;

private:
    void showBgm(MuteType flags);
    void showSound(MuteType flags);
};
