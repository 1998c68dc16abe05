#pragma once
// The match's wind as the shot sees it: the force added to the aim direction.
// The wind layer completes this class (drawing the wind per match); until then
// the wind is whatever was set, calm by default.

#include <glm/vec3.hpp>

class WindManager {
public:
    virtual ~WindManager() = default;

    // World units added to the aim direction.
    virtual glm::vec3 realWind() const { return m_activatedWindForce; }

    glm::vec3 m_activatedWindForce{0.0f};

    // The single instance, made on first use; a test may put its own in place
    // (none puts a fresh calm one back on next use).
    static WindManager& Instance();
    static void Instance(WindManager* wind);
};
