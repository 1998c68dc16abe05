/*
 * Wraps a Bullet rigid body, from building its shape and mass properties to turning requested
 * forces into motion. The constructor joins the child shapes into a compound, derives the inertia
 * and ties the body to entry_ through its user pointer. Plain forces go straight to Bullet, while
 * impulses and accelerations wait in pending vectors until beforeStep turns them into velocity.
 * beforeStep therefore has to run ahead of the simulation step that should show them.
 */
#include "engine/physics/DynamicBody.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/Convert.h"

namespace engine::physics {

namespace {

// The inertia of a compound: each child's own inertia for its share of the
// mass (shared by bounding volume), moved to the body's origin.
btVector3 compoundInertia(const btCompoundShape& compound, btScalar mass) {
    const int n = compound.getNumChildShapes();
    std::vector<btScalar> volumes(static_cast<std::size_t>(n));
    btScalar total = 0;
    for (int i = 0; i < n; ++i) {
        btVector3 lo, hi;
        compound.getChildShape(i)->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 e = hi - lo;
        // The floor keeps a flat shape's volume, and with it total, above zero, so the division
        // below is defined.
        volumes[static_cast<std::size_t>(i)] = std::max(e.x() * e.y() * e.z(), btScalar(1e-9));
        total += volumes[static_cast<std::size_t>(i)];
    }
    btVector3 inertia(0, 0, 0);
    for (int i = 0; i < n; ++i) {
        // With a mass of 3 and volumes of 1 and 2, the children get masses of 1 and 2.
        const btScalar m = mass * volumes[static_cast<std::size_t>(i)] / total;
        btVector3 own(0, 0, 0);
        const_cast<btCollisionShape*>(compound.getChildShape(i))->calculateLocalInertia(m, own);
        const btVector3 d = compound.getChildTransform(i).getOrigin();
        const btScalar d2 = d.length2();
        // Parallel axis theorem: a child of mass 1 at (2, 0, 0) adds (0, 4, 4) to its own inertia,
        // as an offset along x does not matter for turning about x.
        inertia += own + m * btVector3(d2 - d.x() * d.x(), d2 - d.y() * d.y(), d2 - d.z() * d.z());
    }
    return inertia;
}

std::unique_ptr<btCollisionShape> makeCompound(std::span<const BodyChild> children) {
    if (children.empty()) return std::make_unique<btEmptyShape>();
    // Bullet's compound does not own its children, so the shapes passed in must outlive this body.
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(children.size()));
    for (const BodyChild& c : children) compound->addChildShape(c.local, c.shape);
    return compound;
}

}  // namespace

DynamicBody::DynamicBody(float mass, const btTransform& pose, std::span<const BodyChild> children, void* owner)
    : shape_(makeCompound(children)), mass_(std::max(mass, kMinMass)) {
    // No inertia is given here, which Bullet takes as a body that cannot turn; updateMassProps
    // supplies the real value.
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, shape_.get());
    info.m_startWorldTransform = pose;
    body_ = std::make_unique<btRigidBody>(info);
    updateMassProps();
    entry_.object = body_.get();
    entry_.dynamic = true;
    entry_.hasBody = true;
    entry_.owner = owner;
    for (const BodyChild& c : children) entry_.links.push_back(c.link);
    // The body keeps the address of entry_, so this object must not move in memory.
    body_->setUserPointer(&entry_);
}

DynamicBody::~DynamicBody() = default;

void DynamicBody::updateMassProps() {
    btVector3 inertia(0, 0, 0);
    if (shape_->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
        inertia = compoundInertia(static_cast<const btCompoundShape&>(*shape_), mass_);
    } else {
        // No collider: the inertia of a unit sphere.
        const btScalar i = btScalar(0.4) * mass_ * btScalar(0.25);
        // This is 2/5 · m · r² with a radius of 0.5: a mass of 10 gives 1 on each axis.
        inertia.setValue(i, i, i);
    }
    body_->setMassProps(mass_, inertia);  // keeps the gravity acceleration
    // Refreshes the world-space inverse inertia that applyTorque reads for impulses.
    body_->updateInertiaTensor();
}

void DynamicBody::mass(float m) {
    mass_ = std::max(m, kMinMass);
    updateMassProps();
}

void DynamicBody::useGravity(bool on, const glm::vec3& worldGravity) {
    useGravity_ = on;
    int flags = body_->getFlags();
    if (on) {
        body_->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(toBt(worldGravity));
    } else {
        // Without the flag, Bullet would give the body the world's gravity again when it is added
        // to a world.
        body_->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(btVector3(0, 0, 0));
    }
    body_->activate(true);
}

glm::vec3 DynamicBody::position() const { return toGlm(body_->getWorldTransform().getOrigin()); }
glm::quat DynamicBody::rotation() const { return toGlm(body_->getWorldTransform().getRotation()); }
glm::vec3 DynamicBody::velocity() const { return toGlm(body_->getLinearVelocity()); }
glm::vec3 DynamicBody::angularVelocity() const { return toGlm(body_->getAngularVelocity()); }

void DynamicBody::velocity(const glm::vec3& v) {
    body_->setLinearVelocity(toBt(v));
    body_->activate(true);
}

void DynamicBody::angularVelocity(const glm::vec3& w) {
    body_->setAngularVelocity(toBt(w));
    body_->activate(true);
}

void DynamicBody::applyForce(const glm::vec3& value, ForceMode mode) {
    const btVector3 v = toBt(value);
    switch (mode) {
        case ForceMode::Force: body_->applyCentralForce(v); break;
        // Converted with the mass at the time of the call: an impulse of 10 on a mass of 2 queues
        // a change of 5, which velocity() does not show until beforeStep.
        case ForceMode::Impulse: pendingDv_ += v * body_->getInvMass(); break;
        case ForceMode::Acceleration: pendingAccel_ += v; break;
    }
    body_->activate(true);
}

void DynamicBody::applyTorque(const glm::vec3& value, ForceMode mode) {
    const btVector3 v = toBt(value);
    switch (mode) {
        case ForceMode::Force: body_->applyTorque(v); break;
        case ForceMode::Impulse: pendingDw_ += body_->getInvInertiaTensorWorld() * v; break;
        case ForceMode::Acceleration: pendingAngAccel_ += v; break;
    }
    body_->activate(true);
}

void DynamicBody::applyLocalTorque(const glm::vec3& value, ForceMode mode) {
    const glm::vec3 world = rotation() * value;
    applyTorque(world, mode);
}

void DynamicBody::applyExplosion(float force, const glm::vec3& centre, float radius, float upwards,
                                 ForceMode mode) {
    const glm::vec3 com = position();
    const float d = glm::length(com - centre);
    if (radius > 0.0f && d > radius) return;
    // The force falls off linearly: 100 with radius 10 at distance 4 gives 60. A radius of zero or
    // less means full force at any distance.
    const float magnitude = radius > 0.0f ? force * (1.0f - d / radius) : force;
    // Lowering the origin by upwards tilts the push towards the sky; the falloff above still uses
    // the true centre.
    const glm::vec3 from(centre.x, centre.y - upwards, centre.z);
    const glm::vec3 away = com - from;
    const float len = glm::length(away);
    // Too close to the origin there is no usable direction, and dividing by len would blow up.
    if (len <= 1.0e-5f) return;
    applyForce(away / len * magnitude, mode);
}

void DynamicBody::beforeStep(float dt) {
    // Frozen axes (linear and angular factors) take no part, as in Bullet's own integration.
    const btVector3 zero(0, 0, 0);
    // Impulses count in full, accelerations by the step length: 10 over a dt of 0.02 adds 0.2.
    // Clearing the queues keeps them from being applied again next step.
    if (pendingDv_ != zero || pendingAccel_ != zero) {
        body_->setLinearVelocity(body_->getLinearVelocity() + (pendingDv_ + pendingAccel_ * dt) * body_->getLinearFactor());
        pendingDv_ = pendingAccel_ = zero;
    }
    if (pendingDw_ != zero || pendingAngAccel_ != zero) {
        body_->setAngularVelocity(body_->getAngularVelocity() +
                                   (pendingDw_ + pendingAngAccel_ * dt) * body_->getAngularFactor());
        pendingDw_ = pendingAngAccel_ = zero;
    }
    // Recorded after the queues are applied, so it includes pending impulses but not the plain
    // forces Bullet integrates during the step.
    entry_.preStepVelocity = velocity();
}

}  // namespace engine::physics
