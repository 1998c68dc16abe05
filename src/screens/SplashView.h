#pragma once
// The splash screen's view: the progress bar of the configuration read and
// the login button. A press counts only once the configuration is in
// (`btnEnabled`) and only once (the login action is dropped when it runs).
// Showing the login also creates, once, the two screens that stay until the
// game ends: the quit dialog and the loading overlay.

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class SplashView : public engine::Behaviour {
public:
    static constexpr const char* kQuitRoot = "UnPack/QuitRoot";
    static constexpr const char* kLoadingRoot = "UnPack/LoadingRoot";

    std::function<void()> login;
    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::ui::Text> btnLabel;
    engine::Ref<engine::GameObject> goProgressRoot;
    engine::Ref<engine::ui::Image> imgProgress;
    bool btnEnabled = false;
    bool createdQuitView = false;

    void LoginBtn();
    void showLogin(const std::string& text);
    void InitQuitView();
    void reportProgress(float p);
    void SwitchBtn(bool on) { btnEnabled = on; }

    void onCreate() override;
    void onDestroyed() override;
    void serialize(engine::FieldArchive& ar) override;

private:
    void delayTakePlace();
};
