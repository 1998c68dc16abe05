/*
 * Brings up the shooting screen and starts the match: onStart loads the template and passes it to
 * LoadFinished, which instantiates it, finds its view and sends the notification. A failed step
 * logs an error and returns before the notification, so the match is not announced half built.
 */
#include "src/shooting/Shoot.h"

#include "engine/base/Log.h"
#include "engine/scene/FieldArchive.h"
#include "src/core/ResInstantiate.h"
#include "src/core/ResLoaderMgr.h"
#include "src/core/VexaFacade.h"
#include "src/shooting/ShootViewBase.h"

void ShootViewBase::serialize(engine::FieldArchive& ar) {
    ar("mTransShooter", mTransShooter);
}

void Shoot::onStart() {
    using Tarvo::Loader::ResCacheMode;
    LoadFinished(Tarvo::Loader::ResLoaderMgr::Instance()->Load(
        kRootPath, "", ResCacheMode::No_Cache | ResCacheMode::Prefab));
}

void Shoot::LoadFinished(const std::shared_ptr<engine::Asset>& o) {
    engine::GameObject* copy = Tarvo::Loader::InstantiateInScene(o);
    if (!copy) {
        engine::log::error(std::string("Shoot: no screen template at \"") + kRootPath +
                           "\"; the match does not start");
        return;
    }
    auto* view = copy->get<ShootViewBase>();
    if (!view) {
        engine::log::error(std::string("Shoot: the screen \"") + kRootPath +
                           "\" has no ShootView; the match does not start");
        return;
    }
    // The view must hold the shooter before kReady is sent, because that notification starts the
    // match.
    view->mTransShooter = mTranShooter;
    VexaFacade::Instance()->SendNotification(kReady);
}

void Shoot::serialize(engine::FieldArchive& ar) {
    ar("mTranShooter", mTranShooter);
}
