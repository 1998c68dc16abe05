/*
 * Loads the map and the result panel and gives each what the mediator passed in. A request is
 * first stored in members, because the load ends later and its callback reads the data from there.
 * The map template is kept after the first load, while the result panel is requested anew for each
 * result. If that panel cannot be loaded, control goes back through the mediator to the map.
 */
#include "src/screens/GameView.h"

#include "engine/base/Log.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "src/core/ResLoaderMgr.h"
#include "src/screens/DialogSupport.h"
#include "src/screens/GameBGView.h"
#include "src/screens/GameMediator.h"
#include "src/screens/HeartAddView.h"
#include "src/screens/HeartView.h"
#include "src/screens/MapView.h"
#include "src/screens/SettingView.h"
#include "src/screens/WinOrLoseView.h"
#include "src/services/AdPlacements.h"

using Tarvo::Loader::ResCacheMode;
using Tarvo::Loader::ResLoaderMgr;

void GameView::registerMediator(GameMediator* mediator) {
    mGameMediator = mediator;
    auto* player = Screens::Player();
    if (settingView) {
        settingView->Init(player ? player->MuteType() : 0);
        // Both switches hold the bare mediator pointer, so the mediator has to live as long as the
        // settings panel can call them.
        settingView->SwitchBGM = [mediator] { return mediator->SwitchBgm(); };
        settingView->SwitchSound = [mediator] { return mediator->SwitchSound(); };
    }
    if (heartView)
        heartView->mProxy = player;
}

void GameView::showHearts(bool on) {
    if (heartView)
        heartView->gameObject().setActive(on);
}

void GameView::showLevels(const std::vector<Row>& list) {
    mChallenge = list;
    showHearts(true);
    // Three cases: with the template kept, the old map is destroyed and a new one built at once; a
    // map without a kept template is refilled in place; otherwise the template is loaded first.
    if (challengePrefab) {
        if (challengeView)
            engine::GameObject::destroy(&challengeView->gameObject());
        challengeView.reset();
        LevelloadFinished(challengePrefab, kMap, "");
    } else if (challengeView) {
        challengeView->showChallenge(mChallenge, worker);
    } else {
        // The view may be destroyed while the load runs, so the callback goes through a reference
        // it can test and not through a bare pointer.
        engine::Ref<GameView> self(this);
        ResLoaderMgr::Instance()->LoadAsync(kMap, "", ResCacheMode::No_Cache | ResCacheMode::Prefab, {},
                                            [self](Tarvo::Loader::ResObject obj, const std::string& path,
                                                   const std::string& asset) {
                                                if (self)
                                                    self->LevelloadFinished(obj, path, asset);
                                            });
    }
}

void GameView::LevelloadFinished(const Tarvo::Loader::ResObject& obj, const std::string&, const std::string&) {
    auto tmpl = std::dynamic_pointer_cast<engine::Template>(obj);
    // A failed load ends here with challengePrefab still empty, so the next showLevels tries the
    // load again.
    if (!tmpl) {
        engine::log::error(std::string("GameView: no level map \"") + kMap + "\"");
        return;
    }
    // On a rebuild obj is challengePrefab itself and this assignment changes nothing.
    challengePrefab = obj;
    engine::GameObject& map = tmpl->instantiate(Plugin ? Plugin.get() : &gameObject());
    challengeView.reset(map.get<MapView>());
    if (challengeView)
        challengeView->showChallenge(mChallenge, worker);
    AdPlacements::ShowGameLaunch();
}

void GameView::showWinOrlose(const Tarvo::Data::PlayerShootParam& result, std::function<void()> retry) {
    // Copied because the panel is filled only when the load is done, after the caller has gone on
    // to change the player's data.
    mParam = result;
    showHearts(false);
    if (bGView)
        bGView->showWinOrLoseBg(result);
    enterLevelJob = std::move(retry);
    engine::Ref<GameView> self(this);
    ResLoaderMgr::Instance()->LoadAsync(
        kResult, "", ResCacheMode::No_Cache | ResCacheMode::Prefab, {},
        [self](Tarvo::Loader::ResObject obj, const std::string& path, const std::string& asset) {
            if (self)
                self->loadFinished(obj, path, asset);
        });
}

void GameView::loadFinished(const Tarvo::Loader::ResObject& obj, const std::string&, const std::string&) {
    auto tmpl = std::dynamic_pointer_cast<engine::Template>(obj);
    if (!tmpl) {
        // Without the panel the player still gets somewhere: the map.
        engine::log::error(std::string("GameView: no result panel \"") + kResult + "\"");
        if (mGameMediator)
            mGameMediator->showLevels();
        return;
    }
    engine::GameObject& panel = tmpl->instantiate(&gameObject());
    if (auto* view = panel.get<WinOrLoseView>())
        view->showWinOrLose(mParam, enterLevelJob);
}

void GameView::ShowHeartAddView() {
    HeartAddView::Show();
}

void GameView::bindMethods() {
    // The method is looked up by this string, so the string must change together with whatever
    // refers to it.
    bindMethod("ShowHeartAddView", [this] { ShowHeartAddView(); });
}

void GameView::serialize(engine::FieldArchive& ar) {
    ar("bGView", bGView)("settingView", settingView)("Plugin", Plugin)("heartView", heartView);
}
