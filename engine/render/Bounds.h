#pragma once
// Stand-in for engine/scene's Bounds (centre and size) until that module lands.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};

    glm::vec3 extents() const { return size * 0.5f; }
    glm::vec3 min() const { return center - extents(); }
    glm::vec3 max() const { return center + extents(); }
    bool contains(const glm::vec3& p) const;
    void encapsulate(const glm::vec3& p);
    void encapsulate(const Bounds& other);
    static Bounds fromMinMax(const glm::vec3& lo, const glm::vec3& hi);
    bool operator==(const Bounds&) const = default;
};

}  // namespace engine
