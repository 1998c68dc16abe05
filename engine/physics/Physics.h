#pragma once
// The physics of a World: one Bullet world, stepped in the frame loop's
// physics stage at the fixed step, holding the colliders and rigid bodies of
// active objects, and the queries the game calls.
//
//   engine::World world;
//   engine::Physics physics(world);   // registers the physics components, plugs in the step
//   auto hit = engine::Physics::raycast(origin, dir, 100.0f);
//
// The static queries work on the current Physics (the one created last and
// still alive). Colliders see transform changes at every physics step and
// before the first query of each frame; after moving colliders in code and
// querying within the same frame, call syncTransforms().

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/CollisionMesh.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Math.h"

namespace engine {

class World;
class GameObject;
class Collider;
class Rigidbody;
class ComponentRegistry;

using physics::LayerMask;
using physics::QueryTriggers;
using physics::RaycastHit;

// Registers BoxCollider, SphereCollider, CapsuleCollider, MeshCollider and Rigidbody.
void registerPhysicsComponents(ComponentRegistry& registry);

class Physics {
public:
    static constexpr LayerMask allLayers = physics::kAllLayers;
    static constexpr LayerMask defaultRaycastLayers = physics::kDefaultQueryLayers;
    static constexpr float infinity = std::numeric_limits<float>::infinity();

    // Finds the triangles of an object's own mesh, for mesh colliders given none.
    using MeshFinder = std::function<std::shared_ptr<physics::CollisionMesh>(const GameObject&)>;

    explicit Physics(World& world);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    static Physics& current();
    static Physics* currentOrNull();

    // --- queries (on the current Physics; without one they log an error and find nothing) ---
    // The nearest hit within maxDistance (inclusive); nothing for a zero direction or length.
    static std::optional<RaycastHit> raycast(const vec3& origin, const vec3& direction, float maxDistance = infinity,
                                             LayerMask mask = defaultRaycastLayers,
                                             QueryTriggers triggers = QueryTriggers::UseGlobal);
    // One hit per collider (its first entry along the ray), nearest first, at
    // most hits.size() (the nearest ones); returns the count. Slots past the count are left alone.
    static int raycastAll(const vec3& origin, const vec3& direction, float maxDistance, std::span<RaycastHit> hits,
                          LayerMask mask = defaultRaycastLayers,
                          QueryTriggers triggers = QueryTriggers::UseGlobal);
    // Whether queries that do not choose hit trigger colliders. Default on.
    static bool queriesHitTriggers();
    static void queriesHitTriggers(bool on);
    // Default (0, −9.81, 0).
    static vec3 gravity();
    static void gravity(const vec3& g);
    // A pointer press along a ray (from the main camera through the pointer):
    // the first collider hit gets onPointerPress on its object. Returns it, or null.
    static Collider* pointerPress(const vec3& origin, const vec3& direction, float maxDistance = infinity);
    // Brings every collider and body up to its transform now.
    static void syncTransforms();

    // --- this instance ---
    World& world() const { return *world_; }
    // The Bullet world wrapper behind this Physics.
    physics::PhysicsWorld& physicsWorld() { return world_physics_; }
    void meshFinder(MeshFinder f) { meshFinder_ = std::move(f); }
    const MeshFinder& meshFinder() const { return meshFinder_; }
    // One physics step of dt seconds with its collision and trigger hooks
    // (the frame loop calls it with the fixed step).
    void step(float dt);

    // --- for the components ---
    void attach(Collider& c);
    void detach(Collider& c);
    void changed(Collider& c);
    void attach(Rigidbody& b);
    void detach(Rigidbody& b);
    void changed(Rigidbody& b);
    // Rebuilds the body now if its colliders or mode changed.
    void refresh(Rigidbody& b);

private:
    struct PendingHook;

    void prepareQueries();
    void flushBodies();
    void place(Collider& c);
    void placeSingle(Collider& c, Rigidbody* body);
    // Takes a lone collider out of the world and drops its shape.
    void release(Collider& c);
    void rebuild(Rigidbody& b);
    void destroyDynamic(Rigidbody& b);
    void buildDynamic(Rigidbody& b, const std::vector<Collider*>& solid);
    Rigidbody* nearestBody(const Collider& c) const;
    // The attached colliders that move with this body (on its object and below, not under another body).
    std::vector<Collider*> collidersOf(const Rigidbody& b) const;
    bool syncSingle(Collider& c);
    void syncBody(Rigidbody& b);
    void writeBack(Rigidbody& b);
    void dispatchContacts();
    void attachExisting();


    static Physics* current_;
    Physics* previous_ = nullptr;
    World* world_;
    physics::PhysicsWorld world_physics_;
    FrameLoop::Token stepToken_ = 0;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    MeshFinder meshFinder_;
    std::int64_t syncedFrame_ = -1;
};

}  // namespace engine
