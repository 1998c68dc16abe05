// Polygon, plane, clipping and model-bounds utilities.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "src/targets/Geometry.h"
#include "src/targets/Polygon2D.h"

namespace {

using engine::vec3;
using namespace Tarvo::Util;

// Counting only two of the four sides means that a point on the border between two stacked squares
// belongs to the lower one alone, never to both.
TEST(GeometryTest, SquareEdgesCountOnTopAndRightOnly) {
    const Polygon2D square({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    struct Case {
        glm::vec2 p;
        bool inside;
    };
    const Case cases[] = {
        {{0.5f, 1.0f}, true},  // top edge
        {{1.0f, 0.5f}, true},  // right edge
        {{0.5f, 0.0f}, false}, // bottom edge
        {{0.0f, 0.5f}, false}, // left edge
        {{0.5f, 0.5f}, true},  {{2.0f, 0.5f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(square.PointInPolygon(c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST(GeometryTest, MirrorContainsTheMirroredPointsAndSharedArraysStayShared) {
    // The star is lopsided: its left tip is at x -0.5 and its right one at 3. A mirror that did
    // nothing would therefore fail the comparison.
    const std::vector<glm::vec2> star{{0, 3}, {1, 1}, {3, 0}, {1, -1}, {0, -3}, {-0.5f, 0}};
    const Polygon2D src(star);
    const Inverse_Polygon2D mirror = Inverse_Polygon2D::create(star);
    // No sampled x equals a vertex x, so the samples miss the corners. That matters because edges
    // are treated differently on the left and right, and a mirrored point on an edge could change
    // its answer.
    for (float x = -3.05f; x < 3.1f; x += 0.37f)
        for (float y = -3.05f; y < 3.1f; y += 0.41f)
            EXPECT_EQ(mirror.PointInPolygon({-x, y}), src.PointInPolygon({x, y})) << x << "," << y;
    EXPECT_EQ(star[1], glm::vec2(1, 1)) << "the source array is not changed";

    auto shared = std::make_shared<std::vector<glm::vec2>>(star);
    const Inverse_Polygon2D kept(shared);
    // Vertex 1 is used because its x is not 0; mirroring would turn it into (-1, 1), whereas
    // vertex 0 would look the same either way.
    EXPECT_EQ(kept.Vects()[1], glm::vec2(1, 1)) << "the constructor does not mirror";
    (*shared)[1] = {5, 5};
    // Equal addresses prove that the polygon holds the caller's vector and not a copy, so the
    // write of (5, 5) shows through it.
    EXPECT_EQ(&kept.Vects(), shared.get());
    EXPECT_EQ(kept.Vects()[1], glm::vec2(5, 5));
}

TEST(GeometryTest, ClampListIndexWrapsBothWays) {
    // C++ gives -6 % 5 as -1, so a negative remainder needs the size added once more: -1 + 5 = 4.
    // A size of zero or less yields 0, with no division by zero.
    struct Case {
        int index, size, want;
    } cases[] = {{-1, 5, 4}, {5, 5, 0}, {12, 5, 2}, {-6, 5, 4}, {3, 5, 3}, {2, 0, 0}, {-3, -4, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(MathUtility::ClampListIndex(c.index, c.size), c.want) << c.index << " of " << c.size;
}

TEST(GeometryTest, PlaneDistanceAndRayCrossing) {
    EXPECT_FLOAT_EQ(Geometry::DistanceFromPointToPlane({0, 1, 0}, {0, 2, 0}, {5, 5, 5}), 3.0f);
    // The distance is signed and scales with the normal's length: the point is 1 below the plane
    // and the normal is 2 long, giving -2. Pass a unit normal to get a true distance.
    EXPECT_FLOAT_EQ(Geometry::DistanceFromPointToPlane({0, 2, 0}, {0, 2, 0}, {5, 1, 5}), -2.0f);
    // A line behind its start still meets the plane (t < 0).
    const vec3 p =
        Intersections::GetRayPlaneIntersectionCoordinate({0, 0, 4}, {0, 0, 1}, {1, 2, 6}, {0, 0, 1});
    EXPECT_EQ(p, vec3(1, 2, 4));
    // The plane is x = 1 and the line leaves the origin along the diagonal, meeting it at (1, 0,
    // 1) after a length of √2. Normalising rounds, hence the tolerance.
    const vec3 q = Intersections::GetRayPlaneIntersectionCoordinate({1, 0, 0}, {1, 0, 0}, {0, 0, 0},
                                                                    glm::normalize(vec3(1, 0, 1)));
    EXPECT_NEAR(q.x, 1.0f, 1e-5f);
    EXPECT_NEAR(q.z, 1.0f, 1e-5f);
    // The direction is at right angles to the normal, so the division is by zero and x becomes
    // infinite. Callers have to test the result for being finite.
    const vec3 parallel =
        Intersections::GetRayPlaneIntersectionCoordinate({0, 0, 0}, {0, 1, 0}, {0, 1, 0}, {1, 0, 0});
    EXPECT_FALSE(std::isfinite(parallel.x));
}

TEST(GeometryTest, ClippingByPolygonsAndPlanes) {
    const std::vector<vec3> unit{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    // The winding of the clip polygon decides which side of its edges is inside. Reversing the
    // same four corners, as in bigCw, turns every edge plane around and nothing survives.
    const std::vector<vec3> bigCcw{{-1, 0, -1}, {2, 0, -1}, {2, 0, 2}, {-1, 0, 2}};
    const std::vector<vec3> bigCw{{-1, 0, -1}, {-1, 0, 2}, {2, 0, 2}, {2, 0, -1}};
    EXPECT_EQ(SutherlandHodgman::ClipPolygon(unit, bigCcw), unit);
    EXPECT_TRUE(SutherlandHodgman::ClipPolygon(unit, bigCw).empty());
    EXPECT_TRUE(SutherlandHodgman::ClipPolygon(unit, unit).empty()) << "every vertex lies on a plane";
    EXPECT_TRUE(SutherlandHodgman::ClipPolygon(unit, std::vector<vec3>{{0, 0, 0}, {0, 0, 0}}).empty());

    const std::vector<vec3> tri{{0, 0, 0}, {2, 0, 0}, {1, 0, 2}};
    // Only points strictly beyond x = 1 are kept. The vertex (2, 0, 0) stays and the first edge
    // adds the crossing (1, 0, 0), while (1, 0, 2) lies on the plane and adds no point.
    const std::vector<Plane> right{Plane({1, 0, 0}, {1, 0, 0})};
    const std::vector<vec3> half = SutherlandHodgman::ClipPolygon(tri, right);
    ASSERT_EQ(half.size(), 2u);
    EXPECT_EQ(half[0], vec3(1, 0, 0));
    EXPECT_EQ(half[1], vec3(2, 0, 0));

    // A square cut by a diagonal plane keeps the corner and two crossings.
    const std::vector<vec3> corner =
        SutherlandHodgman::ClipPolygon(unit, std::vector<Plane>{Plane({1, 0, 0.5f}, {1, 0, 1})});
    // The plane keeps x + z > 1.5. Only (1, 0, 1) with sum 2 passes, and the cuts fall at (1, 0,
    // 0.5) and (0.5, 0, 1), in the order of the outline.
    ASSERT_EQ(corner.size(), 3u);
    EXPECT_NEAR(corner[0].x, 1.0f, 1e-5f);
    EXPECT_NEAR(corner[0].z, 0.5f, 1e-5f);
    EXPECT_EQ(corner[1], vec3(1, 0, 1));
    EXPECT_NEAR(corner[2].x, 0.5f, 1e-5f);
    EXPECT_EQ(unit.size(), 4u);
}

class ModelBoundsTest : public ::testing::Test {
protected:
    engine::GameObject& box(const char* name, engine::GameObject* parent, const vec3& local,
                            const vec3& size = vec3(1.0f)) {
        engine::GameObject& o = engine::GameObject::create(name, parent);
        o.transform().localPosition(local);
        o.add<engine::MeshFilter>().sharedMesh(engine::primitives::box(size));
        o.add<engine::MeshRenderer>().sharedMaterial(std::make_shared<engine::Material>("Unlit/Color"));
        return o;
    }
    engine::World world;
};

TEST_F(ModelBoundsTest, CenterIsTheMeanOfTheLeaves) {
    engine::GameObject& model = engine::GameObject::create("model");
    model.transform().position({10, 0, 0});
    box("a", &model, {0, 0, 0});
    engine::GameObject& group = engine::GameObject::create("group", &model);
    box("b", &group, {2, 0, 0});
    box("c", &group, {4, 3, 0});
    const vec3 c = VexaGeneralBounds::CENTER(&model);
    // The leaves stand at x 10, 12 and 14, so the mean is 12. Counting the group node at 10 as
    // well would give 11.5.
    EXPECT_NEAR(c.x, 12.0f, 1e-4f);
    EXPECT_NEAR(c.y, 1.0f, 1e-4f);

    engine::GameObject& bare = engine::GameObject::create("bare");
    bare.transform().position({1, 2, 3});
    // A model without children falls back to its own position.
    EXPECT_EQ(VexaGeneralBounds::CENTER(&bare), vec3(1, 2, 3));
    // Two matches the direct children, "a" and "group"; the boxes below the group are not counted.
    EXPECT_EQ(VexaGeneralBounds::getCompNoRoot(&model).size(), 2u);
}

TEST_F(ModelBoundsTest, BoundsMeasuredAtTheOriginAndDividedByTheScales) {
    engine::GameObject& holder = engine::GameObject::create("holder");
    holder.transform().localScale({2, 2, 2});
    engine::GameObject& model = box("model", &holder, {5, 0, 0});
    box("arm", &model, {1, 0, 0});
    const vec3 before = model.transform().position();
    const engine::Bounds b = VexaGeneralBounds::BOUNDS(&model);
    EXPECT_EQ(model.transform().position(), before);
    // At the origin the two boxes span x -1..3 (world units, scaled by 2): size 4 / 2.
    EXPECT_NEAR(b.center.x, 1.0f, 1e-4f);
    // Only the size is divided by the scale. The centre above stays in world units, as halving it
    // would give 0.5.
    EXPECT_NEAR(b.size.x, 2.0f, 1e-4f);
    EXPECT_NEAR(b.size.y, 1.0f, 1e-4f);
    // The model's own scale is 1; the 2 comes from its holder, so scales multiply up through the
    // parents.
    EXPECT_EQ(VexaGeneralBounds::scaleValue(&model), vec3(2.0f));
}

} // namespace
