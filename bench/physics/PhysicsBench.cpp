// Ray queries into a field of 500 colliders, and one fixed step with 100
// active rigid bodies. Rays per second appear as items_per_second.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/physics/ColliderLink.h"
#include "engine/physics/Convert.h"
#include "engine/physics/DynamicBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeBuilder.h"
#include "engine/physics/WorldEntry.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace {

using namespace engine::physics;

// Works at two levels: straight on a PhysicsWorld with plain Bullet objects, and through game
// objects and their components. The two ray benchmarks share one Field and its 10,000 directions,
// so their rates can be compared. The two step benchmarks lay out the same 100 cubes, so the gap
// between them shows what the components add. World entries point at objects, shapes and links
// owned here, so these are taken out of the world before they are destroyed.
struct Link : ColliderLink {
    int physicsLayer() const override { return 0; }
};

// A collider on a plain Bullet object.
struct Static {
    // The object points at the shape, and the entry at the object and the link, so a Static must
    // keep its address while its entry is in a world.
    Link link;
    BuiltShape shape;
    btCollisionObject object;
    WorldEntry entry;
};

// A closed grid sphere of about 2,000 triangles.
std::shared_ptr<CollisionMesh> gridSphere(float radius) {
    auto m = std::make_shared<CollisionMesh>();
    const int rings = 23, segments = 44;  // 2·segments·(rings − 1) ≈ 1,936 triangles
    // 24 rows of 44 vertices, with each pole row squeezed into one point. The index loop makes
    // 2·44·23 = 2,024 triangles, and the 88 that touch a pole with two corners have practically no
    // area, which leaves the 1,936.
    for (int r = 0; r <= rings; ++r) {
        const float phi = 3.14159265f * static_cast<float>(r) / rings;
        for (int s = 0; s < segments; ++s) {
            const float th = 6.2831853f * static_cast<float>(s) / segments;
            m->vertices.push_back({radius * std::sin(phi) * std::cos(th), radius * std::cos(phi),
                                   radius * std::sin(phi) * std::sin(th)});
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const auto a = static_cast<std::uint32_t>(r * segments + s);
            // The modulo joins the last segment to the first: s = 43 takes column 0 of the same
            // row, so the seam needs no second column of vertices.
            const auto b = static_cast<std::uint32_t>(r * segments + (s + 1) % segments);
            const auto c = a + segments, d = b + segments;
            m->indices.insert(m->indices.end(), {a, b, c, b, d, c});
        }
    return m;
}

class Field {
public:
    Field() {
        // A fixed seed, so each run of the same build casts the same rays at the same colliders.
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> x(-40, 40), y(-10, 10), z(5, 300), size(0.5f, 3.0f);
        auto meshData = gridSphere(2.0f);
        for (int i = 0; i < 500; ++i) {
            ShapeDesc d;
            // Tested before the even case, since 0 and 250 are even too. This gives 4 meshes (0,
            // 125, 250, 375) sharing one vertex list, 248 boxes and 248 spheres.
            if (i % 125 == 0) {
                d.kind = ShapeKind::Mesh;
                d.mesh = meshData;
            } else if (i % 2 == 0) {
                d.kind = ShapeKind::Box;
                d.size = glm::vec3(size(rng), size(rng), size(rng));
            } else {
                d.kind = ShapeKind::Sphere;
                d.radius = size(rng) * 0.5f;
            }
            auto s = std::make_unique<Static>();
            s->shape = ShapeBuilder::build(d, glm::vec3(1.0f), false);
            s->object.setCollisionShape(s->shape.shape.get());
            s->object.setWorldTransform(toBt(glm::vec3(x(rng), y(rng), z(rng)), glm::quat(1, 0, 0, 0)));
            s->entry.object = &s->object;
            s->entry.links = {&s->link};
            world.add(s->entry);
            // Only the pointer moves. The Static stays where it is on the heap, so the addresses
            // held by its entry remain good.
            statics.push_back(std::move(s));
        }
        // A ray strays at most 0.12 sideways per unit of z. The centres lie within 10 of the axis
        // in y, so a steep ray leaves the field from about z = 83 and can miss.
        std::uniform_real_distribution<float> aim(-0.12f, 0.12f);
        for (int i = 0; i < 10000; ++i) directions.push_back(glm::normalize(glm::vec3(aim(rng), aim(rng), 1.0f)));
    }
    // The statics are destroyed before the world, which is declared first, so their entries have
    // to leave it here or it would still hold pointers to freed objects.
    ~Field() {
        for (auto& s : statics) world.remove(s->entry);
    }

    PhysicsWorld world;
    std::vector<std::unique_ptr<Static>> statics;
    std::vector<glm::vec3> directions;
};

Field& field() {
    // Built on the first call, before that benchmark's loop, and kept: the library calls a
    // benchmark function several times while it looks for an iteration count.
    static Field f;
    return f;
}

void SingleHitRays(benchmark::State& state) {
    Field& f = field();
    int hits = 0;
    for (auto _ : state) {
        for (const glm::vec3& dir : f.directions) hits += f.world.raycast({0, 0, 0}, dir, 300.0f).has_value();
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(f.directions.size()));
    // Hits add up over all iterations, so dividing by every ray cast gives a share from 0 to 1.
    state.counters["hit_share"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations() * f.directions.size());
}
BENCHMARK(SingleHitRays)->Unit(benchmark::kMillisecond);

void MultiHitRays(benchmark::State& state) {
    Field& f = field();
    // One buffer with room for 30 hits serves all the rays, so the loop allocates no hit storage
    // of its own.
    std::array<RaycastHit, 30> buffer{};
    std::int64_t hits = 0;
    for (auto _ : state) {
        for (const glm::vec3& dir : f.directions) hits += f.world.raycastAll({0, 0, 0}, dir, 300.0f, buffer);
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(f.directions.size()));
    state.counters["hits_per_ray"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations() * f.directions.size());
}
BENCHMARK(MultiHitRays)->Unit(benchmark::kMillisecond);

void StepHundredBodies(benchmark::State& state) {
    PhysicsWorld world;
    Static ground;
    ShapeDesc g;
    g.size = glm::vec3(200, 1, 200);
    ground.shape = ShapeBuilder::build(g, glm::vec3(1.0f), false);
    ground.object.setCollisionShape(ground.shape.shape.get());
    // With a height of 1 and its centre at -0.5, the ground has its top at y = 0.
    ground.object.setWorldTransform(toBt(glm::vec3(0, -0.5f, 0), glm::quat(1, 0, 0, 0)));
    ground.entry.object = &ground.object;
    ground.entry.links = {&ground.link};
    world.add(ground.entry);

    Link link;
    ShapeDesc cube;
    cube.size = glm::vec3(0.6f);
    // All 100 bodies use this one shape. It is declared before them and so outlives them.
    BuiltShape shape = ShapeBuilder::build(cube, glm::vec3(1.0f), true);
    std::vector<std::unique_ptr<DynamicBody>> bodies;
    for (int i = 0; i < 100; ++i) {
        BodyChild child{shape.shape.get(), btTransform::getIdentity(), &link};
        // A wall ten wide and ten high: i = 37 stands at x = 5.6, y = 2.6. The 0.6 cubes start 0.2
        // apart sideways and 0.1 apart in height, with the lowest 0.2 above the ground, so the
        // first steps include a short fall.
        const glm::vec3 at(static_cast<float>(i % 10) * 0.8f, 0.5f + static_cast<float>(i / 10) * 0.7f, 0.0f);
        bodies.push_back(std::make_unique<DynamicBody>(1.0f, toBt(at, glm::quat(1, 0, 0, 0)),
                                                       std::span(&child, 1), nullptr));
        // Bullet puts resting bodies to sleep, and later steps would then cost almost nothing.
        bodies.back()->rigid().setActivationState(DISABLE_DEACTIVATION);
        world.addBody(*bodies.back());
    }
    for (auto _ : state) world.step(0.02f);
    // Bodies and ground leave the world while they still exist; the locals are destroyed in
    // reverse order, the world last.
    for (auto& b : bodies) world.removeBody(*b);
    world.remove(ground.entry);
}
BENCHMARK(StepHundredBodies)->Unit(benchmark::kMicrosecond);

// The same step through the components: transforms read before, written after.
void StepHundredBodyComponents(benchmark::State& state) {
    engine::World world;
    // Physics is built on the world, so the world is declared first and destroyed last.
    engine::Physics physics(world);
    auto& ground = engine::GameObject::create("ground").add<engine::BoxCollider>();
    ground.size({200, 1, 200});
    ground.transform().position({0, -0.5f, 0});
    for (int i = 0; i < 100; ++i) {
        engine::GameObject& o = engine::GameObject::create("body");
        o.transform().position({static_cast<float>(i % 10) * 0.8f, 0.5f + static_cast<float>(i / 10) * 0.7f, 0.0f});
        o.add<engine::BoxCollider>().size(glm::vec3(0.6f));
        o.add<engine::Rigidbody>();
    }
    // Done before the loop, so that the first transfer of all the transforms is not counted as
    // part of a step.
    engine::Physics::syncTransforms();
    // Walks Bullet's whole object list, so the ground gets the state along with the bodies.
    for (int i = 0; i < physics.physicsWorld().bullet().getNumCollisionObjects(); ++i)
        physics.physicsWorld().bullet().getCollisionObjectArray()[i]->setActivationState(DISABLE_DEACTIVATION);
    for (auto _ : state) physics.step(0.02f);
}
BENCHMARK(StepHundredBodyComponents)->Unit(benchmark::kMicrosecond);

// Bringing 500 collider components up to their transforms, as the first query of a frame does.
void SyncFiveHundredColliders(benchmark::State& state) {
    engine::World world;
    engine::Physics physics(world);
    std::vector<engine::GameObject*> objects;
    engine::GameObject& field = engine::GameObject::create("field");
    for (int i = 0; i < 500; ++i) {
        engine::GameObject& o = engine::GameObject::create("target", &field);
        o.transform().localPosition({static_cast<float>(i % 20), 0.0f, static_cast<float>(i / 20) * 10.0f});
        o.add<engine::SphereCollider>();
        objects.push_back(&o);
    }
    float t = 0.0f;
    for (auto _ : state) {
        t += 0.01f;
        // Moves every tenth object, 50 of the 500, and leaves the rest alone. The growing t gives
        // them a new position in each iteration, so there is a change to bring over.
        for (std::size_t i = 0; i < objects.size(); i += 10) objects[i]->transform().localPosition({0.0f, t, 0.0f});
        engine::Physics::syncTransforms();
    }
}
BENCHMARK(SyncFiveHundredColliders)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
