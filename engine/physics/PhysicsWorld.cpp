/*
 * Wraps a Bullet dynamics world: registers objects through their WorldEntry, steps the simulation,
 * answers ray queries and reports which collider pairs began to touch. The entry is stored in the
 * Bullet object's user pointer, which is how the pair filter and the contact scan get back from
 * Bullet's objects to colliders. Each step applies pending forces, simulates, and compares the
 * touching pairs with those of the step before. Removing an object also clears it from that record
 * and wakes its neighbours.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ColliderLink.h"
#include "engine/physics/Convert.h"
#include "engine/physics/DynamicBody.h"
#include "engine/physics/RayCallbacks.h"
#include "engine/physics/WorldEntry.h"

namespace engine::physics {

namespace {

const WorldEntry* entryOf(const btCollisionObject* object) {
    return static_cast<const WorldEntry*>(object->getUserPointer());
}

// A contact point closer than this counts as touching.
constexpr btScalar kTouchDistance = btScalar(1.0e-3);

}  // namespace

// Decides which pairs Bullet examines: only pairs where a dynamic body takes
// part, or a trigger meets a collider of any rigid body. Static scenery never
// meets static scenery, and a body's colliders never meet each other.
class PhysicsWorld::PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const WorldEntry* a = entryOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        const WorldEntry* b = entryOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        if (a == nullptr || b == nullptr || a->links.empty() || b->links.empty()) return false;
        // Null is excluded, since two colliders without a body would otherwise count as parts of
        // the same one.
        if (a->body != nullptr && a->body == b->body) return false;
        if (a->dynamic || b->dynamic) return true;
        // No dynamic body is left at this point. A trigger on static scenery therefore meets a
        // kinematic body's collider but not a wall, and a solid kinematic collider does not meet a
        // wall either.
        return (a->trigger || b->trigger) && (a->hasBody || b->hasBody);
    }
};

// Bullet keeps plain pointers to the configuration, dispatcher, broadphase, solver and filter, so
// they must outlive world_. The installed filter takes the place of Bullet's group and mask test,
// which is why add() can register everything with the default groups.
PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      pairFilter_(std::make_unique<PairFilter>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())),
      defaultQueryMask_(kDefaultQueryLayers) {
    world_->getPairCache()->setOverlapFilterCallback(pairFilter_.get());
    world_->setGravity(btVector3(0, btScalar(-9.81), 0));
}

PhysicsWorld::~PhysicsWorld() {
    // Whatever is still registered belongs to its owners: only detach it.
    for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i) {
        btCollisionObject* object = world_->getCollisionObjectArray()[i];
        // With the flag cleared, an owner's later remove() returns early and does not reach into a
        // world that is gone. The loop runs backwards because each removal shortens the array.
        if (auto* entry = static_cast<WorldEntry*>(object->getUserPointer())) entry->inWorld = false;
        world_->removeCollisionObject(object);
    }
}

void PhysicsWorld::add(WorldEntry& entry) {
    if (entry.inWorld || entry.object == nullptr) return;
    // Bullet now refers to the entry by address, so the entry must stay where it is until it is
    // removed.
    entry.object->setUserPointer(&entry);
    if (entry.trigger)
        entry.object->setCollisionFlags(entry.object->getCollisionFlags() |
                                        btCollisionObject::CF_NO_CONTACT_RESPONSE);
    auto* rigid = btRigidBody::upcast(entry.object);
    if (entry.dynamic && rigid != nullptr)
        world_->addRigidBody(rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    else
        world_->addCollisionObject(entry.object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    entry.inWorld = true;
    ++addedSinceRebuild_;
}

void PhysicsWorld::remove(WorldEntry& entry) {
    if (!entry.inWorld) return;
    // Both calls come before the removal: wakeTouching reads the contact manifolds, and Bullet
    // discards those together with the object.
    forgetPairs(entry);
    wakeTouching(entry);
    if (auto* rigid = btRigidBody::upcast(entry.object); rigid != nullptr && entry.dynamic)
        world_->removeRigidBody(rigid);
    else
        world_->removeCollisionObject(entry.object);
    entry.inWorld = false;
}

void PhysicsWorld::addBody(DynamicBody& body) {
    add(body.entry());
    // The list drives beforeStep(), so a body entered twice would have it called twice per step.
    if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) bodies_.push_back(&body);
}

void PhysicsWorld::removeBody(DynamicBody& body) {
    remove(body.entry());
    std::erase(bodies_, &body);
}

void PhysicsWorld::setPose(WorldEntry& entry, const btTransform& pose) {
    entry.object->setWorldTransform(pose);
    entry.object->setInterpolationWorldTransform(pose);
    // Rays search by bounding box, so without this a query made before the next step would still
    // look for the object at its old place.
    if (entry.inWorld) world_->updateSingleAabb(entry.object);
}

bool PhysicsWorld::prepareRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                              btVector3& from, btVector3& to, float& length) const {
    const float dirLength = glm::length(direction);
    // Written as negated comparisons so that NaN is rejected too. An infinite maxDistance passes
    // and is cut to kLongestRay below, since Bullet needs a finite end point.
    if (!(dirLength > 1.0e-6f) || !std::isfinite(dirLength) || !(maxDistance > 0.0f)) return false;
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z)) return false;
    length = std::min(maxDistance, kLongestRay);
    from = toBt(origin);
    // The direction's length does not matter: from the origin along (0, 0, -2) with length 5, the
    // ray ends at (0, 0, -5).
    to = toBt(origin + direction / dirLength * length);
    return true;
}

void PhysicsWorld::settleBroadphase() const {
    // Objects added one by one leave the broadphase tree unbalanced, and rays
    // through it slow down many times over; rebuild it once many came in.
    if (addedSinceRebuild_ < kRebuildAfterAdds) return;
    broadphase_->optimize();
    addedSinceRebuild_ = 0;
}

bool PhysicsWorld::wantsTriggers(QueryTriggers triggers) const {
    return triggers == QueryTriggers::UseGlobal ? queriesHitTriggers_ : triggers == QueryTriggers::Collide;
}

std::optional<RaycastHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, LayerMask mask,
                                                QueryTriggers triggers) const {
    btVector3 from, to;
    float length = 0.0f;
    if (!prepareRay(origin, direction, maxDistance, from, to, length)) return std::nullopt;
    settleBroadphase();
    ClosestRayCallback cb(from, to, RayFilter{mask, wantsTriggers(triggers)});
    world_->rayTest(from, to, cb);
    const RayCandidate& best = cb.best();
    if (best.link == nullptr) return std::nullopt;
    RaycastHit hit;
    // Bullet gives the hit as a fraction of the ray: 0.25 on a ray of length 10 is a point a
    // quarter of the way along, at distance 2.5.
    hit.point = toGlm(from.lerp(to, best.fraction));
    hit.normal = toGlm(best.normal);
    hit.distance = static_cast<float>(best.fraction) * length;
    hit.link = best.link;
    hit.collider = best.link->asCollider();
    return hit;
}

int PhysicsWorld::raycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                             std::span<RaycastHit> out, LayerMask mask, QueryTriggers triggers) const {
    btVector3 from, to;
    float length = 0.0f;
    if (out.empty() || !prepareRay(origin, direction, maxDistance, from, to, length)) return 0;
    settleBroadphase();
    AllRayCallback cb(from, to, RayFilter{mask, wantsTriggers(triggers)});
    world_->rayTest(from, to, cb);
    const auto& hits = cb.sorted();
    // All hits are gathered and sorted before the cut, so a short output span receives the nearest
    // ones.
    const std::size_t n = std::min(hits.size(), out.size());
    for (std::size_t i = 0; i < n; ++i) {
        RaycastHit& h = out[i];
        h.point = toGlm(from.lerp(to, hits[i].fraction));
        h.normal = toGlm(hits[i].normal);
        h.distance = static_cast<float>(hits[i].fraction) * length;
        h.link = hits[i].link;
        h.collider = hits[i].link->asCollider();
    }
    return static_cast<int>(n);
}

glm::vec3 PhysicsWorld::gravity() const { return toGlm(world_->getGravity()); }

void PhysicsWorld::gravity(const glm::vec3& g) { world_->setGravity(toBt(g)); }

void PhysicsWorld::step(float dt) {
    // Pending impulses and accelerations must be in the bodies before Bullet integrates them.
    for (DynamicBody* body : bodies_) body->beforeStep(dt);
    // With 0 substeps Bullet advances once by exactly dt and does not split or accumulate time;
    // the frame loop already supplies a fixed step.
    world_->stepSimulation(dt, 0);
    collectBegins();
}

// Reports a pair only in the step where touching starts. If two colliders touch in steps 10 and
// 11, part in 12 and meet again in 13, begins are reported in 10 and 13.
void PhysicsWorld::collectBegins() {
    std::vector<PairKey> now;
    begins_.clear();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        auto* ea = static_cast<WorldEntry*>(m->getBody0()->getUserPointer());
        auto* eb = static_cast<WorldEntry*>(m->getBody1()->getUserPointer());
        if (ea == nullptr || eb == nullptr) continue;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            // Bullet keeps points for shapes that are merely near each other. A gap of 0.02 is
            // skipped, while 0.0005 or an overlap, which has a negative distance, counts.
            if (pt.getDistance() > kTouchDistance) continue;
            ColliderLink* la = ea->linkAt(pt.m_index0);
            ColliderLink* lb = eb->linkAt(pt.m_index1);
            if (la == nullptr || lb == nullptr) continue;
            // Bullet may list the same two objects in either order, so the key is sorted by
            // address. The checks below then reduce several points of one pair, such as a box's
            // corners on a floor, to a single begin.
            const PairKey key = la < lb ? PairKey{la, lb} : PairKey{lb, la};
            if (std::find(now.begin(), now.end(), key) != now.end()) continue;
            now.push_back(key);
            if (std::find(touching_.begin(), touching_.end(), key) != touching_.end()) continue;
            ContactBegin c;
            c.a = la;
            c.b = lb;
            c.entryA = ea;
            c.entryB = eb;
            c.trigger = ea->trigger || eb->trigger;
            c.point = toGlm(pt.getPositionWorldOnB());
            // Bullet's normal points from the second object towards the first, so a and b above
            // keep the manifold's order and not that of the sorted key.
            c.normal = toGlm(pt.m_normalWorldOnB);
            // Anything not dynamic counts as at rest, even a kinematic collider that its transform
            // is moving.
            c.velocityA = ea->dynamic ? ea->preStepVelocity : glm::vec3(0.0f);
            c.velocityB = eb->dynamic ? eb->preStepVelocity : glm::vec3(0.0f);
            begins_.push_back(c);
        }
    }
    touching_ = std::move(now);
}

void PhysicsWorld::wakeTouching(const WorldEntry& entry) {
    // What rested on the removed object must not stay asleep in mid-air.
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        if (m->getBody0() == entry.object) const_cast<btCollisionObject*>(m->getBody1())->activate(true);
        else if (m->getBody1() == entry.object) const_cast<btCollisionObject*>(m->getBody0())->activate(true);
    }
}

// Without this a destroyed collider's address would linger in touching_, and a new collider at the
// same address could miss its first begin. It also means that an object removed and added again
// reports its contacts as new.
void PhysicsWorld::forgetPairs(const WorldEntry& entry) {
    auto involves = [&](const PairKey& k) {
        return std::find(entry.links.begin(), entry.links.end(), k.a) != entry.links.end() ||
               std::find(entry.links.begin(), entry.links.end(), k.b) != entry.links.end();
    };
    std::erase_if(touching_, involves);
    std::erase_if(begins_, [&](const ContactBegin& c) { return c.entryA == &entry || c.entryB == &entry; });
}

}  // namespace engine::physics
