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

// The patterns for natural surfaces: a seeded noise that tiles across the
// picture and changes with its seed, rings about their centre and stripes
// across their direction, each picking its colour from its stops.
TEST(TextureRecipe, NoiseRingsAndStripesPaintThroughTheirStops) {
    const auto noise = [](int seed) {
        return paint((R"({ "width": 64, "height": 64, "layers": [ { "shape": "rect", "rect": [0, 0, 64, 64],
            "fill": { "noise": { "seed": )" +
                      std::to_string(seed) + R"(, "scale": 16, "octaves": 3 },
                      "stops": [[0, "#000"], [1, "#fff"]] } } ] })")
                         .c_str());
    };
    const Painted a = noise(3), b = noise(4);
    EXPECT_EQ(a.rgba, noise(3).rgba);
    EXPECT_NE(a.rgba, b.rgba);
    int lo = 255, hi = 0, seam = 0, inner = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            lo = std::min<int>(lo, a.at(x, y)[0]);
            hi = std::max<int>(hi, a.at(x, y)[0]);
        }
        seam = std::max(seam, std::abs(int(a.at(63, y)[0]) - int(a.at(0, y)[0])));
        inner = std::max(inner, std::abs(int(a.at(31, y)[0]) - int(a.at(32, y)[0])));
    }
    EXPECT_GT(hi - lo, 100);    // it varies across the range of its stops
    EXPECT_LE(seam, inner + 2); // the wrap from the right edge to the left is no rougher than inside

    const Painted rings =
        paint(R"({ "width": 64, "height": 8, "layers": [ { "shape": "rect", "rect": [0, 0, 64, 8],
        "fill": { "rings": [0, 4], "spacing": 16, "stops": [[0, "#000"], [0.5, "#000"], [0.5, "#fff"], [1, "#fff"]] } } ] })");
    const Painted stripes =
        paint(R"({ "width": 8, "height": 64, "layers": [ { "shape": "rect", "rect": [0, 0, 8, 64],
        "fill": { "stripes": 90, "spacing": 16, "stops": [[0, "#000"], [0.5, "#000"], [0.5, "#fff"], [1, "#fff"]] } } ] })");
    for (int i : {2, 18, 34, 50})
        EXPECT_EQ(rings.at(i, 4)[0], 0) << i;
    for (int i : {10, 26, 42, 58}) {
        EXPECT_EQ(rings.at(i, 4)[0], 255) << i;
        EXPECT_EQ(stripes.at(4, i)[0], 255) << i;
        EXPECT_EQ(stripes.at(4, i - 8)[0], 0) << i;
    }
    // A wobble bends the rings but keeps them rings.
    const Painted grain =
        paint(R"({ "width": 64, "height": 8, "layers": [ { "shape": "rect", "rect": [0, 0, 64, 8],
        "fill": { "rings": [0, 4], "spacing": 16, "wobble": 0.4, "seed": 2, "stops": [[0, "#000"], [1, "#fff"]] } } ] })");
    EXPECT_NE(grain.rgba, rings.rgba);

    for (const char* bad : {R"({ "noise": 3, "stops": [[0, "#000"]] })",
                            R"({ "noise": { "octaves": 12 }, "stops": [[0, "#000"]] })",
                            R"({ "stripes": 0, "spacing": 0, "stops": [[0, "#000"]] })"}) {
        const std::string recipe =
            std::string(
                R"({ "width": 8, "height": 8, "layers": [ { "shape": "rect", "rect": [0, 0, 8, 8], "fill": )") +
            bad + "} ] }";
        EXPECT_THROW(TextureRecipe::fromJson(nlohmann::json::parse(recipe)), std::invalid_argument) << bad;
    }
}
