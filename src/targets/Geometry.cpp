/*
 * Does plane and polygon arithmetic and measures models by walking their object trees. Clipping
 * against a polygon first turns each of its edges into a vertical plane, then runs the plane
 * version, which cuts the result of one plane with the next. The model functions recurse through
 * getCompNoRoot, adding into values the caller passes by reference. BOUNDS moves the model for a
 * moment while it measures.
 */
#include "src/targets/Geometry.h"

#include <glm/geometric.hpp>

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace Tarvo::Util {

using engine::vec3;

float Geometry::DistanceFromPointToPlane(const vec3& planeNormal, const vec3& planePos,
                                         const vec3& pointPos) {
    return glm::dot(planeNormal, pointPos - planePos);
}

vec3 Intersections::GetRayPlaneIntersectionCoordinate(const vec3& planePos, const vec3& planeNormal,
                                                      const vec3& rayStart, const vec3& rayDir) {
    // Both dot products use the negated normal, so the signs cancel and either facing of the plane
    // gives the same point. With the plane at y = 0, a start at y = 6 and direction (0, -1, 0), t
    // is 6 / 1 = 6.
    const float t = glm::dot(planePos - rayStart, -planeNormal) / glm::dot(-planeNormal, rayDir);
    return rayStart + rayDir * t;
}

int32_t MathUtility::ClampListIndex(int32_t index, int32_t listSize) {
    if (listSize <= 0)
        return 0;
    // The remainder of a negative index is negative in C++, hence the added listSize: for -1 in a
    // list of 4, -1 + 4 = 3, and 3 % 4 = 3.
    return ((index % listSize) + listSize) % listSize;
}

std::vector<vec3> SutherlandHodgman::ClipPolygon(const std::vector<vec3>& poly_1,
                                                 const std::vector<vec3>& poly_2) {
    std::vector<Plane> planes;
    const int32_t n = static_cast<int32_t>(poly_2.size());
    planes.reserve(poly_2.size());
    for (int32_t i = 0; i < n; ++i) {
        const vec3& a = poly_2[i];
        const vec3& b = poly_2[MathUtility::ClampListIndex(i + 1, n)];
        const vec3 d = b - a;
        // The edge turned a quarter to its left in the x-z plane: an edge along (1, 0, 0) gets the
        // normal (0, 0, 1).
        vec3 normal(-d.z, 0.0f, d.x);
        // Two equal neighbouring vertices give a zero vector, and normalizing that would yield
        // NaN.
        if (glm::dot(normal, normal) > 0.0f)
            normal = glm::normalize(normal);
        planes.emplace_back((a + b) * 0.5f, normal);
    }
    return ClipPolygon(poly_1, planes);
}

std::vector<vec3> SutherlandHodgman::ClipPolygon(const std::vector<vec3>& poly_1,
                                                 const std::vector<Plane>& clippingPlanes) {
    std::vector<vec3> current = poly_1;
    std::vector<vec3> output;
    for (const Plane& plane : clippingPlanes) {
        output.clear();
        const int32_t m = static_cast<int32_t>(current.size());
        for (int32_t i = 0; i < m; ++i) {
            const vec3& a = current[i];
            const vec3& b = current[MathUtility::ClampListIndex(i + 1, m)];
            const float da = Geometry::DistanceFromPointToPlane(plane.normal, plane.pos, a);
            const float db = Geometry::DistanceFromPointToPlane(plane.normal, plane.pos, b);
            // Called only when a and b lie strictly on opposite sides, so b - a is not zero and
            // the line is not parallel to the plane.
            const auto crossing = [&] {
                return Intersections::GetRayPlaneIntersectionCoordinate(plane.pos, plane.normal, a,
                                                                        glm::normalize(b - a));
            };
            // Each edge adds its end point b, not its start, so a kept vertex enters once, from
            // the edge that ends in it. An edge coming in adds the crossing before b, which keeps
            // the vertices in order.
            if (da > 0.0f && db > 0.0f) {
                output.push_back(b);
            } else if (da < 0.0f && db > 0.0f) {
                output.push_back(crossing());
                output.push_back(b);
            } else if (da > 0.0f && db < 0.0f) {
                output.push_back(crossing());
            }
        }
        current.swap(output);
    }
    return current;
}

vec3 VexaGeneralBounds::CENTER(engine::GameObject* model) {
    if (!model)
        return vec3(0.0f);
    vec3 sum(0.0f);
    int32_t counter = 0;
    calculateCenter(model, sum, counter);
    return counter > 0 ? sum / static_cast<float>(counter) : model->transform().position();
}

// Only leaves count, each once: a node with children adds nothing of its own.
void VexaGeneralBounds::calculateCenter(engine::GameObject* node, vec3& sum, int32_t& counter) {
    if (!node)
        return;
    if (node->childCount() == 0) {
        if (auto* r = node->get<engine::Renderer>()) {
            sum += r->bounds().center;
            ++counter;
        }
        return;
    }
    for (engine::GameObject* child : getCompNoRoot(node))
        calculateCenter(child, sum, counter);
}

engine::Bounds VexaGeneralBounds::BOUNDS(engine::GameObject* model) {
    if (!model)
        return {};
    // The centre and the box must both be measured while the model stands at the origin, and the
    // position goes back before returning. Only the size is divided by the scale; the box's centre
    // is not.
    const vec3 remembered = model->transform().position();
    model->transform().position(vec3(0.0f));
    engine::Bounds box{CENTER(model), vec3(0.0f)};
    calculateBounds(model, box);
    model->transform().position(remembered);
    const vec3 scale = scaleValue(model);
    box.size /= scale;
    return box;
}

void VexaGeneralBounds::calculateBounds(engine::GameObject* node, engine::Bounds& bounds) {
    if (!node)
        return;
    // Unlike calculateCenter, this also takes renderers on nodes that have children.
    if (auto* r = node->get<engine::Renderer>())
        bounds.encapsulate(r->bounds());
    for (engine::GameObject* child : getCompNoRoot(node))
        calculateBounds(child, bounds);
}

vec3 VexaGeneralBounds::scaleValue(engine::GameObject* model) {
    vec3 scale = model ? model->transform().localScale() : vec3(1.0f);
    return calculateScale(model, scale);
}

// Multiplies into the caller's `scale` as well as returning it. A model scaled by 2 under a parent
// scaled by 3 gives 6 on that axis; rotations are not considered.
vec3 VexaGeneralBounds::calculateScale(engine::GameObject* node, vec3& scale) {
    for (engine::GameObject* p = node ? node->parent() : nullptr; p; p = p->parent())
        scale *= p->transform().localScale();
    return scale;
}

std::vector<engine::GameObject*> VexaGeneralBounds::getCompNoRoot(engine::GameObject* go) {
    return go ? go->children() : std::vector<engine::GameObject*>{};
}

} // namespace Tarvo::Util
