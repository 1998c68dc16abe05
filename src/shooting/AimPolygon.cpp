/*
 * Builds the crosshair's polygons and tracks whether a finger covers them. The right hand's shapes
 * are scaled from fixed outlines by the crosshair radius, and the left hand's are derived from
 * those. Choosing a hand copies one pair into the working polygons, which both the hit test and
 * the debug drawing read. The status carries over from one test to the next, so the answer depends
 * on earlier positions.
 */
#include "src/shooting/AimPolygon.h"

#include "engine/render/DebugLines.h"
#include "src/core/DebugEx.h"

namespace {

std::vector<glm::vec2> scaled(std::vector<glm::vec2> vertices, float r, float factor) {
    for (glm::vec2& v : vertices)
        v *= r * factor;
    return vertices;
}

// The small polygon reaches far up and to the left and only a little below
// the centre, where a right-hand thumb rests on the crosshair.
std::vector<glm::vec2> smallRightHand(float r) {
    return scaled(
        {{1, 0}, {0, 2}, {-1.3f, 2.1f}, {-1.8f, 1.8f}, {-2.1f, 1}, {-1.3f, 0}, {-0.4f, -0.5f}, {0, -0.6f}}, r,
        AimPolygon::kSmallScale);
}

std::vector<glm::vec2> largeRightHand(float r) {
    return scaled({{2, 0},
                   {1.5f, 1.5f},
                   {0, 2},
                   {-1.3f, 2.1f},
                   {-1.8f, 1.8f},
                   {-2.1f, 1},
                   {-2, 0},
                   {-2.1f, -1},
                   {-1.8f, -1.8f},
                   {-1.3f, -2.1f},
                   {0, -2},
                   {1.5f, -1.5f}},
                  r, AimPolygon::kLargeScale);
}

} // namespace

// The left polygons are built from the finished right ones, so the right ones must stay declared
// first in the class: members are initialised in declaration order.
AimPolygon::AimPolygon(float crosshair_radius, Tarvo::Data::Hand handLike)
    : righthandPolygonIn(smallRightHand(crosshair_radius)),
      righthandPolygonOut(largeRightHand(crosshair_radius)),
      lefthandPolygonIn(Inverse_Polygon2D::create(righthandPolygonIn.Vects())),
      lefthandPolygonOut(Inverse_Polygon2D::create(righthandPolygonOut.Vects())), hand_(handLike) {
    OnHandLikeChanged(handLike);
}

void AimPolygon::OnHandLikeChanged(Tarvo::Data::Hand handLike) {
    hand_ = handLike;
    const bool right = handLike == Tarvo::Data::Hand::RightHand;
    // Copies the polygons and leaves `status` alone, so a finger already covering is next tested
    // against the new hand's large polygon.
    mPolygonIn = right ? righthandPolygonIn : lefthandPolygonIn;
    mPolygonOut = right ? righthandPolygonOut : lefthandPolygonOut;
}

// Tests one polygon per call. A finger that stays inside gives Enter_Small once and Enter_Big from
// the next call on; after leaving the large polygon it must enter the small one again.
PolygonStatus AimPolygon::inPolygon(const glm::vec2& pos) {
    if (status == PolygonStatus::None) {
        if (mPolygonIn.PointInPolygon(pos))
            status = PolygonStatus::Enter_Small;
        return status;
    }
    status = mPolygonOut.PointInPolygon(pos) ? PolygonStatus::Enter_Big : PolygonStatus::None;
    return status;
}

void AimPolygon::drawPolygon(const glm::vec3& offset) const {
    DrawLine(offset, mPolygonIn);
    DrawLine(offset, mPolygonOut);
}

void AimPolygon::DrawLine(const glm::vec3& offset, const Polygon2D& polygon) {
#if TARVO_DEBUGEX_ENABLED
    const std::vector<glm::vec2>& v = polygon.Vects();
    // The remainder closes the outline: with 12 vertices, the last line joins vertex 11 to vertex
    // 0.
    for (size_t i = 0; i < v.size(); ++i)
        engine::DebugLines::line(add(offset, v[i]), add(offset, v[(i + 1) % v.size()]), engine::colors::red);
#else
    (void)offset;
    (void)polygon;
#endif
}
