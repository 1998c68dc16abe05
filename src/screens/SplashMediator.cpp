#include "src/screens/SplashMediator.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "src/core/Core.h"
#include "src/core/ResLoaderMgr.h"
#include "src/data/DataCore.h"
#include "src/screens/SplashView.h"

using TarvoCore::Core;

SplashMediator::SplashMediator(std::string name, engine::Ref<engine::GameObject> view)
    : engine::mvc::Mediator(std::move(name), view), viewObject_(view) {
    if (SplashView* v = this->view()) {
        if (v->loginButton) {
            v->loginButton->interactable(false);
            v->loginButton->onClick.add([this] { Login(); });
        }
    }
}

std::vector<std::string> SplashMediator::ListNotificationInterests() const {
    return {kCred, kLoadPro};
}

void SplashMediator::OnRegister() {
    // The configuration may already be in when the splash screen arrives late.
    if (Core::phase == TarvoCore::Init_Phase::phase_finish && Core::DCore && Core::DCore->DataReady())
        onConfigRead();
}

void SplashMediator::HandleNotification(const engine::mvc::Notification& note) {
    if (note.Name() == kCred) {
        onConfigRead();
    } else if (note.Name() == kLoadPro) {
        if (const float* fill = std::any_cast<float>(&note.Body()))
            onProgress(*fill);
    }
}

SplashView* SplashMediator::view() const {
    return viewObject_ ? viewObject_->get<SplashView>() : nullptr;
}

void SplashMediator::onConfigRead() {
    // The sound manager plays these once it is in; until then the choice is logged.
    engine::log::info("SplashMediator: \"cred\": configuration read, login enabled; music " +
                      std::to_string(kMenuMusic) + ", sound " + std::to_string(kWelcomeSound));
    SplashView* v = view();
    if (!v)
        return;
    if (v->loginLabel)
        v->loginLabel->text(kLoginLabel);
    if (v->loginButton) {
        v->loginButton->gameObject().setActive(true);
        v->loginButton->interactable(true);
    }
}

void SplashMediator::onProgress(float fill) {
    SplashView* v = view();
    if (v && v->progressFill)
        v->progressFill->fillAmount(fill);
}

void SplashMediator::Login() {
    if (loggingIn_)
        return;
    loggingIn_ = true;
    if (SplashView* v = view(); v && v->loginButton)
        v->loginButton->interactable(false);
    engine::log::info("SplashMediator: login, loading \"Game\"");
    Tarvo::Loader::ResLoaderMgr::Instance()->LoadSceneAsync(kGameScene, Tarvo::Loader::ResCacheMode::Prefab,
                                                            {}, {});
}
