/*
 * Keeps one reusable effect object per arrow state instead of making one for each shot. Preloading
 * must run first, since playing and stopping look the object up in the cache and do nothing when
 * it is missing. Playing moves the cached object under the given parent.
 */
#include "src/shooting/ArrowEffectManager.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/core/ResInstantiate.h"
#include "src/core/ResLoaderMgr.h"
#include "src/shooting/ArrowFxDelay.h"

using Tarvo::Loader::ResCacheMode;

void ArrowEffectManager::preLoadWhenArrowOK() {
    if (isPreloadFinshed)
        return;
    for (ArrowState state : {ArrowState::fly, ArrowState::hit}) {
        const std::string& path = arrowFxPath[state];
        auto obj = Tarvo::Loader::ResLoaderMgr::Instance()->Load(
            path, "", ResCacheMode::No_Cache | ResCacheMode::Prefab);
        engine::GameObject* copy = Tarvo::Loader::InstantiateInScene(obj);
        if (!copy) {
            engine::log::error("ArrowEffectManager: no effect template at \"" + path +
                               "\"; arrows fly without it");
            continue;
        }
        // The trail type is asked for first because playArrowFx plays only that type; a plain
        // DelayDisable is the fallback.
        DelayDisable* fx = copy->get<ArrowFxDelay>();
        if (!fx)
            fx = copy->get<DelayDisable>();
        if (!fx) {
            engine::log::error("ArrowEffectManager: the effect \"" + path + "\" has no DelayDisable");
            engine::GameObject::destroy(copy);
            continue;
        }
        // Stopped at once, so the fresh copy stays quiet until it is played.
        fx->StopEff();
        arrowFxCached[state] = fx;
    }
    // Set even when an effect failed, so later arrows neither retry the load nor log the error
    // again.
    isPreloadFinshed = true;
}

DelayDisable* ArrowEffectManager::effect(ArrowState state) const {
    auto it = arrowFxCached.find(state);
    return it == arrowFxCached.end() ? nullptr : it->second.get();
}

void ArrowEffectManager::playArrowFx(ArrowState state, engine::GameObject* parent, glm::vec3 offset) {
    DelayDisable* fx = effect(state);
    if (!fx)
        return;
    if (auto* trail = dynamic_cast<ArrowFxDelay*>(fx))
        trail->PlayEff(parent);
    if (state == ArrowState::fly) {
        engine::Transform& t = fx->transform();
        // Clears the local rotation left from the last flight before the trail is turned to its
        // new direction.
        t.localRotation(engine::identityRotation);
        t.lookAt(-offset);
    }
}

void ArrowEffectManager::stopArrowFx(ArrowState state) {
    if (DelayDisable* fx = effect(state))
        fx->StopEff();
}

void ArrowEffectManager::ClearAll() {
    for (auto& [state, fx] : arrowFxCached)
        if (fx)
            engine::GameObject::destroy(&fx->gameObject());
    arrowFxCached.clear();
}
