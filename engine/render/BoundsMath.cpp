#include "engine/render/BoundsMath.h"

#include <glm/common.hpp>

namespace engine {

Bounds transformBounds(const Bounds& b, const glm::mat4& m) {
    // The new half-extents are |M| times the old ones (rotation and scale part).
    const glm::vec3 c = glm::vec3(m * glm::vec4(b.center, 1.0f));
    const glm::vec3 e0 = b.extents();
    glm::vec3 e(0.0f);
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row)
            e[row] += glm::abs(m[col][row]) * e0[col];
    return Bounds{c, e * 2.0f};
}

bool boundsIntersect(const Bounds& a, const Bounds& b) {
    const glm::vec3 d = glm::abs(a.center - b.center), e = a.extents() + b.extents();
    return d.x <= e.x && d.y <= e.y && d.z <= e.z;
}

} // namespace engine
