#pragma once
// The asset side of a run: the built-in resources, the open asset bundles and
// package file reads, over one World. Creating it installs the built-in
// resources as the world's asset resolver (templates and scenes built from
// JSON resolve their asset references through it) and registers every
// ".scene" file of the built-in resources with the scene manager under its
// file name ("Scenes/Game.scene" loads as "Game"). While it lives it is the
// current one (Assets::current()); the previous one becomes current again
// when it goes. Main thread only; it must outlive the loads it started.
//
//   engine::Assets assets(world, {resourcesDir, streamingDir, persistentDir});
//   auto root = assets.resources().load<engine::Template>("UnPack/GameRoot");
//   auto bundle = assets.bundles().open(*assets.bundles().pathFor("BG/Field01"));
//   world.scenes().load("Game");

#include <memory>

#include "engine/assets/AssetBundles.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/PackageFiles.h"
#include "engine/assets/Resources.h"

namespace engine {

class World;

class Assets {
public:
    struct Folders {
        io::Path resources;  // the built-in resources
        io::Path streaming;  // the package's streaming-assets folder
        io::Path persistent; // where bundles are read from
    };

    Assets(World& world, Folders folders, AssetKinds kinds = AssetKinds::standard());
    ~Assets();
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    // The current one; current() aborts with a log line when there is none.
    static Assets& current();
    static Assets* currentOrNull();

    const Folders& folders() const { return folders_; }
    const AssetKinds& kinds() const { return *kinds_; }
    Resources& resources() { return *resources_; }
    AssetBundles& bundles() { return *bundles_; }
    PackageFiles& package() { return package_; }

    // Registers the built-in ".scene" files again (after content changed).
    void registerScenes();

private:
    static Assets* current_;
    Assets* previous_ = nullptr;

    World* world_;
    Folders folders_;
    std::unique_ptr<AssetKinds> kinds_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<AssetBundles> bundles_;
    PackageFiles package_;
};

} // namespace engine
