#pragma once
// A rigid body component. Dynamic bodies move by the physics, carrying the
// colliders of their object and its descendants (those below another body
// belong to that one); a kinematic body does not move by physics, ignores
// forces and follows its transform. A body whose object is inactive leaves
// the simulation.

#include <cstdint>
#include <memory>

#include "engine/physics/ForceMode.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

using physics::ForceMode;

// Axes a dynamic body may not move or turn along, as bits.
enum class RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 1u << 0,
    FreezePositionY = 1u << 1,
    FreezePositionZ = 1u << 2,
    FreezeRotationX = 1u << 3,
    FreezeRotationY = 1u << 4,
    FreezeRotationZ = 1u << 5,
    FreezePosition = 0x7u,
    FreezeRotation = 0x38u,
    FreezeAll = 0x3Fu,
};

inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

namespace physics {
struct BodyState;
}

class Rigidbody : public Component {
public:
    Rigidbody();
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void mass(float m);
    bool useGravity() const { return useGravity_; }
    void useGravity(bool on);
    bool isKinematic() const { return isKinematic_; }
    void isKinematic(bool on);
    RigidbodyConstraints constraints() const { return constraints_; }
    void constraints(RigidbodyConstraints c);

    // World units per second; radians per second about each world axis.
    vec3 velocity() const;
    void velocity(const vec3& v);
    vec3 angularVelocity() const;
    void angularVelocity(const vec3& w);

    // Asked for once, acting in the next physics step (see ForceMode). A
    // kinematic or inactive body ignores them.
    void applyForce(const vec3& force, ForceMode mode = ForceMode::Force);
    void applyTorque(const vec3& torque, ForceMode mode = ForceMode::Force);
    // The torque in the body's own axes.
    void applyLocalTorque(const vec3& torque, ForceMode mode = ForceMode::Force);
    // A push away from `position` lowered by `upwards`, of `force` falling off
    // linearly to nothing at `radius` (radius 0: no fall-off); a body whose
    // centre is farther than `radius` from `position` is left alone.
    void applyExplosion(float force, const vec3& position, float radius, float upwards = 0.0f,
                        ForceMode mode = ForceMode::Force);

    // Whether the body takes part in the simulation as a dynamic body (active and not kinematic).
    bool isSimulated() const;

    void onEnabled() override;
    void onDisabled() override;
    void serialize(FieldArchive& ar) override;

private:
    friend class Physics;
    float mass_ = 1.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    // Kept while there is no dynamic body, handed to it when there is one.
    vec3 velocity_{0.0f};
    vec3 angularVelocity_{0.0f};
    std::unique_ptr<physics::BodyState> state_;
};

}  // namespace engine
