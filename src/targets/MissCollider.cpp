/*
 * Keeps one backstop object in a static reference and places it by depth. ctorOne reuses that
 * object while it lives, and SetEnvs is then called on the component it returns.
 */
#include "src/targets/MissCollider.h"

#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "src/core/ResLoaderMgr.h"

MissCollider* MissCollider::ctorOne() {
    if (!_go) {
        auto tpl = std::dynamic_pointer_cast<engine::Template>(Tarvo::Loader::ResLoaderMgr::Instance()->Load(
            TemplatePath, "", Tarvo::Loader::ResCacheMode::Prefab));
        if (!tpl) {
            engine::log::warning(std::string("targets: no backstop template \"") + TemplatePath + "\"");
            return nullptr;
        }
        _go.reset(&tpl->instantiate(nullptr));
    }
    MissCollider* mc = _go->findInChildren<MissCollider>(true);
    if (!mc)
        engine::log::error(std::string("targets: the backstop \"") + TemplatePath + "\" has no MissCollider");
    return mc;
}

void MissCollider::onCreate() {
    trans_.reset(&gameObject());
}

void MissCollider::SetEnvs(float distance, float add, engine::GameObject* parent) {
    engine::Transform& t = gameObject().transform();
    const engine::vec3 p = t.localPosition();
    // The depth is set in the frame of the parent held so far, so it must come before the move to
    // the new one, which keeps the world position.
    t.localPosition({p.x, p.y, distance + add});
    gameObject().setParent(parent, engine::Reparent::KeepWorld);
}
