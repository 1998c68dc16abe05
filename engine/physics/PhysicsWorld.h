#pragma once
// The Bullet world: collision objects registered as entries, ray queries with
// the engine's rules, the fixed step, and the contacts that began in it.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/ContactBegin.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"

namespace engine::physics {

struct WorldEntry;
class DynamicBody;

class PhysicsWorld {
public:
    // Rays asked to be "unlimited" are cast this far.
    static constexpr float kLongestRay = 1.0e6f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Registration. The entry and its Bullet object must stay alive while registered.
    void add(WorldEntry& entry);
    void remove(WorldEntry& entry);
    void addBody(DynamicBody& body);
    void removeBody(DynamicBody& body);
    // Moves a registered object and refreshes its place in the broadphase.
    void setPose(WorldEntry& entry, const btTransform& pose);

    // The nearest hit within maxDistance, or nothing.
    std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      LayerMask mask, QueryTriggers triggers = QueryTriggers::UseGlobal) const;
    std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance) const {
        return raycast(origin, direction, maxDistance, defaultQueryMask_);
    }
    // One hit per collider, nearest first, at most out.size(); returns how many were written.
    int raycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                   std::span<RaycastHit> out, LayerMask mask,
                   QueryTriggers triggers = QueryTriggers::UseGlobal) const;
    int raycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                   std::span<RaycastHit> out) const {
        return raycastAll(origin, direction, maxDistance, out, defaultQueryMask_);
    }

    // Whether queries that name no choice hit trigger colliders. Default on.
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void queriesHitTriggers(bool on) { queriesHitTriggers_ = on; }

    // The mask of queries that name none: every layer except "Ignore Raycast".
    LayerMask defaultQueryMask() const { return defaultQueryMask_; }
    void defaultQueryMask(LayerMask mask) { defaultQueryMask_ = mask; }

    glm::vec3 gravity() const;
    void gravity(const glm::vec3& g);

    // One fixed step of dt seconds: pending forces act, then are cleared.
    void step(float dt);
    // The contacts that began in the last step, in a stable order.
    const std::vector<ContactBegin>& contactBegins() const { return begins_; }

    btDiscreteDynamicsWorld& bullet() { return *world_; }

private:
    struct PairKey {
        const ColliderLink* a;
        const ColliderLink* b;
        bool operator==(const PairKey&) const = default;
    };
    class PairFilter;

    bool prepareRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, btVector3& from,
                    btVector3& to, float& length) const;
    bool wantsTriggers(QueryTriggers triggers) const;
    void settleBroadphase() const;
    void collectBegins();
    void forgetPairs(const WorldEntry& entry);
    void wakeTouching(const WorldEntry& entry);

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<PairFilter> pairFilter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<DynamicBody*> bodies_;
    std::vector<PairKey> touching_;
    std::vector<ContactBegin> begins_;
    static constexpr int kRebuildAfterAdds = 32;
    mutable int addedSinceRebuild_ = 0;
    bool queriesHitTriggers_ = true;
    LayerMask defaultQueryMask_;
};

}  // namespace engine::physics
