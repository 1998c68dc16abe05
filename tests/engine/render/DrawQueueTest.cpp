#include <gtest/gtest.h>

#include "engine/render/DrawQueue.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

using namespace engine;

namespace {

// Opaque items batch by material; transparent ones go back to front by where
// their geometry is, even when it is built in world space (identity matrix).
TEST(DrawQueue, BatchesOpaqueByMaterialAndSortsTransparentBackToFront) {
    Material a("Unlit/NoShadowPlanar"), b("Unlit/NoShadowPlanar"), glass("ETC+Alpha/Unlit/Transparent");
    Mesh near, far, unit;
    near.positions = {{0, 0, 2}, {1, 0, 2}};
    far.positions = {{0, 0, 50}, {1, 0, 50}};
    unit.positions = {{0, 0, 0}};
    near.recalculateBounds();
    far.recalculateBounds();
    unit.recalculateBounds();
    const std::vector<DrawItem> items{DrawItem{&unit, 0, &a}, DrawItem{&near, 0, &glass},
                                      DrawItem{&unit, 0, &b}, DrawItem{&far, 0, &glass},
                                      DrawItem{&unit, 0, &a}};
    DrawQueue q;
    ViewSetup view; // at the origin looking along +z
    q.build(view, items);
    const auto& s = q.sorted();
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[0]->material, s[1]->material); // the two items of one material are next to each other
    EXPECT_EQ(s[2]->material, &b);
    EXPECT_EQ(s[3]->mesh, &far);
    EXPECT_EQ(s[4]->mesh, &near);
}

} // namespace
