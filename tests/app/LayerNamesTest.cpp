// The executable's systems name the game's layers from the content before
// anything reads a template, and refuse to start without them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

#include "RoadFixture.h"

namespace apptest {
namespace {

TEST_F(RoadFixture, TheContentNamesEveryLayerOfTheGame) {
    start();
    const engine::Layers& layers = world->layers();
    for (const char* name :
         {"UI", "Ground", "Wall", "Target", "Arm", "Arrow", "Head", "ShadowCaster", "GreenEye"}) {
        // An unknown name gives -1, so the bound of 2 rejects both a missing layer and one that
        // landed on the low indices checked below.
        EXPECT_GT(layers.toLayer(name), 2) << name;
    }
    EXPECT_EQ(layers.name(0), "Default");
    EXPECT_EQ(layers.name(2), "Ignore Raycast");
}

TEST(LayerFile, SystemsWithoutAValidLayerFileRefuseToStart) {
    const fs::path dir = fs::temp_directory_path() / ("tarvo-layerless-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Settings");
    // Two cases: empty text writes no file at all, and the second gives one name to two indices.
    // The missing-file case must run first, because the directory is kept between passes.
    for (const char* text : {"", R"({"8": "Ground", "9": "Ground"})"}) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the systems read it.
        if (*text)
            std::ofstream(dir / "Settings" / "Layers.json") << text;
        engine::World world;
        app::Systems::Options o;
        o.headless = true;
        o.resourcesDir = dir.string();
        try {
            app::Systems systems(world, o);
            ADD_FAILURE() << "started without layer names";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("Layers.json"), std::string::npos) << e.what();
        }
        // Even the file that does name "Ground" must leave no partial table behind in the world.
        EXPECT_EQ(world.layers().toLayer("Ground"), -1);
    }
    fs::remove_all(dir);
}

} // namespace
} // namespace apptest
