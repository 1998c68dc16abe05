#pragma once
// Bullet ray callbacks with the engine's rules: layer masks per collider,
// triggers on request, no hit for a collider the ray starts inside, and no
// back faces of meshes.

#include <btBulletCollisionCommon.h>

#include <vector>

#include "engine/physics/Layers.h"

namespace engine::physics {

class ColliderLink;
struct WorldEntry;

struct RayFilter {
    LayerMask mask = kAllLayers;
    bool hitTriggers = true;
};

// One candidate hit: the collider, how far along the ray (0..1), and the world normal.
struct RayCandidate {
    ColliderLink* link = nullptr;
    btScalar fraction = 1;
    btVector3 normal{0, 0, 0};
};

// Shared filtering of both callbacks. Lone boxes and spheres are tested in
// closed form as the broadphase meets them, and Bullet's own narrow test is
// skipped for them; every other shape goes through Bullet.
class FilteredRayCallback : public btCollisionWorld::RayResultCallback {
public:
    FilteredRayCallback(const btVector3& from, const btVector3& to, RayFilter filter);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override;

protected:
    // Takes one accepted hit.
    virtual void offer(const RayCandidate& c, const btCollisionObject* object) = 0;

    // Fills the candidate of an accepted hit; false when the rules reject it.
    bool accept(const btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace, RayCandidate& out) const;
    static btVector3 worldNormal(const btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace);

    btVector3 from_, to_;
    RayFilter filter_;

private:
    // needsCollision is const in Bullet; the closed-form hits it finds are offered through this.
    FilteredRayCallback* self_;
};

// The nearest accepted hit.
class ClosestRayCallback : public FilteredRayCallback {
public:
    using FilteredRayCallback::FilteredRayCallback;
    const RayCandidate& best() const { return best_; }

private:
    void offer(const RayCandidate& c, const btCollisionObject* object) override;
    RayCandidate best_;
};

// Every accepted collider once, at its first entry along the ray.
class AllRayCallback : public FilteredRayCallback {
public:
    using FilteredRayCallback::FilteredRayCallback;
    // Nearest first; equal fractions keep the order in which they were found.
    std::vector<RayCandidate>& sorted();

private:
    void offer(const RayCandidate& c, const btCollisionObject* object) override;
    std::vector<RayCandidate> hits_;
};

}  // namespace engine::physics
