#pragma once
// An axis-aligned box given by its centre and half-extents.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    static Bounds fromMinMax(const glm::vec3& min, const glm::vec3& max);

    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    glm::vec3 size() const { return extents * 2.0f; }
    void size(const glm::vec3& s) { extents = s * 0.5f; }

    // Grows the box so it also holds the point or the other box.
    void encapsulate(const glm::vec3& point);
    void encapsulate(const Bounds& other);
    // Adds `amount` to every half-extent.
    void expand(float amount) { extents += glm::vec3(amount); }
    bool contains(const glm::vec3& point) const;
    bool intersects(const Bounds& other) const;

    // The box around the eight transformed corners.
    Bounds transformed(const glm::mat4& m) const;

    bool operator==(const Bounds&) const = default;
};

}  // namespace engine
