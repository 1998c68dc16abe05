/*
 * Resolves resource names to templates and clips synchronously through engine::Assets, and creates
 * the shatter gauge and score pop-up asynchronously through ResLoaderMgr. A synchronous lookup
 * picks the folder by target id first and by running variant second, so ids of the old range get
 * variant preference inside their own folders. Both asynchronous loads go through loadInstance,
 * whose callback may run long after the call, so a done function must hold only what survives
 * until then.
 */
#include "src/targets/TargetObjLoader.h"

#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/Assets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "src/core/ResLoaderMgr.h"
#include "src/data/ABVersion.h"
#include "src/services/ABGroup.h"

namespace {

using Tarvo::Loader::ResCacheMode;

// Loads a built-in template asynchronously (no cache, template) and hands
// its instance under `parent` to done; nothing when it is not a template.
void loadInstance(const std::string& path, engine::GameObject* parent,
                  std::function<void(engine::GameObject&)> done) {
    // The Ref is tested again once the load finishes, since the parent may be destroyed meanwhile;
    // hadParent tells that case from a load requested without a parent.
    engine::Ref<engine::GameObject> parentRef(parent);
    const bool hadParent = parent != nullptr;
    Tarvo::Loader::ResLoaderMgr::Instance()->LoadAsync(
        path, "", ResCacheMode::No_Cache | ResCacheMode::Prefab, {},
        [parentRef, hadParent, done](Tarvo::Loader::ResObject obj, const std::string&, const std::string&) {
            auto tpl = std::dynamic_pointer_cast<engine::Template>(obj);
            if (!tpl || (hadParent && !parentRef))
                return;
            engine::GameObject& go = tpl->instantiate(parentRef.get());
            if (done)
                done(go);
        });
}

} // namespace

int32_t TargetObjLoader::runningVariant() {
    const Tarvo::Data::ABVersion* ab = ABGroup().mGroup();
    return ab ? ab->kindOfVersion() : 0;
}

std::shared_ptr<engine::Asset> TargetObjLoader::loadVerResource(std::string_view root, std::string_view name,
                                                                const std::type_info& type) {
    // An empty name is refused here, because the root folder alone would otherwise be asked for as
    // a resource.
    engine::Assets* assets = engine::Assets::currentOrNull();
    if (!assets || name.empty())
        return nullptr;
    const int32_t k = runningVariant();
    if (k > 0)
        return assets->resources().loadVariant(root, k, name, type);
    return assets->resources().load(std::string(root) + std::string(name), type);
}

std::shared_ptr<engine::Template> TargetObjLoader::loadTargetRes(std::string_view name, int32_t id, bool) {
    return loadVerResource<engine::Template>(isOldVersion(id) ? TargetOldPath : TargetRootPath, name);
}

std::shared_ptr<engine::AnimationClip> TargetObjLoader::loadAnimationClipRes(std::string_view name,
                                                                             int32_t id, bool) {
    return loadVerResource<engine::AnimationClip>(isOldVersion(id) ? AnimOldPath : AnimRootPath, name);
}

// The position is set before done runs, so done receives the gauge already in place.
void TargetObjLoader::loadTargetShatter(engine::GameObject* parent, Done done, bool,
                                        const engine::vec3& localPos) {
    loadInstance(ShatterMeshPath, parent, [done, localPos](engine::GameObject& go) {
        go.transform().localPosition(localPos);
        if (done)
            done(go);
    });
}

void TargetObjLoader::loadTargetScore(Done done) {
    loadInstance(ScoreAnimPath, nullptr, std::move(done));
}
