#pragma once
// A world with an Assets object over a fresh temporary content tree:
// resources/ (built-in), streaming/ and persistent/ (bundles).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/io/Files.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace engine::test {

// A component with fields of every kind a template refers to.
class Spawner : public Behaviour {
public:
    int count = 0;
    Ref<GameObject> muzzle;
    std::shared_ptr<Template> spawn;
    int countSeenInCreate = -1;
    bool muzzleSeenInCreate = false;

    void serialize(FieldArchive& ar) override { ar("count", count)("muzzle", muzzle)("spawn", spawn); }
    void onCreate() override {
        countSeenInCreate = count;
        muzzleSeenInCreate = static_cast<bool>(muzzle);
    }
};

class AssetsTest : public ::testing::Test {
protected:
    AssetsTest() {
        static int serial = 0;
        root = std::filesystem::temp_directory_path() /
               ("assets_test_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        std::filesystem::remove_all(root);
        io::CreateDirectories(root / "resources");
        io::CreateDirectories(root / "streaming");
        io::CreateDirectories(root / "persistent");
        world.components().add<Spawner>("Spawner");
    }
    ~AssetsTest() override {
        assets.reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // Creates the Assets object (after the resource files are written, so scenes register).
    Assets& open() {
        assets = std::make_unique<Assets>(
            world, Assets::Folders{root / "resources", root / "streaming", root / "persistent"});
        return *assets;
    }
    void resource(const std::string& file, std::string_view text) {
        ASSERT_TRUE(io::CreateDirectories((root / "resources" / file).parent_path()));
        ASSERT_TRUE(io::WriteAllText(root / "resources" / file, text));
    }
    // Steps frames until the request is done (at most `limit`); the number of frames taken.
    int waitFor(const AsyncRequest& r, int limit = 20) {
        int frames = 0;
        while (!r.isDone() && frames < limit) {
            world.step();
            ++frames;
        }
        return frames;
    }

    std::filesystem::path root;
    World world;
    std::unique_ptr<Assets> assets;
};

} // namespace engine::test
