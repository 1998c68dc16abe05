#include "src/screens/SettingView.h"

#include "engine/scene/FieldArchive.h"
#include "src/screens/DialogSupport.h"

void SettingView::Init(int16_t mute) {
    show(MuteTypeCls::fromStored(mute));
}

void SettingView::onCreate() {
    Screens::OnClick(btnBGM, [this] {
        if (SwitchBGM)
            show(SwitchBGM());
    });
    Screens::OnClick(btnSound, [this] {
        if (SwitchSound)
            show(SwitchSound());
    });
}

void SettingView::show(MuteType flags) {
    mute_ = flags;
    if (txtBGM)
        txtBGM->text(MuteTypeCls::check(flags, MuteType::BG) ? "Music: off" : "Music: on");
    if (txtSound)
        txtSound->text(MuteTypeCls::check(flags, MuteType::SoundEff) ? "Sound: off" : "Sound: on");
}

void SettingView::serialize(engine::FieldArchive& ar) {
    ar("btnBGM", btnBGM)("btnSound", btnSound)("txtBGM", txtBGM)("txtSound", txtSound);
}
