#pragma once
// A dynamic rigid body in Bullet: a compound of its colliders' shapes, mass,
// gravity switch, velocities, and forces that act in the next step.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <span>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/ForceMode.h"
#include "engine/physics/WorldEntry.h"

namespace engine::physics {

// One collider shape of a body, placed relative to the body's origin. The
// shape is owned by the collider and must outlive the body built from it.
struct BodyChild {
    btCollisionShape* shape = nullptr;
    btTransform local = btTransform::getIdentity();
    ColliderLink* link = nullptr;
};

class DynamicBody {
public:
    // Bodies lighter than this are given this mass (Bullet reads mass 0 as static).
    static constexpr float kMinMass = 1.0e-6f;

    DynamicBody(float mass, const btTransform& pose, std::span<const BodyChild> children, void* owner);
    ~DynamicBody();
    DynamicBody(const DynamicBody&) = delete;
    DynamicBody& operator=(const DynamicBody&) = delete;

    btRigidBody& rigid() { return *body_; }
    const btRigidBody& rigid() const { return *body_; }
    WorldEntry& entry() { return entry_; }

    float mass() const { return mass_; }
    void mass(float m);
    bool useGravity() const { return useGravity_; }
    void useGravity(bool on, const glm::vec3& worldGravity);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 velocity() const;
    void velocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;
    void angularVelocity(const glm::vec3& w);

    void applyForce(const glm::vec3& value, ForceMode mode);
    void applyTorque(const glm::vec3& value, ForceMode mode);
    // The torque given in the body's own axes.
    void applyLocalTorque(const glm::vec3& value, ForceMode mode);
    // A push away from centre (lifted by upwards), falling off linearly to nothing at radius;
    // radius 0 means no fall-off. Bodies farther than radius are left alone.
    void applyExplosion(float force, const glm::vec3& centre, float radius, float upwards, ForceMode mode);

    // Applies what was asked for in impulse and acceleration modes; called just before the step.
    void beforeStep(float dt);

private:
    void updateMassProps();

    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btRigidBody> body_;
    WorldEntry entry_;
    float mass_;
    bool useGravity_ = true;
    btVector3 pendingDv_{0, 0, 0};      // velocity change now (impulses)
    btVector3 pendingAccel_{0, 0, 0};   // acceleration over the step
    btVector3 pendingDw_{0, 0, 0};
    btVector3 pendingAngAccel_{0, 0, 0};
};

}  // namespace engine::physics
