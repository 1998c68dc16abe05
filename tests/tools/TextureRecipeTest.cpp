#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>
#include <stb_image.h>

#include "tools/assetgen/AssetGen.h"
#include "tools/assetgen/TextureRecipe.h"

using tools::assetgen::TextureRecipe;

namespace {

struct Painted {
    TextureRecipe recipe;
    std::vector<std::uint8_t> rgba;
    const std::uint8_t* at(int x, int y) const { return &rgba[(std::size_t(y) * recipe.width + x) * 4]; }
};

Painted paint(const char* json) {
    Painted p{TextureRecipe::fromJson(nlohmann::json::parse(json)), {}};
    p.rgba = p.recipe.paint();
    return p;
}

} // namespace

// Each shape covers its inside and leaves its outside, with the edge pixel in
// between anti-aliased; layers paint in order, y counts down from the top.
TEST(TextureRecipe, ShapesCoverTheirInsidesInLayerOrder) {
    const Painted p = paint(R"({ "width": 64, "height": 64, "background": "#000f", "layers": [
        { "shape": "roundrect", "rect": [0, 0, 32, 16], "radius": 8, "fill": "#f00" },
        { "shape": "circle", "center": [48.5, 16.5], "radius": 8, "fill": [0, 1, 0] },
        { "shape": "ring", "center": [16, 48], "radius": 12, "width": 4, "fill": "#0000ff" },
        { "shape": "polygon", "points": [[40, 40], [60, 40], [50, 60]], "fill": "#ffffffff" },
        { "shape": "stroke", "points": [[0, 30], [64, 30]], "width": 2, "fill": "#ff0" } ] })");
    struct Case {
        int x, y;
        std::uint8_t r, g, b;
    } cases[] = {
        {16, 8, 255, 0, 0},      // inside the rectangle
        {0, 0, 0, 0, 0},         // its rounded corner is cut
        {48, 16, 0, 255, 0},     // the circle's centre
        {58, 16, 0, 0, 0},       // beyond its radius
        {16, 38, 0, 0, 255},     // on the ring
        {16, 48, 0, 0, 0},       // the ring's hole
        {50, 45, 255, 255, 255}, // the triangle
        {42, 58, 0, 0, 0},       // beside it
        {10, 29, 255, 255, 0},   // the line
        {10, 32, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const std::uint8_t* px = p.at(c.x, c.y);
        EXPECT_EQ((std::array<int, 4>{px[0], px[1], px[2], px[3]}), (std::array<int, 4>{c.r, c.g, c.b, 255}))
            << c.x << "," << c.y;
    }
    // The circle's edge runs through the centre of pixel 56: half covered.
    EXPECT_NEAR(p.at(56, 16)[1], 128, 1);
    EXPECT_EQ(p.at(55, 16)[1], 255);
}

TEST(TextureRecipe, GradientsAndAlphaBlendOverWhatIsThere) {
    const Painted p = paint(R"({ "width": 101, "height": 4, "layers": [
        { "shape": "rect", "rect": [0, 0, 101, 2], "fill":
            { "linear": [[0.5, 0], [100.5, 0]], "stops": [[1, "#fff"], [0, "#000"]] } },
        { "shape": "rect", "rect": [0, 2, 101, 2], "fill": "#ff0000", "alpha": 0.5 },
        { "shape": "rect", "rect": [50, 2, 51, 2], "fill": "#0000ff80" } ] })");
    EXPECT_EQ(p.at(0, 0)[0], 0);
    EXPECT_EQ(p.at(100, 0)[0], 255);
    EXPECT_NEAR(p.at(50, 0)[0], 128, 1);
    EXPECT_EQ(p.at(50, 0)[3], 255);
    // Half red over nothing stays pure red at half alpha.
    EXPECT_EQ((std::array<int, 4>{p.at(10, 3)[0], p.at(10, 3)[1], p.at(10, 3)[2], p.at(10, 3)[3]}),
              (std::array<int, 4>{255, 0, 0, 128}));
    // Half blue over half red: alpha 0.75, blue weighing twice red.
    const std::uint8_t* mix = p.at(80, 3);
    EXPECT_NEAR(mix[3], 191, 1);
    EXPECT_NEAR(mix[0], 85, 1);
    EXPECT_NEAR(mix[2], 170, 1);

    const Painted r =
        paint(R"({ "width": 21, "height": 21, "layers": [ { "shape": "circle", "center": [10.5, 10.5],
        "radius": 10, "fill": { "radial": [10.5, 10.5], "radius": 10, "stops": [[0, "#fff"], [1, "#fff0"]] } } ] })");
    EXPECT_GT(r.at(10, 10)[3], 240);
    EXPECT_LT(r.at(10, 1)[3], 30);
}

TEST(TextureRecipe, BadRecipesNameTheLayerAndTheFault) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([])", "JSON object"},
        {R"({ "width": 0, "height": 8, "layers": [] })", "size"},
        {R"({ "width": 8, "height": 5000, "layers": [] })", "size"},
        {R"({ "width": 8, "height": 8, "layers": [ { "shape": "star", "fill": "#fff" } ] })",
         "layer 0: unknown shape"},
        {R"({ "width": 8, "height": 8, "layers": [ { "shape": "circle", "center": [1, 1], "radius": 2, "fill": "#ggg" } ] })",
         "no hex digit"},
        {R"({ "width": 8, "height": 8, "layers": [ { "shape": "circle", "center": [1, 1], "radius": 2, "fill": "red" } ] })",
         "no colour"},
        {R"({ "width": 8, "height": 8, "layers": [ {}, { "shape": "polygon", "points": [[0, 0], [1, 1]], "fill": "#fff" } ] })",
         "layer 0"},
        {R"({ "width": 8, "height": 8, "layers": [ { "shape": "rect", "rect": [0, 0, 8, 8], "fill": "#fff" },
            { "shape": "polygon", "points": [[0, 0], [1, 1]], "fill": "#fff" } ] })",
         "layer 1: a polygon needs three points"},
        {R"({ "width": 8, "height": 8, "layers": [ { "shape": "rect", "rect": [0, 0, 8, 8], "fill": { "radial": [1, 1] } } ] })",
         "layer 0"},
        {R"({ "width": 8, "height": 8, "layers": [ { "shape": "ring", "center": [4, 4], "radius": 3, "width": 0, "fill": "#fff" } ] })",
         "width must be above 0"},
    };
    for (const auto& [json, fault] : cases) {
        try {
            TextureRecipe::fromJson(nlohmann::json::parse(json));
            ADD_FAILURE() << "accepted " << json;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(fault), std::string::npos) << e.what();
        }
    }
}

// The command's job: a PNG of the recipe, the same bytes every time, the
// first row at the top; a bad recipe throws naming its fault.
TEST(TextureRecipe, TheTextureCommandGivesTheSamePngEveryTime) {
    const char* recipe = R"({ "width": 16, "height": 8, "layers": [
        { "shape": "circle", "center": [4, 4], "radius": 3, "fill": "#fc0" } ] })";
    const std::string a = tools::assetgen::generate("texture", recipe);
    EXPECT_EQ(a, tools::assetgen::generate("texture", recipe));
    int w = 0, h = 0, n = 0;
    stbi_uc* px =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(a.data()), int(a.size()), &w, &h, &n, 4);
    ASSERT_TRUE(px);
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 8);
    EXPECT_EQ(px[(4 * 16 + 4) * 4 + 0], 255);
    EXPECT_EQ(px[(4 * 16 + 4) * 4 + 1], 204);
    EXPECT_EQ(px[(4 * 16 + 12) * 4 + 3], 0);
    stbi_image_free(px);
    EXPECT_THROW(tools::assetgen::generate("texture", R"({ "width": 16 })"), std::exception);
}
