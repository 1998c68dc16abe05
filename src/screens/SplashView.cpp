/*
 * Holds the login button through three states: hidden by onCreate, shown by showLogin, and spent
 * once LoginBtn has run the action. Whoever owns the view must set `login` and `btnEnabled`, since
 * a press without both does nothing.
 */
#include "src/screens/SplashView.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "src/screens/DialogSupport.h"

void SplashView::onCreate() {
    if (auto* canvas = gameObject().getInParent<engine::ui::Canvas>())
        if (engine::Camera* cam = engine::Camera::main())
            canvas->worldCamera(&cam->gameObject());
    Screens::OnClick(btn, [this] { LoginBtn(); });
    if (btn)
        btn->gameObject().setActive(false);
    createdQuitView = false;
}

void SplashView::onDestroyed() {
    engine::Input::gyroEnabled(false);
}

void SplashView::LoginBtn() {
    if (!btnEnabled || !login)
        return;
    // The action is moved out and the member cleared before the call, so a second press during the
    // action finds nothing to run. The explicit null is needed because a moved-from std::function
    // has an unspecified state.
    auto action = std::move(login);
    login = nullptr;
    action();
}

void SplashView::showLogin(const std::string& text) {
    if (!text.empty()) {
        if (btnLabel)
            btnLabel->text(text);
        if (btn)
            btn->gameObject().setActive(true);
        delayTakePlace();
    }
    InitQuitView();
}

void SplashView::delayTakePlace() {
    if (goProgressRoot)
        goProgressRoot->setActive(false);
}

void SplashView::InitQuitView() {
    if (createdQuitView)
        return;
    // These roots must survive the scene change that the login starts.
    for (const char* path : {kQuitRoot, kLoadingRoot})
        if (engine::GameObject* root = Screens::InstantiateDialog(path))
            root->keepAcrossLoads();
    createdQuitView = true;
}

void SplashView::reportProgress(float p) {
    if (imgProgress)
        imgProgress->fillAmount(p);
}

void SplashView::serialize(engine::FieldArchive& ar) {
    ar("btn", btn)("btnLabel", btnLabel)("goProgressRoot", goProgressRoot)("imgProgress", imgProgress);
}
