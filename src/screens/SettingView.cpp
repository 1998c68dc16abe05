/*
 * Connects the panel's buttons to the sound switches, the quit message and the rating prompt. The
 * view keeps no mute state of its own: icons are drawn from the flags passed to Init or returned
 * by a switch.
 */
#include "src/screens/SettingView.h"

#include "engine/anim/Animator.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "src/core/UMessage.h"
#include "src/screens/DialogSupport.h"
#include "src/screens/RateMgr.h"

void SettingView::onStart() {
    Screens::OnClick(btnSetting, [this] { switchFullSetting(); });
    Screens::OnClick(btnBgm, [this] { BgmSwitch(); });
    Screens::OnClick(btnSoundeff, [this] { SoundSwitch(); });
    Screens::OnClick(btnQuit, [this] { QuitGame(); });
    Screens::OnClick(btnRate, [this] { ShowRateView(); });
    animator = gameObject().get<engine::Animator>();
}

void SettingView::Init(int16_t mute) {
    const MuteType flags = MuteTypeCls::fromStored(mute);
    showBgm(flags);
    showSound(flags);
}

void SettingView::showBgm(MuteType flags) {
    // A set flag means muted, so it selects the off icon.
    if (bgm)
        bgm->sprite(MuteTypeCls::check(flags, MuteType::BG) ? bgmOff : bgmOn);
}

void SettingView::showSound(MuteType flags) {
    if (soundeff)
        soundeff->sprite(MuteTypeCls::check(flags, MuteType::SoundEff) ? soundOff : soundOn);
}

void SettingView::switchFullSetting() {
    Screens::PlayButtonSound("UI_BUTTON");
    // The animator's bool is the sole record of whether the panel is open, so it is read back and
    // inverted.
    if (animator)
        animator->setBool(kIsShow, !animator->getBool(kIsShow));
}

void SettingView::BgmSwitch() {
    // With no switch given, None is shown, which is the on icon.
    showBgm(SwitchBGM ? SwitchBGM() : MuteType::None);
}

void SettingView::SoundSwitch() {
    showSound(SwitchSound ? SwitchSound() : MuteType::None);
}

void SettingView::QuitGame() {
    Screens::Send(UMessage::QuitView);
}

void SettingView::ShowRateView() {
    RateMgr::Instance()->ShowRateView();
}

void SettingView::serialize(engine::FieldArchive& ar) {
    ar("bgm", bgm)("soundeff", soundeff)("bgmOn", bgmOn)("bgmOff", bgmOff)("soundOn", soundOn)(
        "soundOff", soundOff)("btnSetting", btnSetting)("btnBgm", btnBgm)("btnSoundeff", btnSoundeff)(
        "btnQuit", btnQuit)("btnRate", btnRate);
}
