// Layer names read from a layer file: all of them or none.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/scene/Layers.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty directory of its own and removes it afterwards. The process id in the
// name keeps test processes running side by side from sharing files.
class LayerFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tarvo-layers-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string write(const std::string& text) {
        const fs::path p = dir / "Layers.json";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned. Each call overwrites the previous file.
        std::ofstream(p) << text;
        return p.string();
    }
    fs::path dir;
};

TEST_F(LayerFile, NamesTheListedLayersAndKeepsTheBuiltInOnes) {
    Layers layers;
    std::string error;
    ASSERT_TRUE(layers.readFile(write(R"({"8": "Ground", "9": "Wall", "31": "Last"})"), error)) << error;
    EXPECT_EQ(layers.toLayer("Ground"), 8);
    EXPECT_EQ(layers.toLayer("Wall"), 9);
    EXPECT_EQ(layers.toLayer("Last"), 31);
    EXPECT_EQ(layers.toLayerIgnoreCase("ground"), 8);
    EXPECT_EQ(layers.name(0), "Default");
    EXPECT_EQ(layers.name(2), "Ignore Raycast");
    // A layer that is neither built in nor listed has an empty name, not an error.
    EXPECT_EQ(layers.name(1), "");
}

TEST_F(LayerFile, ABadFileNamesNothingAndSaysWhichFile) {
    // Nearly all cases start with a good "Ground" entry, so a reader that applied entries as it
    // went would be caught by the lookup below. The refused indices are a non-number, the built-in
    // 0 and 2, 32 just past the last layer 31, a negative and one with a leading space. A name
    // counts as given twice even when its first holder is a built-in layer.
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {R"({"8": "Ground", )", "not valid JSON"},
        {R"(["Ground"])", "not an object"},
        {R"({"8": "Ground", "x": "Wall"})", "layer index"},
        {R"({"8": "Ground", "0": "Wall"})", "layer index"},
        {R"({"8": "Ground", "2": "Wall"})", "layer index"},
        {R"({"8": "Ground", "32": "Wall"})", "layer index"},
        {R"({"8": "Ground", "-1": "Wall"})", "layer index"},
        {R"({"8": "Ground", " 9": "Wall"})", "layer index"},
        {R"({"8": "Ground", "9": ""})", "no name"},
        {R"({"8": "Ground", "9": 4})", "no name"},
        {R"({"8": "Ground", "9": "Ground"})", "given twice"},
        {R"({"8": "Ground", "9": "Default"})", "given twice"},
    };
    for (const auto& c : cases) {
        // Fresh for every case, so no name can carry over from an earlier one.
        Layers layers;
        std::string error;
        const std::string path = write(c.text);
        EXPECT_FALSE(layers.readFile(path, error)) << c.text;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        // -1 is the answer for a name no layer has.
        EXPECT_EQ(layers.toLayer("Ground"), -1) << c.text;
        EXPECT_EQ(layers.name(0), "Default");
    }
    Layers layers;
    std::string error;
    EXPECT_FALSE(layers.readFile((dir / "missing.json").string(), error));
    EXPECT_NE(error.find("missing.json"), std::string::npos) << error;
}

} // namespace
} // namespace engine::test
