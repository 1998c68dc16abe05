/*
 * Grows a centre-and-size box by going to its corners and back; a default box is the point at the
 * origin, so growing one keeps the origin inside. Points on a face count as contained.
 */
#include "engine/render/Bounds.h"

#include <glm/common.hpp>

namespace engine {

Bounds Bounds::fromMinMax(const glm::vec3& lo, const glm::vec3& hi) { return Bounds{(lo + hi) * 0.5f, hi - lo}; }
void Bounds::encapsulate(const glm::vec3& p) { *this = fromMinMax(glm::min(min(), p), glm::max(max(), p)); }
void Bounds::encapsulate(const Bounds& o) { *this = fromMinMax(glm::min(min(), o.min()), glm::max(max(), o.max())); }
bool Bounds::contains(const glm::vec3& p) const {
    const glm::vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

}  // namespace engine
