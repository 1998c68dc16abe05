#include "engine/physics/RayCallbacks.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

#include "engine/physics/ColliderLink.h"
#include "engine/physics/PrimitiveRay.h"
#include "engine/physics/WorldEntry.h"

namespace engine::physics {

FilteredRayCallback::FilteredRayCallback(const btVector3& from, const btVector3& to, RayFilter filter)
    : from_(from), to_(to), filter_(filter) {
    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
}

bool FilteredRayCallback::needsCollision(btBroadphaseProxy* proxy) const {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* entry = static_cast<const WorldEntry*>(object->getUserPointer());
    if (entry == nullptr || entry->links.empty()) return false;
    return filter_.hitTriggers || !entry->trigger;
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
    if (entry->dynamic && r.m_localShapeInfo && shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        child = r.m_localShapeInfo->m_triangleIndex;
        if (child < 0 || child >= compound->getNumChildShapes()) return false;
        shape = compound->getChildShape(child);
        pose = pose * compound->getChildTransform(child);
    }
    ColliderLink* link = entry->linkAt(child);
    if (link == nullptr || (layerBit(link->physicsLayer()) & filter_.mask) == 0) return false;
    RayEntry exact;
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

btScalar ClosestRayCallback::addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
    RayCandidate c;
    if (!accept(r, normalInWorldSpace, c) || c.fraction > m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = c.fraction;
    m_collisionObject = r.m_collisionObject;
    best_ = c;
    return c.fraction;
}

btScalar AllRayCallback::addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
    RayCandidate c;
    if (!accept(r, normalInWorldSpace, c)) return m_closestHitFraction;
    m_collisionObject = r.m_collisionObject;
    auto same = std::find_if(hits_.begin(), hits_.end(), [&](const RayCandidate& h) { return h.link == c.link; });
    if (same == hits_.end()) hits_.push_back(c);
    else if (c.fraction < same->fraction) *same = c;
    return m_closestHitFraction;
}

std::vector<RayCandidate>& AllRayCallback::sorted() {
    std::stable_sort(hits_.begin(), hits_.end(),
                     [](const RayCandidate& x, const RayCandidate& y) { return x.fraction < y.fraction; });
    return hits_;
}

}  // namespace engine::physics
