/*
 * Loads the interface root on creation and hands it straight to loadFinished, which instantiates
 * it and announces the scene.
 */
#include "src/screens/Game.h"

#include "engine/base/Log.h"
#include "src/core/ResInstantiate.h"
#include "src/core/ResLoaderMgr.h"
#include "src/core/VexaFacade.h"

using Tarvo::Loader::ResCacheMode;
using Tarvo::Loader::ResLoaderMgr;

void Game::onCreate() {
    loadFinished(
        ResLoaderMgr::Instance()->Load(kGameRoot, "", ResCacheMode::No_Cache | ResCacheMode::Prefab));
}

void Game::loadFinished(const Tarvo::Loader::ResObject& obj) {
    if (!Tarvo::Loader::InstantiateInScene(obj))
        engine::log::error(std::string("Game: no interface root \"") + kGameRoot + "\"");
    // Sent after the instantiation, and also when that failed and was logged.
    VexaFacade::Instance()->SendNotification(kReady);
}
