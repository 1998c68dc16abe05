/*
 * Applies the engine's hit rules while Bullet walks a ray through the world. needsCollision
 * screens each broadphase object and settles lone boxes and spheres itself; other shapes go on to
 * Bullet's narrow test, whose results return through addSingleResult and accept. Both routes end
 * in offer, where one subclass keeps the nearest hit and the other keeps one hit per collider.
 */
#include "engine/physics/RayCallbacks.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

#include "engine/physics/ColliderLink.h"
#include "engine/physics/PrimitiveRay.h"
#include "engine/physics/WorldEntry.h"

namespace engine::physics {

FilteredRayCallback::FilteredRayCallback(const btVector3& from, const btVector3& to, RayFilter filter)
    : from_(from), to_(to), filter_(filter), self_(this) {
    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
}

// Replaces Bullet's own group and mask test. Returning false keeps the object from the narrow
// test, which is also right after an exact Hit, since that hit has already been offered.
bool FilteredRayCallback::needsCollision(btBroadphaseProxy* proxy) const {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* entry = static_cast<const WorldEntry*>(object->getUserPointer());
    if (entry == nullptr || entry->links.empty()) return false;
    if (entry->trigger && !filter_.hitTriggers) return false;
    if (entry->dynamic) return true;  // compounds: filtered per child in addSingleResult
    ColliderLink* link = entry->links.front();
    if ((layerBit(link->physicsLayer()) & filter_.mask) == 0) return false;
    RayEntry exact;
    switch (refinePrimitiveRay(*object->getCollisionShape(), object->getWorldTransform(), from_, to_, exact)) {
        case RayRefine::NotPrimitive: return true;
        case RayRefine::Miss: return false;
        case RayRefine::Hit: self_->offer({link, exact.fraction, exact.normal}, object); return false;
    }
    return true;
}

btScalar FilteredRayCallback::addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
    RayCandidate c;
    if (accept(r, normalInWorldSpace, c)) offer(c, r.m_collisionObject);
    // Bullet drops later hits beyond this fraction, so what offer does to it decides how much of
    // the ray is still searched.
    return m_closestHitFraction;
}

bool FilteredRayCallback::accept(const btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace,
                                 RayCandidate& out) const {
    // A hit at the very start means the ray begins inside this collider: it does not count.
    if (r.m_hitFraction <= btScalar(0)) return false;
    const auto* entry = static_cast<const WorldEntry*>(r.m_collisionObject->getUserPointer());
    if (entry == nullptr) return false;
    const btCollisionShape* shape = r.m_collisionObject->getCollisionShape();
    btTransform pose = r.m_collisionObject->getWorldTransform();
    int child = 0;
    // For a compound, Bullet passes the child's index in m_triangleIndex. For a mesh the same
    // field is a real triangle number, hence the check on the shape type; there child stays 0.
    if (entry->dynamic && r.m_localShapeInfo && shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        child = r.m_localShapeInfo->m_triangleIndex;
        if (child < 0 || child >= compound->getNumChildShapes()) return false;
        shape = compound->getChildShape(child);
        // The child's transform is relative to the compound, so the exact test needs the product
        // of both.
        pose = pose * compound->getChildTransform(child);
    }
    ColliderLink* link = entry->linkAt(child);
    if (link == nullptr || (layerBit(link->physicsLayer()) & filter_.mask) == 0) return false;
    RayEntry exact;
    // The exact answer overrules Bullet's: a reported hit is dropped if the closed form finds no
    // entry.
    switch (refinePrimitiveRay(*shape, pose, from_, to_, exact)) {
        case RayRefine::Miss: return false;
        case RayRefine::Hit: out = {link, exact.fraction, exact.normal}; return true;
        case RayRefine::NotPrimitive: break;
    }
    out = {link, r.m_hitFraction, worldNormal(r, normalInWorldSpace)};
    return true;
}

btVector3 FilteredRayCallback::worldNormal(const btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    const btScalar len = n.length();
    return len > btScalar(0) ? n / len : n;
}

void ClosestRayCallback::offer(const RayCandidate& c, const btCollisionObject* object) {
    // The first of equally near hits stays.
    if (c.fraction > m_closestHitFraction || (best_.link != nullptr && c.fraction == m_closestHitFraction)) return;
    m_closestHitFraction = c.fraction;
    m_collisionObject = object;
    best_ = c;
}

// Leaves m_closestHitFraction untouched, so a near hit does not shorten the ray and hide colliders
// behind it.
void AllRayCallback::offer(const RayCandidate& c, const btCollisionObject* object) {
    m_collisionObject = object;
    // One collider can be reported repeatedly, for instance by several triangles of a mesh.
    // Fractions 0.6 and then 0.3 leave a single entry at 0.3, in its old place in the list.
    auto same = std::find_if(hits_.begin(), hits_.end(), [&](const RayCandidate& h) { return h.link == c.link; });
    if (same == hits_.end()) hits_.push_back(c);
    else if (c.fraction < same->fraction) *same = c;
}

// Sorts the stored list itself and returns a reference to it, valid only while the callback lives.
std::vector<RayCandidate>& AllRayCallback::sorted() {
    std::stable_sort(hits_.begin(), hits_.end(),
                     [](const RayCandidate& x, const RayCandidate& y) { return x.fraction < y.fraction; });
    return hits_;
}

}  // namespace engine::physics
