/*
 * Ties the built-in resources, the bundles and the world together for one run. The constructor
 * installs the resolver and registers the scenes, and the destructor undoes the resolver and the
 * current pointer.
 */
#include "engine/assets/Assets.h"

#include <cstdlib>

#include "engine/assets/ResourcePath.h"
#include "engine/assets/SceneAsset.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine {

Assets* Assets::current_ = nullptr;

// Members are initialized in declaration order, which matters here: resources_ refers to *kinds_,
// and bundles_ refers to both.
Assets::Assets(World& world, Folders folders, AssetKinds kinds)
    : world_(&world), folders_(std::move(folders)), kinds_(std::make_unique<AssetKinds>(std::move(kinds))),
      resources_(std::make_unique<Resources>(world, folders_.resources, *kinds_)),
      bundles_(std::make_unique<AssetBundles>(world, *kinds_, &resources_->library(), folders_.persistent)),
      package_(world) {
    previous_ = current_;
    current_ = this;
    world.assetResolver(resources_->library().resolver());
    registerScenes();
}

Assets::~Assets() {
    // Bundles go first because they fall back to the resource library. The world's resolver is
    // cleared next, as it points into that library too.
    bundles_.reset();
    world_->assetResolver({});
    current_ = previous_;
}

Assets& Assets::current() {
    if (!current_) {
        log::error("assets: no Assets object exists");
        std::abort();
    }
    return *current_;
}

Assets* Assets::currentOrNull() {
    return current_;
}

void Assets::registerScenes() {
    Resources* resources = resources_.get();
    for (const std::string& file : resources_->filesEndingWith(".scene")) {
        const std::string name(resourcepath::stem(file));
        const std::string path(resourcepath::withoutExtension(file));
        // The scene file is loaded when the scene is built, not now, so the captured Resources
        // must still exist then.
        world_->scenes().add(name, [resources, path](Scene& scene) {
            if (auto asset = resources->load<SceneAsset>(path))
                asset->build(scene);
            else
                log::error("assets: the scene \"" + path + "\" could not be built");
        });
    }
}

} // namespace engine
