// Colliders and rigid bodies as scene components: queries see what is
// enabled and active where it is now, bodies move their objects in fixed
// steps, hooks reach the objects, templates carry the components.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "PlainShapes.h"
#include "engine/base/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kTol = 1e-3f;
constexpr float kStep = 0.02f;

// Counts the hooks its object receives.
class HookCounter : public Behaviour {
public:
    int collisions = 0;
    int triggers = 0;
    int presses = 0;
    // A copy, so the test can look at the impact after the frames have run and the body has come
    // to rest.
    Collision last;
    Collider* lastTrigger = nullptr;
    void onCollisionBegin(const Collision& c) override {
        ++collisions;
        last = c;
    }
    void onTriggerBegin(Collider& other) override {
        ++triggers;
        lastTrigger = &other;
    }
    void onPointerPress() override { ++presses; }
};

class PhysicsComponents : public ::testing::Test {
protected:
    // Frame and physics step have the same length, so frames(n) is exactly n physics steps. The
    // formulas for falls and pushes below depend on it.
    PhysicsComponents() { world.time().fixedFrameDelta(0.02); }  // one physics step per frame
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step();
    }
    // The default size of 2 puts the near face one unit before the centre: a box at z = 5 is hit
    // at distance 4.
    BoxCollider& boxAt(const std::string& name, const vec3& at, const vec3& size = vec3(2.0f)) {
        GameObject& o = GameObject::create(name);
        o.transform().position(at);
        auto& b = o.add<BoxCollider>();
        b.size(size);
        return b;
    }
    // The sphere is added before the body. With the default radius a ball resting on ground whose
    // top is at 0 has its centre at y = 0.5.
    Rigidbody& ballBody(const std::string& name, const vec3& at, float radius = 0.5f) {
        GameObject& o = GameObject::create(name);
        o.transform().position(at);
        o.add<SphereCollider>().radius(radius);
        return o.add<Rigidbody>();
    }

    // Declared before physics, which takes a reference to it. Members are destroyed in reverse
    // order, so physics goes first while the world still exists.
    World world;
    Physics physics{world};
};

TEST_F(PhysicsComponents, RaycastReportsTheColliderAndItsObject) {
    BoxCollider& box = boxAt("ring", {0, 0, 5});
    box.gameObject().tag("target");
    box.gameObject().layer(9);
    auto hit = Physics::raycast({0, 0, 0}, axis::forward, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &box);
    EXPECT_NEAR(hit->distance, 4.0f, kTol);
    EXPECT_EQ(hit->collider->gameObject().tag(), "target");
    EXPECT_EQ(hit->collider->gameObject().layer(), 9);
}

TEST_F(PhysicsComponents, DisabledCollidersAndInactiveObjectsAreNeverHit) {
    BoxCollider& near = boxAt("near", {0, 0, 5});
    BoxCollider& far = boxAt("far", {0, 0, 10});
    // Asks again at every call. The switches below run no frame in between, so a change of enabled
    // or active must show in the very next query.
    auto first = [] {
        auto hit = Physics::raycast({0, 0, 0}, axis::forward, 100.0f);
        return hit ? hit->collider : nullptr;
    };
    EXPECT_EQ(first(), &near);
    near.enabled(false);
    EXPECT_EQ(first(), &far);
    near.enabled(true);
    EXPECT_EQ(first(), &near);
    near.gameObject().setActive(false);
    EXPECT_EQ(first(), &far);
    near.gameObject().setActive(true);
    EXPECT_EQ(first(), &near);
    GameObject::destroy(&near.gameObject());
    // Destruction through destroy is checked after a frame has run, unlike the switches above.
    frames(1);
    EXPECT_EQ(first(), &far);
}

TEST_F(PhysicsComponents, QueriesSeeMovedObjects) {
    BoxCollider& box = boxAt("box", {0, 0, 5});
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, axis::forward, 100.0f));
    box.transform().position({0, 0, 20});
    frames(1);
    // The move is picked up during the frame: 20 − 1 = 19.
    EXPECT_NEAR(Physics::raycast({0, 0, 0}, axis::forward, 100.0f)->distance, 19.0f, kTol);
    // Within one frame a move is seen after an explicit sync.
    box.transform().position({0, 0, 30});
    Physics::syncTransforms();
    EXPECT_NEAR(Physics::raycast({0, 0, 0}, axis::forward, 100.0f)->distance, 29.0f, kTol);
    // Scale and centre count too.
    box.transform().localScale({1, 1, 4});
    box.center({0, 0, 1});
    Physics::syncTransforms();
    // Size 2 with scale 4 gives a half depth of 4, and the centre offset of 1 is scaled to 4 as
    // well. The near face is at 30 + 4 − 4 = 30.
    EXPECT_NEAR(Physics::raycast({0, 0, 0}, axis::forward, 100.0f)->distance, 30.0f - 4.0f + 4.0f, kTol);
}

TEST_F(PhysicsComponents, LayersAndTriggersThroughTheStaticQueries) {
    BoxCollider& zone = boxAt("zone", {0, 0, 3});
    zone.isTrigger(true);
    BoxCollider& wall = boxAt("wall", {0, 0, 8});
    EXPECT_EQ(Physics::raycast({0, 0, 0}, axis::forward)->collider, &zone);
    // The setting is static and shared by all queries, so the old value is put back for whatever
    // runs next.
    const bool saved = Physics::queriesHitTriggers();
    Physics::queriesHitTriggers(false);
    EXPECT_EQ(Physics::raycast({0, 0, 0}, axis::forward)->collider, &wall);
    Physics::queriesHitTriggers(saved);

    wall.gameObject().layer(world.layers().toLayer("Ignore Raycast"));
    // No longer a trigger, so from here on only the layer can hide it.
    zone.isTrigger(false);
    zone.gameObject().layer(world.layers().toLayer("Ignore Raycast"));
    // The default mask leaves out this layer. Passing allLayers brings both boxes back, and the
    // nearer one wins.
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, axis::forward));
    EXPECT_EQ(Physics::raycast({0, 0, 0}, axis::forward, Physics::infinity, Physics::allLayers)->collider, &zone);
}

TEST_F(PhysicsComponents, MultiHitIntoTheCallersBuffer) {
    std::vector<BoxCollider*> row;
    for (int i = 0; i < 5; ++i) row.push_back(&boxAt("b" + std::to_string(i), {0, 0, 4.0f + 3.0f * i}, vec3(1)));
    std::array<RaycastHit, 30> hits{};
    // Returns how many entries of the buffer were filled, nearest first. Only the first n may be
    // read as hits.
    const int n = Physics::raycastAll({0, 0, 0}, axis::forward, 10.0f, hits);
    ASSERT_EQ(n, 3);  // 3.5, 6.5 and 9.5; the fourth at 12.5 is beyond the length
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(hits[i].collider, row[i]);
        EXPECT_NEAR(hits[i].distance, 3.5f + 3.0f * i, kTol);
    }
}

TEST_F(PhysicsComponents, BodyFallsInFixedStepsAndMovesItsObject) {
    Rigidbody& body = ballBody("ball", {0, 10, 0});
    frames(50);  // one 0.02 s step per frame
    // Works out to about 4.997 after one second, the same stepwise sum as for a plain body and not
    // the 5.095 of exact free fall.
    const double expected = 10.0 - 9.81 * 0.02 * 0.02 * 50 * 51 / 2;
    EXPECT_NEAR(body.transform().position().y, expected, 1e-3);
    EXPECT_NEAR(body.velocity().y, -9.81f, 1e-3);
    // The collider went with it.
    auto hit = Physics::raycast({0, 0, 0}, axis::up, 20.0f);
    ASSERT_TRUE(hit);
    // The ray comes from below and meets the underside of the ball, one radius under its centre:
    // about 4.497.
    EXPECT_NEAR(hit->distance, expected - 0.5, 1e-3);
}

TEST_F(PhysicsComponents, KinematicBodyFollowsItsTransformAndIgnoresForces) {
    Rigidbody& body = ballBody("arrow", {0, 5, 0});
    body.isKinematic(true);
    // Must be dropped, not saved up: if it were still pending when the body turns dynamic, it
    // would spoil the velocity checked at the end.
    body.applyForce({0, 0, 1000});
    frames(10);
    EXPECT_EQ(body.transform().position(), vec3(0, 5, 0));
    body.transform().position({0, 5, 7});
    frames(1);
    // While kinematic, the transform leads and the body follows: the ball at z = 7 is hit at 7 −
    // 0.5.
    EXPECT_NEAR(Physics::raycast({0, 5, 0}, axis::forward, 20.0f)->distance, 6.5f, kTol);

    // Made dynamic and pushed once, as a bouncing arrow: Δv = F·step/m, one step only.
    body.useGravity(false);
    body.mass(0.5f);
    body.isKinematic(false);
    body.applyForce({0, 0, 50});
    frames(3);
    // 50·0.02/0.5 = 2 m/s. Three frames run, so a push that lasted longer than one step would show
    // as 4 or 6.
    EXPECT_NEAR(body.velocity().z, 50.0f * kStep / 0.5f, 1e-4);
}

TEST_F(PhysicsComponents, BodyCarriesChildCollidersAndQueriesNameThem) {
    Rigidbody& body = ballBody("piece", {0, 0, 10});
    body.useGravity(false);
    GameObject& tip = GameObject::create("tip", &body.gameObject());
    // Local −2 under a body at z = 10 puts the tip at 8, so its unit box is hit at 7.5, before the
    // ball at 9.5.
    tip.transform().localPosition({0, 0, -2});
    auto& tipBox = tip.add<BoxCollider>();
    tipBox.size(vec3(1));
    std::array<RaycastHit, 30> hits{};
    ASSERT_EQ(Physics::raycastAll({0, 0, 0}, axis::forward, 30.0f, hits), 2);
    // Both colliders belong to one body, yet each hit names the collider that was struck, not the
    // body or its first collider.
    EXPECT_EQ(hits[0].collider, &tipBox);
    EXPECT_NEAR(hits[0].distance, 7.5f, kTol);
    EXPECT_EQ(hits[1].collider, body.gameObject().get<SphereCollider>());
    EXPECT_NEAR(hits[1].distance, 9.5f, kTol);
    EXPECT_EQ(tipBox.attachedRigidbody(), &body);
    // Switched off, the child leaves the body's shape.
    tipBox.enabled(false);
    EXPECT_EQ(Physics::raycast({0, 0, 0}, axis::forward, 30.0f)->collider, body.gameObject().get<SphereCollider>());
}

TEST_F(PhysicsComponents, ConstraintsFreezeAxes) {
    Rigidbody& body = ballBody("piece", {0, 10, 0});
    // Gravity stays on and a torque is applied, so the frozen height and the zero spin are real
    // results. X is left free to show that the other axes still move.
    body.constraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    body.applyForce({100, 0, 0});
    body.applyTorque({0, 0, 5}, ForceMode::Acceleration);
    frames(5);
    EXPECT_FLOAT_EQ(body.transform().position().y, 10.0f);
    EXPECT_GT(body.transform().position().x, 0.0f);
    EXPECT_FLOAT_EQ(glm::length(body.angularVelocity()), 0.0f);
}

// Stands outside the fixture because the objects have to exist before Physics is created and live
// on after it is gone.
TEST(PhysicsLifetime, AttachesWhatExistsAndLetsGoWhenDestroyed) {
    World world;
    GameObject& o = GameObject::create("early");
    o.transform().position({0, 0, 5});
    auto& box = o.add<BoxCollider>();
    Rigidbody& body = GameObject::create("body").add<Rigidbody>();
    {
        Physics physics(world);
        EXPECT_EQ(&Physics::current(), &physics);
        // The collider was added while there was no Physics. The constructor must pick it up,
        // since nothing touches the object afterwards.
        EXPECT_EQ(Physics::raycast({0, 0, 0}, axis::forward, 10.0f)->collider, &box);
        EXPECT_TRUE(body.isSimulated());
    }
    EXPECT_EQ(Physics::currentOrNull(), nullptr);
    EXPECT_FALSE(body.isSimulated());
    {
        log::Capture capture;
        // Without a current Physics a query gives an empty result and a log entry instead of
        // failing.
        EXPECT_FALSE(Physics::raycast({0, 0, 0}, axis::forward, 10.0f));
        EXPECT_TRUE(capture.contains("no Physics"));
    }
    GameObject::destroyImmediate(&o);  // no physics to leave: nothing happens
}

TEST_F(PhysicsComponents, ColliderTakenOutOfABodyStandsOnItsOwn) {
    Rigidbody& body = ballBody("arrow", {0, 0, 10});
    body.useGravity(false);
    GameObject& tip = GameObject::create("tip", &body.gameObject());
    tip.transform().localPosition({0, 0, -2});
    auto& tipBox = tip.add<BoxCollider>();
    tipBox.size(vec3(1));
    // Builds the body's shape with the tip in it, so that the detaching below has something to
    // take apart.
    Physics::syncTransforms();
    tip.setParent(nullptr);  // detached, world pose kept
    // Changes the kind of body straight after the detaching, with no frame between them. The tip
    // must not be drawn back into the body.
    body.isKinematic(true);
    EXPECT_EQ(tipBox.attachedRigidbody(), nullptr);
    EXPECT_EQ(Physics::raycast({0, 0, 0}, axis::forward, 30.0f)->collider, &tipBox);
    GameObject::destroyImmediate(&tip);
    body.isKinematic(false);
    // The tip is gone at once, so the ray passes where it stood and reaches the ball. No trace of
    // the destroyed collider may remain in the body or in the world.
    EXPECT_EQ(Physics::raycast({0, 0, 0}, axis::forward, 30.0f)->collider, body.gameObject().get<SphereCollider>());
}

TEST_F(PhysicsComponents, CollisionHookOncePerContactWithPreImpactVelocity) {
    // The top of the ground is at y = 0, as in the other tests that use this box.
    boxAt("ground", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody& body = ballBody("fruit", {0, 2, 0});
    auto& counter = body.gameObject().add<HookCounter>();
    frames(120);
    EXPECT_EQ(counter.collisions, 1);
    // Seen from the object that gets the hook, collider is the other party and thisCollider is its
    // own.
    EXPECT_EQ(counter.last.collider->gameObject().name(), "ground");
    EXPECT_EQ(counter.last.thisCollider, body.gameObject().get<SphereCollider>());
    // Fell 1.5 m: about 5.4 m/s at impact, enough to break (≥ 2), though it rests now.
    EXPECT_GT(glm::length(counter.last.velocity), 5.0f);
    EXPECT_LT(glm::length(body.velocity()), 0.1f);
}

TEST_F(PhysicsComponents, BodyRestingOnARemovedColliderFallsAgain) {
    BoxCollider& ground = boxAt("ground", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody& body = ballBody("fruit", {0, 0.6f, 0});
    // A sleeping body is no longer moved by the simulation, so removing the ground must wake it or
    // it would hang in the air.
    frames(200);  // long enough to come to rest and fall asleep
    const float rest = body.transform().position().y;
    EXPECT_NEAR(rest, 0.5f, 0.05f);
    ground.gameObject().setActive(false);
    frames(10);
    // Ten steps of falling make 9.81·0.0004·55 ≈ 0.22 m, well past the 0.1 asked for.
    EXPECT_LT(body.transform().position().y, rest - 0.1f);
}

TEST_F(PhysicsComponents, CollisionOfAChildColliderReachesTheBodysObjectToo) {
    boxAt("ground", {0, -0.5f, 0}, {20, 1, 20});
    // The crate has a body but no collider of its own. Its whole shape comes from the child, which
    // makes the child the part that touches the ground.
    GameObject& crate = GameObject::create("crate");
    crate.transform().position({0, 1, 0});
    Rigidbody& body = crate.add<Rigidbody>();
    auto& crateCounter = crate.add<HookCounter>();
    GameObject& part = GameObject::create("part", &crate);
    auto& ball = part.add<SphereCollider>();
    auto& partCounter = part.add<HookCounter>();
    frames(60);
    EXPECT_EQ(partCounter.collisions, 1);
    EXPECT_EQ(crateCounter.collisions, 1);
    // The body's object is told which of its colliders was hit, here the child's ball, not merely
    // that something was.
    EXPECT_EQ(crateCounter.last.thisCollider, &ball);
    EXPECT_EQ(ball.attachedRigidbody(), &body);
    // The child sits at the crate's origin with a radius of 0.5, so the crate rests at that height
    // although it has no shape itself.
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsComponents, TriggerHooksReachBothSides) {
    BoxCollider& zone = boxAt("zone", {0, 5, 0}, {4, 1, 4});
    zone.isTrigger(true);
    auto& zoneCounter = zone.gameObject().add<HookCounter>();
    Rigidbody& body = ballBody("arrow", {0, 8, 0});
    auto& bodyCounter = body.gameObject().add<HookCounter>();
    // In 60 steps the ball falls about 7.2 m, from 8 to 0.8, right through the zone between 4.5
    // and 5.5.
    frames(60);
    EXPECT_EQ(zoneCounter.triggers, 1);
    EXPECT_EQ(bodyCounter.triggers, 1);
    EXPECT_EQ(bodyCounter.lastTrigger, &zone);
    // Passing through a trigger raises only the trigger hook, not the collision hook as well.
    EXPECT_EQ(bodyCounter.collisions, 0);
    EXPECT_NEAR(body.velocity().y, -9.81f * kStep * 60, 1e-3);  // not slowed
}

TEST_F(PhysicsComponents, KinematicBodyMovedThroughATriggerRaisesItOnce) {
    // Only 0.2 deep, from z = 4.9 to 5.1. The arrow moves 0.5 a frame and is at 4.5, 5.0 and 5.5
    // around it, so it is inside for a single frame.
    BoxCollider& zone = boxAt("ring", {0, 0, 5}, {4, 4, 0.2f});
    zone.isTrigger(true);
    auto& zoneCounter = zone.gameObject().add<HookCounter>();
    Rigidbody& arrow = ballBody("arrow", {0, 0, 0}, 0.1f);
    arrow.isKinematic(true);
    BoxCollider& wall = boxAt("wall", {0, 0, 8});  // static scenery on the path: no events with a kinematic body
    auto& wallCounter = wall.gameObject().add<HookCounter>();
    // Ends at z = 10, beyond the wall that fills 7 to 9, so the arrow really passes through the
    // wall.
    for (int i = 1; i <= 20; ++i) {
        arrow.transform().position({0, 0, 0.5f * i});
        frames(1);
    }
    EXPECT_EQ(zoneCounter.triggers, 1);
    EXPECT_EQ(wallCounter.collisions + wallCounter.triggers, 0);
}

TEST_F(PhysicsComponents, PointerPressReachesTheFirstCollidersObject) {
    BoxCollider& box = boxAt("crate", {0, 0, 5});
    auto& counter = box.gameObject().add<HookCounter>();
    EXPECT_EQ(Physics::pointerPress({0, 0, 0}, axis::forward), &box);
    EXPECT_EQ(counter.presses, 1);
    // A miss returns null and calls no hook, so the count stays at 1.
    EXPECT_EQ(Physics::pointerPress({0, 0, 0}, axis::back), nullptr);
    EXPECT_EQ(counter.presses, 1);
}

TEST_F(PhysicsComponents, PiecesGetBodiesAndConvexCollidersAtRunTime) {
    // As a broken fruit: a piece gains a body and a convex mesh collider, then an explosion force.
    GameObject& piece = GameObject::create("piece");
    piece.transform().position({1, 0, 0});
    auto& mc = piece.add<MeshCollider>();
    mc.sharedMesh(physics::testing::cubeMesh(0.25f));
    Rigidbody& body = piece.add<Rigidbody>();
    body.useGravity(false);
    // Set after the body was added, so the collider has to be rebuilt while it already belongs to
    // a body.
    mc.convex(true);
    mc.inflateMesh(true);
    // The force is given before the first frame, right after the shape has changed, and must still
    // act in the next step.
    body.applyExplosion(200.0f, {0, 0, 0}, 3.0f, 0.05f);
    frames(1);
    const vec3 v = body.velocity();
    // The distance is 1 and the radius 3, which gives about 2.67 m/s. The mass is left at its
    // default, and the formula takes it as 1.
    EXPECT_NEAR(glm::length(v), 200.0f * (1.0f - 1.0f / 3.0f) * kStep, 1e-3);
    EXPECT_GT(v.y, 0.0f);  // lifted by the upwards modifier
}

TEST_F(PhysicsComponents, MeshColliderGivenNoMeshTakesItsObjectsOwn) {
    // The finder is asked with the collider's object and may return null, which leaves the
    // collider without a mesh, as for "bare" below.
    physics.meshFinder([](const GameObject& o) {
        return o.name() == "crate" ? physics::testing::cubeMesh(1.0f) : nullptr;
    });
    GameObject& crate = GameObject::create("crate");
    crate.transform().position({0, 0, 5});
    auto& mc = crate.add<MeshCollider>();
    EXPECT_NE(mc.sharedMesh(), nullptr);
    EXPECT_NEAR(Physics::raycast({0, 0, 0}, axis::forward, 10.0f)->distance, 4.0f, kTol);
    EXPECT_EQ(GameObject::create("bare").add<MeshCollider>().sharedMesh(), nullptr);
}

TEST_F(PhysicsComponents, BadMeshIsReportedAndTakesNoPart) {
    log::Capture capture;
    GameObject& o = GameObject::create("broken");
    auto mesh = std::make_shared<physics::CollisionMesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}};
    // Index 7 points past the two vertices. The mesh is refused with a log entry that names the
    // object, and the collider is left out of queries.
    mesh->indices = {0, 1, 7};
    o.add<MeshCollider>().sharedMesh(mesh);
    EXPECT_TRUE(capture.contains("broken"));
    EXPECT_TRUE(capture.contains("past the last vertex"));
    EXPECT_FALSE(Physics::raycast({0, 0, -1}, axis::forward, 10.0f));

    auto& box = GameObject::create("nan box").add<BoxCollider>();
    // A NaN size is reported in the same way. The component itself stays, so a later valid size is
    // enough to bring it back.
    box.size({std::nanf(""), 1, 1});
    EXPECT_TRUE(capture.contains("not a finite number"));
    EXPECT_FALSE(Physics::raycast({0, 0, -1}, axis::forward, 10.0f));
    box.size({1, 1, 1});  // mended, it takes part again
    EXPECT_EQ(Physics::raycast({0, 0, -1}, axis::forward, 10.0f)->collider, &box);
}

TEST_F(PhysicsComponents, TemplatesCarryCollidersAndBodies) {
    const auto json = nlohmann::json::parse(R"({
        "name": "Target", "tag": "target", "position": [0, 0, 5],
        "components": [ { "type": "Rigidbody", "fields": { "mass": 3, "isKinematic": true } } ],
        "children": [
            { "name": "1", "components": [ { "type": "SphereCollider", "fields": { "radius": 1.5 } } ] },
            { "name": "2", "position": [0, 0, 4],
              "components": [ { "type": "BoxCollider", "enabled": false, "fields": { "size": [1, 1, 1] } },
                              { "type": "CapsuleCollider", "fields": { "radius": 0.25, "height": 3, "direction": 2, "isTrigger": true } } ] }
        ] })");
    std::string error;
    auto tmpl = Template::fromJson(json, world, nullptr, &error);
    ASSERT_TRUE(tmpl) << error;
    GameObject& copy = tmpl->instantiate();
    auto* body = copy.get<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->mass(), 3.0f);
    EXPECT_TRUE(body->isKinematic());
    std::array<RaycastHit, 30> hits{};
    // The near child is a ball of radius 1.5 at z = 5, hit at 3.5. The second child sits at 5 + 4
    // = 9, where the disabled box adds no hit and the capsule does, making two in all.
    ASSERT_EQ(Physics::raycastAll({0, 0, 0}, axis::forward, 30.0f, hits), 2);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "1");
    EXPECT_NEAR(hits[0].distance, 3.5f, kTol);
    EXPECT_EQ(hits[1].collider->gameObject().name(), "2");  // the capsule trigger: 9 − 1.5
    // Direction 2 lays the capsule along z, so half its height of 3 reaches toward the ray: 9 −
    // 1.5 = 7.5.
    EXPECT_NEAR(hits[1].distance, 7.5f, kTol);
    // Copies are colliders of their own.
    GameObject& second = GameObject::instantiate(copy);
    second.transform().position({0, 0, 50});
    Physics::syncTransforms();
    // The ray starts at z = 40, past the first copy, so only the moved one can be hit. The root's
    // name is compared because the collider sits on a child.
    EXPECT_EQ(Physics::raycast({0, 0, 40}, axis::forward, 30.0f)->collider->gameObject().root().name(),
              second.name());
}

}  // namespace
}  // namespace engine
