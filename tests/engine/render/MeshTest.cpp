/*
 * Checks the mesh container, the built-in shapes and the bounds arithmetic without drawing
 * anything. One parameterised test puts each shape through the same checks of size, stream lengths
 * and winding. The remaining tests cover segment counts, copying, validation and normals, all
 * resting on one convention: a triangle that looks clockwise to the viewer shows its front.
 */
#include <gtest/gtest.h>

#include <functional>

#include <glm/geometric.hpp>

#include "engine/render/BoundsMath.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

using namespace engine;

namespace {

// size is the full extent of the mesh bounds on each axis, not half of it.
struct PrimitiveCase {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    glm::vec3 size;
};

class PrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

// Every triangle faces away from the centre (clockwise seen from outside) and
// the mesh is well formed with the documented size.
TEST_P(PrimitiveTest, WellFormedOutwardFacingAndSized) {
    const auto& c = GetParam();
    auto mesh = c.make();
    // Asserted first, because the loop below uses the indices to read positions and normals
    // without checking them.
    ASSERT_TRUE(mesh->valid()) << c.name;
    EXPECT_EQ(mesh->normals.size(), mesh->positions.size());
    EXPECT_EQ(mesh->uvs.size(), mesh->positions.size());
    EXPECT_EQ(mesh->indices.size() % 3, 0u);
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(mesh->bounds.size[axis], c.size[axis], 1e-4f) << c.name;
    int checked = 0;
    for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
        const auto& P = mesh->positions;
        const glm::vec3 a = P[mesh->indices[i]], b = P[mesh->indices[i + 1]], cc = P[mesh->indices[i + 2]];
        const glm::vec3 n = glm::cross(b - a, cc - a);
        // Triangles that collapse to almost no area have no usable direction, so their cross
        // product is not tested.
        if (glm::length(n) < 1e-7f)
            continue; // pole slivers
        const glm::vec3 vertexNormal = mesh->normals[mesh->indices[i]] + mesh->normals[mesh->indices[i + 1]] +
                                       mesh->normals[mesh->indices[i + 2]];
        // The summed vertex normals need no normalising, as only the sign of the dot product
        // matters.
        EXPECT_GT(glm::dot(n, vertexNormal), 0.0f) << c.name << " triangle " << i / 3;
        ++checked;
    }
    // Without this, a mesh with no triangles, or with nothing but slivers, would pass the loop
    // untested.
    EXPECT_GT(checked, 0);
}

// Round shapes reach their full width only where vertices land on the axes, as with 12 or 16
// segments. The disc with three has corners at 0, 120 and 240 degrees: x runs from -0.25 to 0.5,
// giving 0.75, and y spans 2 * 0.433 = 0.866.
INSTANTIATE_TEST_SUITE_P(
    Builtins, PrimitiveTest,
    ::testing::Values(
        PrimitiveCase{"box",
                      [] {
                          return primitives::box({1, 2, 3});
                      },
                      {1, 2, 3}},
        PrimitiveCase{"sphere", [] { return primitives::sphere(0.5f, 16, 8); }, {1, 1, 1}},
        PrimitiveCase{"cylinder", [] { return primitives::cylinder(0.5f, 2.0f, 12); }, {1, 2, 1}},
        PrimitiveCase{"capsule", [] { return primitives::capsule(0.5f, 3.0f, 12, 4); }, {1, 3, 1}},
        PrimitiveCase{"plane", [] { return primitives::plane(10, 4, 3); }, {10, 0, 4}},
        PrimitiveCase{"quad", [] { return primitives::quad(2, 1); }, {2, 1, 0}},
        PrimitiveCase{"disc", [] { return primitives::disc(0.5f, 3); }, {0.75f, 0.866025f, 0}},
        PrimitiveCase{"ring", [] { return primitives::ring(0.25f, 0.5f, 4); }, {1, 1, 0}}));

// A disc has one triangle per segment, so 7 give 21 indices. A ring has two per segment, so 9 give
// 54.
TEST(Primitives, SegmentCountsShapeDiscAndRing) {
    EXPECT_EQ(primitives::disc(1, 7)->indices.size(), 7u * 3u);
    EXPECT_EQ(primitives::ring(0.5f, 1, 9)->indices.size(), 9u * 6u);
    // Fewer than three segments makes no sense; three is the least.
    EXPECT_EQ(primitives::disc(1, 1)->indices.size(), 3u * 3u);
}

TEST(Primitives, QuadFacesACameraLookingAlongZ) {
    auto q = primitives::quad();
    for (const auto& n : q->normals)
        EXPECT_EQ(n, glm::vec3(0, 0, -1));
}

TEST(Mesh, CopyGetsItsOwnIdentityAndBoundsAreWritable) {
    auto box = primitives::box();
    Mesh copy = *box;
    EXPECT_NE(copy.id(), box->id());
    EXPECT_EQ(copy.positions, box->positions);
    // Widening a copy's bounds leaves the original alone (the target mesh widening).
    copy.bounds.size.x = 100;
    EXPECT_FLOAT_EQ(copy.bounds.size.x, 100.0f);
    EXPECT_FLOAT_EQ(box->bounds.size.x, 1.0f);
    EXPECT_EQ(copy.bounds.center, box->bounds.center);
}

// Each fault is undone before the next is tried, so every rejection has a single cause. Index 3 is
// one past the last of three vertices, one normal does not match three positions, and the submesh
// asks for 6 indices where 3 exist. An empty normal stream is allowed.
TEST(Mesh, ValidRejectsOutOfRangeIndicesAndMismatchedStreams) {
    Mesh m;
    m.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    m.indices = {0, 1, 2};
    EXPECT_TRUE(m.valid());
    m.indices = {0, 1, 3};
    EXPECT_FALSE(m.valid());
    m.indices = {0, 1, 2};
    m.normals = {{0, 0, 1}};
    EXPECT_FALSE(m.valid());
    m.normals.clear();
    m.submeshes = {{0, 6, MeshTopology::Triangles}};
    EXPECT_FALSE(m.valid());
}

TEST(Mesh, RecalculateNormalsPointsToTheClockwiseFront) {
    Mesh m;
    // Seen from -z (a camera looking along +z) these run clockwise.
    m.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    m.indices = {0, 1, 2};
    // The version has to rise when the mesh data is recalculated, so that a change can be noticed.
    const auto v = m.version();
    m.recalculateNormals();
    EXPECT_GT(m.version(), v);
    for (const auto& n : m.normals)
        EXPECT_NEAR(n.z, -1.0f, 1e-6f);
}

// Bounds hold a centre and a full size, so the first box runs from -1 to 1 and the added point
// stretches only its upper x to 3.
TEST(Bounds, EncapsulateAndTransform) {
    Bounds b{{0, 0, 0}, {2, 2, 2}};
    b.encapsulate(glm::vec3(3, 0, 0));
    EXPECT_EQ(b.min(), glm::vec3(-1, -1, -1));
    EXPECT_EQ(b.max(), glm::vec3(3, 1, 1));
    glm::mat4 m(1.0f);
    m[0] = {0, 1, 0, 0};  // x -> y
    m[1] = {-1, 0, 0, 0}; // y -> -x
    m[3] = {10, 0, 0, 1};
    // The centre (1, 0, 0) turns to (0, 1, 0) and moves to (10, 1, 0). The quarter turn swaps the
    // x and y sizes, so y now runs from -1 to 3 and contains 2.5.
    const Bounds t = transformBounds(Bounds{{1, 0, 0}, {4, 2, 2}}, m);
    EXPECT_EQ(t.center, glm::vec3(10, 1, 0));
    EXPECT_EQ(t.size, glm::vec3(2, 4, 2));
    EXPECT_TRUE(t.contains({10, 2.5f, 0}));
    EXPECT_FALSE(boundsIntersect(t, Bounds{{0, 0, 0}, {2, 2, 2}}));
}

} // namespace
