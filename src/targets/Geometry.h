#pragma once
// 3D geometry utilities on the engine's vectors (y up): a plane, the signed
// point-to-plane distance, the ray-plane crossing, a wrap-around list index,
// Sutherland-Hodgman clipping against a polygon's edges or a list of planes,
// and a model's centre and bounds measured from its renderers.

#include <cstdint>
#include <vector>

#include "engine/scene/Math.h"

namespace engine {
class GameObject;
}

namespace Tarvo::Util {

// A plane through `pos`; its positive side is the side `normal` points to.
struct Plane {
    engine::vec3 pos{0.0f};
    engine::vec3 normal{0.0f, 1.0f, 0.0f};
    Plane() = default;
    Plane(const engine::vec3& p, const engine::vec3& n) : pos(p), normal(n) {}
};

class Geometry {
public:
    // dot(planeNormal, pointPos - planePos): the true distance for a unit
    // normal; its sign tells the side.
    static float DistanceFromPointToPlane(const engine::vec3& planeNormal, const engine::vec3& planePos,
                                          const engine::vec3& pointPos);
};

class Intersections {
public:
    // The point where the line through rayStart along rayDir meets the plane;
    // t may be negative. A line parallel to the plane gives no finite point.
    static engine::vec3 GetRayPlaneIntersectionCoordinate(const engine::vec3& planePos,
                                                          const engine::vec3& planeNormal,
                                                          const engine::vec3& rayStart,
                                                          const engine::vec3& rayDir);
};

class MathUtility {
public:
    // `index` wrapped into [0, listSize): -1 gives listSize - 1. 0 for listSize <= 0.
    static int32_t ClampListIndex(int32_t index, int32_t listSize);
};

class SutherlandHodgman {
public:
    // poly_1 clipped by the edges of poly_2 (both in the x-z plane; the
    // inside is the left of each edge when poly_2 runs counter-clockwise
    // with x right and z up). Vertices lying on an edge are dropped.
    static std::vector<engine::vec3> ClipPolygon(const std::vector<engine::vec3>& poly_1,
                                                 const std::vector<engine::vec3>& poly_2);
    // poly_1 clipped by each plane in turn, keeping what lies strictly on the positive sides.
    static std::vector<engine::vec3> ClipPolygon(const std::vector<engine::vec3>& poly_1,
                                                 const std::vector<Plane>& clippingPlanes);
};

class VexaGeneralBounds {
public:
    // The mean of the world-box centres of the model's leaf renderers; the
    // model's position when it has none.
    static engine::vec3 CENTER(engine::GameObject* model);
    // The box around the model's renderers measured with the model at the
    // origin, its size divided by the scales up the parent chain.
    static engine::Bounds BOUNDS(engine::GameObject* model);

    static void calculateCenter(engine::GameObject* node, engine::vec3& sum, int32_t& counter);
    static void calculateBounds(engine::GameObject* node, engine::Bounds& bounds);
    static engine::vec3 scaleValue(engine::GameObject* model);
    static engine::vec3 calculateScale(engine::GameObject* node, engine::vec3& scale);
    static std::vector<engine::GameObject*> getCompNoRoot(engine::GameObject* go);
};

} // namespace Tarvo::Util
