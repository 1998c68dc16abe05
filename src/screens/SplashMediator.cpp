/*
 * Connects notifications to the splash view. The constructor locks the button and hands the view
 * its login action; both ways of learning that the configuration is in, the notification and the
 * check in OnRegister, end in onConfigReaded, which unlocks it. The view is looked up afresh
 * through splash() on each use, so a missing view skips the display work. preloadScene is static
 * and takes no part in that sequence.
 */
#include "src/screens/SplashMediator.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "src/core/Core.h"
#include "src/core/CoroutineProvider.h"
#include "src/core/ResLoaderMgr.h"
#include "src/data/ChallengeProxy.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/screens/DialogSupport.h"
#include "src/screens/SplashView.h"
#include "src/services/SoundManager.h"
#include "src/targets/StaticObjectManager.h"

using TarvoCore::Core;

SplashMediator::SplashMediator(std::string name, engine::Ref<engine::GameObject> view)
    : engine::mvc::Mediator(std::move(name), view), viewObject_(view) {
    // The button stays locked until onConfigReaded, yet the action is set now, so unlocking needs
    // only the flag.
    if (SplashView* v = splash()) {
        v->btnEnabled = false;
        v->login = loginAction();
    }
}

const std::function<void()>& SplashMediator::loginAction() {
    // The lambda captures nothing, so it doesn't depend on any mediator's lifetime. Each view
    // stores its own copy, and a view clearing its `login` leaves this one intact.
    static const std::function<void()> action = [] {
        engine::log::info("SplashMediator: login, loading \"Game\"");
        Tarvo::Loader::ResLoaderMgr::Instance()->LoadSceneAsync(kGameScene,
                                                                Tarvo::Loader::ResCacheMode::Prefab, {}, {});
    };
    return action;
}

std::vector<std::string> SplashMediator::ListNotificationInterests() const {
    return {kCred, kLoadPro};
}

void SplashMediator::OnRegister() {
    // The configuration may already be in when the splash screen arrives late.
    if (Core::phase == TarvoCore::Init_Phase::phase_finish && Core::DCore && Core::DCore->DataReady())
        onConfigReaded();
}

void SplashMediator::HandleNotification(const engine::mvc::Notification& note) {
    if (note.Name() == kCred) {
        onConfigReaded();
    } else if (note.Name() == kLoadPro) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a
        // body holding an int or a double is also ignored.
        const float* fill = std::any_cast<float>(&note.Body());
        if (!fill) {
            engine::log::warning("SplashMediator: \"loadpro\" without a float body, ignored");
            return;
        }
        if (SplashView* v = splash(); v && v->imgProgress)
            v->imgProgress->fillAmount(*fill);
    }
}

SplashView* SplashMediator::splash() const {
    return viewObject_ ? viewObject_->get<SplashView>() : nullptr;
}

void SplashMediator::onConfigReaded() {
    // Missing sound only costs the music; the login below must still appear.
    if (Core::Sound) {
        Core::Sound->PlayBGM(kMenuMusic, true);
        Core::Sound->PlaySoundfx(kWelcomeSound, false);
    } else {
        engine::log::warning("SplashMediator: no sound manager for the menu music");
    }
    SplashView* v = splash();
    if (!v)
        return;
    v->showLogin(kLoginLabel);
    v->btnEnabled = true;
    engine::log::info(kLoginReady);
}

void SplashMediator::preloadScene() {
    Tarvo::Data::PlayerProxy* player = Screens::Player();
    Tarvo::Data::ChallengeProxy* challenges = Screens::Challenges();
    if (!player || !challenges) {
        engine::log::error("SplashMediator: no player or challenge table to preload a field");
        return;
    }
    // The level is capped at the number of challenges: with 20 challenges, a best level of 7 gives
    // 8, and a best level of 20 stays at 20.
    const int32_t level = std::min(player->maxlevel() + 1, challenges->totalChallengeCount());
    Tarvo::Util::CoroutineProvider::Instance()->startRoutine(
        Tarvo::Fields::StaticObjectManager::LoadFieldBeforeJumpScene(level, *player));
}
