/*
 * Loads the arrow and scar templates through the shared loader and passes them to callbacks. The
 * arrow's template is also kept in a shared holder, which the pending load watches through a weak
 * pointer.
 */
#include "src/shooting/ArrowLoader.h"

#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "src/core/ResLoaderMgr.h"
#include "src/core/Utils.h"

using Tarvo::Loader::ResCacheMode;
using Tarvo::Loader::ResObject;

// An empty path returns without calling `done`. A loaded object that is not a template reaches
// `done` as null.
void ArrowLoader::load(const std::string& path, TemplateFn done) {
    if (path.empty())
        return;
    _loader->LoadAsync(path, "", ResCacheMode::No_Cache | ResCacheMode::Prefab, {},
                       [done = std::move(done)](ResObject obj, const std::string&, const std::string&) {
                           Tarvo::Util::Utils::SafeInvoke(done,
                                                          std::dynamic_pointer_cast<engine::Template>(obj));
                       });
}

void ArrowLoader::loadScar(TemplateFn ScarOk) {
    load(ScarAbPath, std::move(ScarOk));
}

void ArrowLoader::LoadTemplate(TemplateFn OnLoaded) {
    load(mPrefabPath, std::move(OnLoaded));
}

void ArrowLoader::LoadAsync(engine::GameObject* /*root*/, Tarvo::Loader::EquipLoadedFn OnLoaded) {
    // The callback holds the holder weakly, so a load that finishes after the holder has gone ends
    // quietly, without calling `OnLoaded`.
    std::weak_ptr<std::shared_ptr<engine::Template>> held = held_;
    LoadTemplate(
        [held, path = mPrefabPath, done = std::move(OnLoaded)](std::shared_ptr<engine::Template> tpl) {
            auto keep = held.lock();
            if (!keep)
                return;
            if (!tpl)
                engine::log::error("ArrowLoader: no template at \"" + path + "\"");
            *keep = tpl;
            // Called after the template is stored, because the callback gets a plain pointer into
            // it. A failed load stores null and passes null on.
            Tarvo::Util::Utils::SafeInvoke(done, tpl ? &tpl->root() : nullptr);
        });
}

void ArrowLoader::applyMaterial(engine::GameObject& copy) const {
    applyMaterialTier(copy, mHardwareConf, mPrefabPath);
}
