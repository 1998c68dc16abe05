// The splitter: convex, capped pieces that fill the whole, written as glTF
// files the engine reads and a fragment that puts them back together.

#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/MeshLoader.h"
#include "tools/assetgen/AssetGen.h"
#include "tools/assetgen/MeshSplit.h"
#include "tools/assetgen/SoundRecipe.h"

namespace tools::assetgen {
namespace {

// Works in double, as the convexity check allows an error of just 1e-9.
double dotv(const Vec3& a, const Vec3& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

TEST(MeshSplit, PiecesAreConvexClosedAndFillTheWhole) {
    struct Case {
        const char* what;
        Polyhedron whole;
    };
    // A normal and an offset for each plane. Three planes cut space into at most 2 x 2 x 2 = 8
    // parts, which is the upper limit below; the small offsets keep the cuts near the middle so
    // that they meet inside the shape.
    const std::vector<Plane> planes = {{{1, 0, 0}, 0.1}, {{0, 0.6, 0.8}, -0.05}, {{0.5, -0.5, 0.7071}, 0.0}};
    for (const Case& c : {Case{"box", boxShape({1, 2, 0.5})}, Case{"sphere", sphereShape(0.5, 16)}}) {
        const auto pieces = splitConvex(c.whole, planes);
        EXPECT_GE(pieces.size(), 5u) << c.what;
        EXPECT_LE(pieces.size(), 8u) << c.what;
        // Convex pieces with positive volumes that add up to the whole leave no gap and lose
        // nothing at the cuts.
        double sum = 0;
        for (const Polyhedron& p : pieces) {
            const double v = volume(p);
            EXPECT_GT(v, 0) << c.what;
            sum += v;
            // every vertex lies on or behind every face plane
            for (const Polygon& f : p) {
                Vec3 n{0, 0, 0};
                // Adds up the cross products of the fan around the first corner. The sum points
                // along the face's normal, with twice its area as length, and doesn't depend on
                // one thin triangle as a single cross product would.
                for (size_t i = 1; i + 1 < f.size(); ++i) {
                    const Vec3 a{f[i][0] - f[0][0], f[i][1] - f[0][1], f[i][2] - f[0][2]};
                    const Vec3 b{f[i + 1][0] - f[0][0], f[i + 1][1] - f[0][1], f[i + 1][2] - f[0][2]};
                    n = {n[0] + a[1] * b[2] - a[2] * b[1], n[1] + a[2] * b[0] - a[0] * b[2],
                         n[2] + a[0] * b[1] - a[1] * b[0]};
                }
                // The normal has to point outwards for this to hold, so a face wound the wrong way
                // fails here just like a dent does. Corners on the plane itself give 0 apart from
                // rounding.
                for (const Polygon& g : p)
                    for (const Vec3& q : g)
                        EXPECT_LE(dotv(n, {q[0] - f[0][0], q[1] - f[0][1], q[2] - f[0][2]}), 1e-9) << c.what;
            }
        }
        EXPECT_NEAR(sum, volume(c.whole), 1e-9) << c.what;
    }
    // 1 x 2 x 0.5 = 1. This ties volume() to a known number, since the sums above compare it only
    // with itself.
    EXPECT_NEAR(volume(boxShape({1, 2, 0.5})), 1.0, 1e-12);
}

TEST(MeshSplit, ARecipeGivesTheSameFilesEveryTimeAndTheyFitBack) {
    const std::string recipe = R"({"name": "crate", "shape": "box", "size": [1, 1, 1], "cuts": 3, "seed": 7,
                                   "folder": "Meshes/Crate"})";
    const auto files = generateFiles("split", recipe);
    EXPECT_EQ(generateFiles("split", recipe), files);
    EXPECT_NE(generateFiles("split", R"({"name": "crate", "cuts": 3, "seed": 8})"), files);
    // At least two pieces and the fragment, which comes last.
    ASSERT_GE(files.size(), 3u);
    EXPECT_EQ(files.back().first, "crate.pieces.json");
    const auto fragment = nlohmann::json::parse(files.back().second);
    ASSERT_EQ(fragment["children"].size(), files.size() - 1);
    // Stops before the fragment. Pieces and children share one order, so index i means the same
    // piece in both.
    for (size_t i = 0; i + 1 < files.size(); ++i) {
        const auto& child = fragment["children"][i];
        EXPECT_EQ(files[i].first, child["name"].get<std::string>() + ".gltf");
        // The mesh is named by folder and piece name, without the file's ".gltf".
        EXPECT_EQ(child["components"][0]["fields"]["mesh"],
                  "Meshes/Crate/" + child["name"].get<std::string>());
        const std::string& text = files[i].second;
        auto mesh = engine::loaders::loadGltfMesh(engine::io::Bytes(text.begin(), text.end()), {});
        ASSERT_TRUE(mesh) << files[i].first;
        // centred on its centre, placed by the fragment inside the unit box
        engine::vec3 lo(1e9f), hi(-1e9f);
        // The piece's own extent, measured around its local origin.
        for (const auto& p : mesh->positions) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        for (int a = 0; a < 3; ++a) {
            // A piece that fills 0.1 to 0.5 of the box would be stored as -0.2 to 0.2 with
            // position 0.3. Adding the position back has to land inside -0.5 to 0.5; the small
            // allowance covers the rounding to float.
            const float at = child["position"][a].get<float>();
            EXPECT_LT(lo[a], 0.0f);
            EXPECT_GT(hi[a], 0.0f);
            EXPECT_GE(at + lo[a], -0.5f - 1e-4f);
            EXPECT_LE(at + hi[a], 0.5f + 1e-4f);
        }
    }
}

TEST(MeshSplit, BrokenRecipesSayWhat) {
    // In turn: a name with a slash in it, an unknown shape, too many cuts, a size with two
    // numbers, and a recipe that isn't an object.
    for (const char* bad : {R"({"name": "a/b"})", R"({"name": "x", "shape": "cone"})",
                            R"({"name": "x", "cuts": 99})", R"({"name": "x", "size": [1, 2]})", R"([1])"}) {
        try {
            generateFiles("split", bad);
            ADD_FAILURE() << bad;
        } catch (const RecipeError&) {
        }
    }
}

} // namespace
} // namespace tools::assetgen
