#pragma once
// A headless world for the loader tests: render components registered, the
// built-in resources and the persistent root in a fresh temporary folder, and
// the routine host under a kept object tagged "Global", as in the game.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/BundleWriter.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "src/core/Core.h"
#include "src/core/ResLoaderMgr.h"
#include "tests/support/TempDir.h"

namespace loadertest {

namespace fs = std::filesystem;

class LoaderWorld : public ::testing::Test {
protected:
    void SetUp() override {
        Singleton<Tarvo::Loader::ResLoaderMgr>::DestroyInstance();
        TarvoCore::Core::resetForTests();
        world = std::make_unique<engine::World>();
        engine::render::registerComponents(world->components());
        registerTypes(world->components());
        world->scenes().add("Main", [](engine::Scene&) {});
        world->scenes().load("Main");
        engine::GameObject& global = engine::GameObject::create("Global");
        global.tag("Global");
        global.keepAcrossLoads();
    }
    void TearDown() override {
        world->shutdown();
        assets.reset();
        world.reset();
        Singleton<Tarvo::Loader::ResLoaderMgr>::DestroyInstance();
        TarvoCore::Core::resetForTests();
    }
    // Extra component types the test's templates name.
    virtual void registerTypes(engine::ComponentRegistry&) {}

    // Opens the assets once the test has written its files.
    void openAssets(const fs::path& resources) {
        assets = std::make_unique<engine::Assets>(
            *world, engine::Assets::Folders{resources, dir / "streaming", persist()});
    }
    fs::path persist() const { return dir / "persist"; }
    fs::path res() const { return dir / "res"; }

    static void writeText(const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::trunc) << text;
    }
    bool writeBundle(const engine::BundleWriter& w, const std::string& name) {
        fs::create_directories((persist() / (name + ".ab")).parent_path());
        return w.write(persist() / (name + ".ab"));
    }
    template <typename F> bool stepUntil(F done, int limit = 40) {
        for (int i = 0; i < limit && !done(); ++i)
            world->step();
        return done();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            world->step();
    }

    TempDir dir{"tarvo_loader_"};
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::Assets> assets;
};

} // namespace loadertest
