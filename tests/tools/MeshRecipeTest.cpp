/*
 * Turns mesh recipes into glTF text and loads that text with the engine's own loader, so the
 * checks see positions, windings and colours as the game gets them. Two helpers do the shared
 * work: one makes the round trip, the other compares triangle winding with the normals. The tests
 * cover merged parts, height fields and baked light, and end with faulty recipes that must be
 * refused with a message that points at the fault.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetKinds.h"
#include "engine/assets/MeshLoader.h"
#include "tools/assetgen/AssetGen.h"
#include "tools/assetgen/MeshRecipe.h"

namespace {

using tools::assetgen::generate;

// The recipe's mesh as the game reads it back.
std::shared_ptr<engine::Mesh> load(const std::string& recipe) {
    // The text goes to the loader straight from memory. The context's "test.gltf" is just a name,
    // as no such file is written.
    const std::string text = generate("mesh", recipe);
    engine::LoadContext context;
    context.path = context.label = context.file = "test.gltf";
    return engine::loaders::loadGltfMesh(engine::io::Bytes(text.begin(), text.end()), context);
}

// Every triangle is clockwise seen from the side its normals face.
void expectFrontsOutward(const engine::Mesh& m) {
    int wrong = 0;
    // Three indices per triangle; the bound i + 2 keeps a short tail from being read past the end.
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const auto a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
        // On the game's left-handed axes a clockwise triangle has a cross product that points the
        // way it faces. Only the sign is needed, so the summed normals aren't normalised, and a
        // triangle without area gives 0 and passes.
        const glm::vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
        if (glm::dot(face, m.normals[a] + m.normals[b] + m.normals[c]) < 0.0f)
            ++wrong;
    }
    // Counted first and checked once, so a flipped mesh gives one failure with a number rather
    // than one per triangle.
    EXPECT_EQ(wrong, 0);
}

} // namespace

// Parts land where the recipe places them, on the game's own axes (the file's
// mirroring undone by the loader), in their submeshes, with their colours and
// outward faces; the same recipe gives the same bytes.
TEST(MeshRecipe, PartsMergeIntoOneMeshAsTheGameReadsIt) {
    // The parts are spread out so that each outer bound has one owner: the box at x = 5 reaches 6,
    // the lathe at x = -5 with radius 1 reaches -6, the cylinder tops out at 3 and the sphere at z
    // = -4 reaches -5. The disc's scale of -1 mirrors it, which would turn its faces inside out if
    // the winding weren't flipped along.
    const char* recipe = R"({ "name": "post", "parts": [
        { "type": "box", "size": [2, 2, 2], "at": [5, 1, 0], "color": "#f00" },
        { "type": "cylinder", "radius": 0.5, "height": 3, "segments": 12, "submesh": 1, "color": "#0f0" },
        { "type": "sphere", "radius": 1, "at": [0, 0, -4], "submesh": 1 },
        { "type": "lathe", "profile": [[0, 0], [1, 0], [0.5, 1]], "at": [-5, 0, 0], "rotate": [0, 90, 0] },
        { "type": "sweep", "path": [[0, 0, 5], [1, 1, 6], [2, 0, 7]], "radius": 0.1, "taper": [1, 0.5] },
        { "type": "disc", "radius": 0.3, "at": [0, 2, 10], "doubleSided": true, "scale": [-1, 1, 1] } ] })";
    EXPECT_EQ(generate("mesh", recipe), generate("mesh", recipe));
    const auto mesh = load(recipe);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->name, "post");
    // Parts without a "submesh" go to 0, the cylinder and the sphere to 1.
    ASSERT_EQ(mesh->subMeshCount(), 2u);
    EXPECT_NEAR(mesh->bounds.min().x, -6.0f, 1e-3f);
    EXPECT_NEAR(mesh->bounds.max().x, 6.0f, 1e-3f);
    EXPECT_NEAR(mesh->bounds.max().y, 3.0f, 1e-3f);
    EXPECT_NEAR(mesh->bounds.min().z, -5.0f, 1e-3f);
    expectFrontsOutward(*mesh);
    // The box is the first part of submesh 0: red, and right of the origin.
    const engine::SubMesh box = mesh->subMesh(0);
    // indexStart counts in the shared index list, so the first vertex is found through that list
    // and not used as a position directly.
    const auto first = mesh->indices[box.indexStart];
    // The box spans x from 4 to 6. Had the mirroring not been undone, this vertex would lie at -4
    // or beyond.
    EXPECT_GT(mesh->positions[first].x, 3.9f);
    EXPECT_EQ(mesh->colors[first], glm::vec4(1, 0, 0, 1));
    const engine::SubMesh post = mesh->subMesh(1);
    EXPECT_EQ(mesh->colors[mesh->indices[post.indexStart]], glm::vec4(0, 1, 0, 1));
}

// A height field's flat lane sits at its height, blends into the hills within
// its margin and takes its colour; outside, the hills roll.
TEST(MeshRecipe, HeightFieldsRollAroundTheirFlats) {
    // 40 cells over 40 units put the vertices one unit apart. The lane covers x from -2 to 2 and
    // its margin of 4 runs on to 6, so the hills are untouched from |x| = 6 outwards.
    const auto mesh = load(R"({ "parts": [ { "type": "heightfield", "size": [40, 40], "cells": [40, 40],
        "hills": { "seed": 5, "scale": 10, "amplitude": 3 },
        "flats": [ { "rect": [-2, -20, 2, 20], "height": 0.5, "margin": 4, "color": "#0f0", "stripes": 5 } ],
        "colors": [[0, "#000"], [3, "#fff"]] } ] })");
    ASSERT_TRUE(mesh);
    expectFrontsOutward(*mesh);
    // Start far outside the possible heights, so the first hill vertex sets both.
    float lo = 1e9f, hi = -1e9f;
    bool stripe[2] = {false, false};
    for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
        const glm::vec3 p = mesh->positions[i];
        if (std::abs(p.x) <= 2.0f) {
            EXPECT_NEAR(p.y, 0.5f, 1e-4f);
            EXPECT_EQ(mesh->colors[i].r, 0.0f);
            // Slot 1 is the lane's full green and slot 0 a darker one; both have to turn up. Red
            // stays 0 in either, so the stripes change the shade but not the hue.
            stripe[mesh->colors[i].g < 1.0f ? 0 : 1] = true;
        } else if (std::abs(p.x) >= 6.0f) {
            // Vertices between 2 and 6 are left out here: they are part lane, part hill, and have
            // no fixed height to compare with.
            lo = std::min(lo, p.y);
            hi = std::max(hi, p.y);
        }
        // A height field never folds over, so its normals point upwards even on the steepest
        // blend.
        EXPECT_GT(mesh->normals[i].y, 0.0f);
    }
    EXPECT_GT(hi - lo, 1.0f);
    EXPECT_TRUE(stripe[0] && stripe[1]); // mown stripes alternate
}

// A baked light keeps faces towards it at their colour and darkens the
// others down to the ambient share.
TEST(MeshRecipe, ShadeBakesALightIntoTheColours) {
    // The light shines straight down. The top faces it fully and keeps 1.0; the sides stand
    // edge-on to it, get none, and fall to the ambient 0.4.
    const auto mesh = load(R"({ "shade": { "light": [0, -1, 0], "ambient": 0.4 },
        "parts": [ { "type": "box", "size": [1, 1, 1], "color": "#ffffff" } ] })");
    ASSERT_TRUE(mesh);
    // Record that both kinds of face were met, as otherwise a mesh without them would pass without
    // a check.
    bool top = false, side = false;
    for (std::size_t i = 0; i < mesh->colors.size(); ++i) {
        if (mesh->normals[i].y > 0.9f) {
            EXPECT_NEAR(mesh->colors[i].r, 1.0f, 1e-3f);
            top = true;
        } else if (std::abs(mesh->normals[i].y) < 0.1f) {
            EXPECT_NEAR(mesh->colors[i].g, 0.4f, 1e-3f);
            side = true;
        }
        // Shading darkens the colour but must leave the opacity alone.
        EXPECT_EQ(mesh->colors[i].a, 1.0f);
    }
    EXPECT_TRUE(top && side);
}

TEST(MeshRecipe, BrokenRecipesNameThePartAndTheFault) {
    // Part numbers count from zero: in the case with two boxes the second is at fault and is named
    // "part 1". The faults in "shade" belong to the whole recipe and are matched by their key or
    // wording.
    const std::pair<const char*, const char*> cases[] = {
        {R"([])", "JSON object"},
        {R"({ "parts": [] })", "non-empty"},
        {R"({ "parts": [ { "type": "teapot" } ] })", "part 0: unknown type"},
        {R"({ "parts": [ { "type": "box", "size": [1, 1, 1] }, { "type": "box", "size": [1, 0, 1] } ] })",
         "part 1: \"size\" must be positive"},
        {R"({ "parts": [ { "type": "lathe", "profile": [[1, 0]] } ] })", "at least 2 points"},
        {R"({ "parts": [ { "type": "cylinder", "segments": 2 } ] })", "\"segments\""},
        {R"({ "parts": [ { "type": "sweep", "path": [[0, 0, 0], [0, 1, 0]], "radius": -1 } ] })",
         "\"radius\""},
        {R"({ "parts": [ { "type": "heightfield", "size": [1, 1], "cells": [0, 4] } ] })", "\"cells\""},
        {R"({ "parts": [ { "type": "box", "size": [1, 1, 1], "submesh": 99 } ] })", "\"submesh\""},
        {R"({ "parts": [ { "type": "box", "size": [1, 1, 1], "scale": 0 } ] })", "\"scale\""},
        {R"({ "parts": [ { "type": "box", "size": [1, 1, 1], "color": "green" } ] })", "no colour"},
        {R"({ "shade": { "light": [0, 0, 0] }, "parts": [ { "type": "box", "size": [1, 1, 1] } ] })",
         "cannot be zero"},
        {R"({ "shade": { "ambient": 2 }, "parts": [ { "type": "box", "size": [1, 1, 1] } ] })",
         "\"ambient\""},
    };
    for (const auto& [json, fault] : cases) {
        try {
            generate("mesh", json);
            ADD_FAILURE() << "accepted " << json;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(fault), std::string::npos) << e.what();
        }
    }
}
