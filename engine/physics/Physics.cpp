/*
 * Mirrors a scene's colliders and rigid bodies in a Bullet world and carries the results back to
 * their transforms. A solid collider below a non-kinematic body becomes a child shape in that
 * body's compound; other colliders get a collision object of their own. Attaching only marks a
 * body dirty, and flushBodies() builds it before the next step or query. A step has a fixed order:
 * rebuild, copy transforms into Bullet, simulate, write moved bodies back, run contact hooks.
 * Static queries go to the current instance and sweep all transforms at most once per frame
 * number.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Convert.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace engine {

using physics::ColliderState;

// Instances form a chain through previous_: with A created and then B, B is current, and
// destroying B makes A current again.
Physics* Physics::current_ = nullptr;

void registerPhysicsComponents(ComponentRegistry& registry) {
    registry.add<BoxCollider>("BoxCollider");
    registry.add<SphereCollider>("SphereCollider");
    registry.add<CapsuleCollider>("CapsuleCollider");
    registry.add<MeshCollider>("MeshCollider");
    registry.add<Rigidbody>("Rigidbody");
}

namespace {

// Turns three constraint bits, starting at firstBit, into a Bullet factor in which 0 locks an axis
// and 1 leaves it free. With c = 8 and firstBit 3 the shifted bits are 1, giving (0, 1, 1): no
// turning about x. With firstBit 0 the same value gives (1, 1, 1).
btVector3 freeAxes(RigidbodyConstraints c, int firstBit) {
    const auto bits = static_cast<std::uint32_t>(c) >> firstBit;
    return btVector3((bits & 1u) ? 0 : 1, (bits & 2u) ? 0 : 1, (bits & 4u) ? 0 : 1);
}

// The tolerance absorbs round-off in a scale computed through parents, so that syncSingle does not
// rebuild a shape for a difference of, say, 1e-7.
bool sameScale(const vec3& a, const vec3& b) { return glm::all(glm::lessThan(glm::abs(a - b), vec3(1e-6f))); }

std::string describe(const Collider& c) { return "collider on \"" + c.gameObject().name() + "\""; }

}  // namespace

// ---------------------------------------------------------------- lifetime

Physics::Physics(World& world) : previous_(current_), world_(&world) {
    current_ = this;
    registerPhysicsComponents(world.components());
    // The step length is read at each run, so a changed fixed step takes effect at once. The
    // lambda holds this, which is why the destructor must remove the system by its token.
    stepToken_ = world.loop().addSystem(Stage::Physics, [this] { step(world_->time().fixedDeltaTime()); });
    attachExisting();
}

// The loop system goes first so no step can reach a half-dismantled instance. The components live
// on with their physics pointer cleared, which makes their later detach() and changed() calls do
// nothing here.
Physics::~Physics() {
    world_->loop().removeSystem(stepToken_);
    for (Rigidbody* b : bodies_) {
        destroyDynamic(*b);
        b->state_->physics = nullptr;
    }
    for (Collider* c : colliders_) {
        world_physics_.remove(c->state_->entry);
        c->state_->mode = ColliderState::Mode::Detached;
        c->state_->physics = nullptr;
    }
    if (current_ == this) current_ = previous_;
}

// For callers that cannot go on without a Physics: with none alive it ends the program. The static
// queries use currentOrNull() through queryTarget() instead.
Physics& Physics::current() {
    if (current_ == nullptr) {
        log::error("Physics::current: no Physics exists");
        std::abort();
    }
    return *current_;
}

Physics* Physics::currentOrNull() { return current_; }

// Picks up components that existed before this Physics. Bodies go first so that place() finds
// them; the other way round, a collider below a body would be placed alone and then moved.
// Colliders must be active and enabled to be taken in.
void Physics::attachExisting() {
    const auto objects = world_->allObjects(false);
    for (GameObject* o : objects)
        for (Rigidbody* b : o->getAll<Rigidbody>()) attach(*b);
    for (GameObject* o : objects)
        for (Collider* c : o->getAll<Collider>())
            if (c->isActiveAndEnabled()) attach(*c);
}

// ---------------------------------------------------------------- queries

namespace {

Physics* queryTarget(const char* what) {
    Physics* p = Physics::currentOrNull();
    if (p == nullptr) log::error(std::string("Physics::") + what + ": no Physics exists");
    return p;
}

}  // namespace

std::optional<RaycastHit> Physics::raycast(const vec3& origin, const vec3& direction, float maxDistance,
                                           LayerMask mask, QueryTriggers triggers) {
    Physics* p = queryTarget("raycast");
    if (p == nullptr) return std::nullopt;
    p->prepareQueries();
    return p->world_physics_.raycast(origin, direction, maxDistance, mask, triggers);
}

int Physics::raycastAll(const vec3& origin, const vec3& direction, float maxDistance, std::span<RaycastHit> hits,
                        LayerMask mask, QueryTriggers triggers) {
    Physics* p = queryTarget("raycastAll");
    if (p == nullptr) return 0;
    p->prepareQueries();
    return p->world_physics_.raycastAll(origin, direction, maxDistance, hits, mask, triggers);
}

bool Physics::queriesHitTriggers() {
    // Without a Physics the answer is true, the same as the switch's default.
    Physics* p = queryTarget("queriesHitTriggers");
    return p == nullptr || p->world_physics_.queriesHitTriggers();
}

void Physics::queriesHitTriggers(bool on) {
    if (Physics* p = queryTarget("queriesHitTriggers")) p->world_physics_.queriesHitTriggers(on);
}

vec3 Physics::gravity() {
    Physics* p = queryTarget("gravity");
    return p ? p->world_physics_.gravity() : vec3(0.0f, -9.81f, 0.0f);
}

void Physics::gravity(const vec3& g) {
    if (Physics* p = queryTarget("gravity")) p->world_physics_.gravity(g);
}

Collider* Physics::pointerPress(const vec3& origin, const vec3& direction, float maxDistance) {
    auto hit = raycast(origin, direction, maxDistance);
    // A hit can carry a link that is no Collider, and such a hit has no object to notify.
    if (!hit || hit->collider == nullptr) return nullptr;
    // The hook may destroy the collider, so the pointer is held as a Ref and read again
    // afterwards; the caller then gets null and not a dead pointer.
    Ref<Collider> pressed(hit->collider);
    hit->collider->gameObject().raisePointerPress();
    return pressed.get();
}

void Physics::syncTransforms() {
    Physics* p = queryTarget("syncTransforms");
    if (p == nullptr) return;
    // Does the sweep of prepareQueries() without its once-per-frame test, then records the frame,
    // so later queries in the same frame do not sweep again.
    p->flushBodies();
    for (Collider* c : p->colliders_) p->syncSingle(*c);
    for (Rigidbody* b : p->bodies_) p->syncBody(*b);
    p->syncedFrame_ = p->world_->time().frameCount();
}

// Dirty bodies are rebuilt at every query, but the sweep over all transforms is paid once per
// frame number. A ray cast after a collider moved later in that frame still meets the old pose
// until syncTransforms() or a step.
void Physics::prepareQueries() {
    flushBodies();
    if (syncedFrame_ == world_->time().frameCount()) return;
    for (Collider* c : colliders_) syncSingle(*c);
    for (Rigidbody* b : bodies_) syncBody(*b);
    syncedFrame_ = world_->time().frameCount();
}

// ---------------------------------------------------------------- stepping

void Physics::step(float dt) {
    // Rebuilding comes first: it creates the dynamic bodies that syncBody needs and records the
    // transforms they were built from, so the syncs below find nothing left to do for them.
    flushBodies();
    for (Collider* c : colliders_) syncSingle(*c);
    for (Rigidbody* b : bodies_) syncBody(*b);
    // Taken after syncBody, so that a move made in code is already in the snapshot and writeBack
    // sees only what the simulation itself moved.
    for (Rigidbody* b : bodies_)
        if (b->state_->dynamic) b->state_->preStep = b->state_->dynamic->rigid().getWorldTransform();
    world_physics_.step(dt);
    for (Rigidbody* b : bodies_) writeBack(*b);
    // Hooks run last: they see the written-back transforms, and they may attach or detach
    // components because no loop over bodies_ or colliders_ is running.
    dispatchContacts();
}

// One call owed to one collider. It holds Refs and its own copy of the contact data, so it stays
// usable while earlier hooks change the world.
struct Physics::PendingHook {
    Ref<Collider> self;
    Ref<Collider> other;
    bool trigger = false;
    Collision collision;
};

void Physics::dispatchContacts() {
    // The contacts are copied out before the first hook runs, because a hook that removes a
    // collider makes PhysicsWorld erase entries from the very list read here.
    std::vector<PendingHook> hooks;
    for (const physics::ContactBegin& c : world_physics_.contactBegins()) {
        Collider* a = c.a->asCollider();
        Collider* b = c.b->asCollider();
        if (a == nullptr || b == nullptr) continue;
        // Both sides get the contact from their own point of view. If A falls at (0, -5, 0) onto a
        // resting B, A is told a relative velocity of (0, -5, 0) and B (0, 5, 0), and the normal
        // is flipped for B.
        PendingHook forA{a, b, c.trigger, {b, a, c.velocityA, c.velocityA - c.velocityB, c.point, c.normal}};
        PendingHook forB{b, a, c.trigger, {a, b, c.velocityB, c.velocityB - c.velocityA, c.point, -c.normal}};
        hooks.push_back(forA);
        hooks.push_back(forB);
    }
    // A hook may destroy or disable anything: every step re-checks what is still there.
    for (PendingHook& h : hooks) {
        Collider* self = h.self.get();
        Collider* other = h.other.get();
        if (self == nullptr || other == nullptr) continue;
        // Fetched before the first hook, since that hook may destroy the collider through which
        // the body is found. It is a Ref because the body may go as well.
        Ref<Rigidbody> body(self->state_ ? self->state_->body : nullptr);
        h.collision.collider = other;
        h.collision.thisCollider = self;
        GameObject& own = self->gameObject();
        if (h.trigger) own.raiseTriggerBegin(*other);
        else own.raiseCollisionBegin(h.collision);
        // The body's object hears it too when the collider sits below it.
        Rigidbody* rb = body.get();
        self = h.self.get();
        other = h.other.get();
        // Both colliders must have survived the first hook. When body and collider share an
        // object, that object has already been told and must not hear it twice.
        if (rb == nullptr || self == nullptr || other == nullptr || &rb->gameObject() == &self->gameObject()) continue;
        h.collision.collider = other;
        h.collision.thisCollider = self;
        if (h.trigger) rb->gameObject().raiseTriggerBegin(*other);
        else rb->gameObject().raiseCollisionBegin(h.collision);
    }
}

// ---------------------------------------------------------------- colliders

void Physics::attach(Collider& c) {
    if (!c.state_) c.state_ = std::make_unique<ColliderState>();
    // Attaching again does nothing, and a collider held by another Physics stays there until it is
    // detached.
    if (c.state_->physics != nullptr) return;
    c.state_->physics = this;
    colliders_.push_back(&c);
    place(c);
}

// The body is noted before the mode is overwritten, since the mode tells whether a compound uses
// this shape. The shape is freed last, once neither a rebuilt compound nor a collision object in
// the world points to it.
void Physics::detach(Collider& c) {
    if (!c.state_ || c.state_->physics != this) return;
    std::erase(colliders_, &c);
    ColliderState& s = *c.state_;
    Rigidbody* body = s.mode == ColliderState::Mode::InBody ? s.body : nullptr;
    s.mode = ColliderState::Mode::Detached;
    s.physics = nullptr;  // from here on no rebuild counts it in
    // The body's compound refers to this collider's shape: rebuild it before the shape goes.
    if (body != nullptr && body->state_ && body->state_->physics == this) rebuild(*body);
    if (s.entry.inWorld) world_physics_.remove(s.entry);
    s.shape = {};
    s.body = nullptr;
}

void Physics::changed(Collider& c) {
    if (!c.state_ || c.state_->physics != this) return;
    ColliderState& s = *c.state_;
    if (s.mode == ColliderState::Mode::InBody && s.body != nullptr) {
        rebuild(*s.body);  // places every collider of the body anew, this one included
        return;
    }
    // Reached by colliders that stand alone or had no usable shape. place() decides afresh, so a
    // trigger turned solid can move into its body here, and a failed shape gets another try.
    release(c);
    place(c);
}

// The search starts at the collider's own object and goes up, so the closest attached body wins:
// with bodies on both parent and grandparent, the parent's is taken. Kinematic bodies count too;
// detached ones are passed over.
Rigidbody* Physics::nearestBody(const Collider& c) const {
    for (const GameObject* o = &c.gameObject(); o != nullptr; o = o->parent())
        if (Rigidbody* r = o->get<Rigidbody>(); r != nullptr && r->state_ && r->state_->physics == this) return r;
    return nullptr;
}

void Physics::place(Collider& c) {
    Rigidbody* body = nearestBody(c);
    // Only solid colliders of a non-kinematic body join its compound, and that is left to the
    // rebuild the dirty mark asks for. Triggers, colliders of kinematic bodies and those with no
    // body get their own object.
    if (body != nullptr && !body->isKinematic_ && !c.isTrigger_) {
        c.state_->mode = ColliderState::Mode::InBody;
        c.state_->body = body;
        body->state_->dirty = true;
        return;
    }
    placeSingle(c, body);
}

// Gives a collider its own Bullet object: kinematic when it belongs to a body, static otherwise.
// Its entry must be out of the world on entry, because it is reset here along with its inWorld
// flag.
void Physics::placeSingle(Collider& c, Rigidbody* body) {
    ColliderState& s = *c.state_;
    Transform& t = c.transform();
    const vec3 scale = t.lossyScale();
    std::string problem;
    s.shape = physics::ShapeBuilder::build(c.shapeDesc(), scale, false, &problem);
    s.body = body;
    if (!s.shape) {
        if (!problem.empty()) log::error(describe(c) + " takes no part in the physics: " + problem);
        // The collider stays attached without an object. The sync skips it, and changed() can
        // place it again.
        s.mode = ColliderState::Mode::Detached;
        return;
    }
    s.builtScale = scale;
    s.object.setCollisionShape(s.shape.shape.get());
    int flags = body != nullptr ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c.isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    s.object.setCollisionFlags(flags);
    s.entry = physics::WorldEntry{};
    s.entry.object = &s.object;
    s.entry.links = {&c};
    s.entry.trigger = c.isTrigger_;
    s.entry.hasBody = body != nullptr;
    s.entry.body = body;
    s.entry.owner = &c;
    s.lastPosition = t.position();
    s.lastRotation = t.rotation();
    // The object sits at the collider's centre, not at the transform's origin: at (3, 0, 0) with
    // no rotation, unit scale and centre (0, 1, 0) it goes to (3, 1, 0). The pose is set before
    // add() so that Bullet takes the object in at its final place.
    world_physics_.setPose(s.entry, physics::toBt(t.localToWorld(c.center_), s.lastRotation));
    world_physics_.add(s.entry);
    s.mode = ColliderState::Mode::Single;
}

// The object leaves the world before its shape is dropped, as Bullet keeps a plain pointer to the
// shape. InBody mode is left standing, so callers that place the collider anew set Detached
// themselves.
void Physics::release(Collider& c) {
    ColliderState& s = *c.state_;
    if (s.entry.inWorld) world_physics_.remove(s.entry);
    if (s.mode != ColliderState::Mode::InBody) s.mode = ColliderState::Mode::Detached;
    s.shape = {};
}

// Carries a lone collider's transform into Bullet and returns whether anything changed. Scale is
// built into the shape and needs a new one, while a move only sets the pose. Positions are
// compared exactly, since an untouched transform reads back the same values.
bool Physics::syncSingle(Collider& c) {
    ColliderState& s = *c.state_;
    if (s.mode != ColliderState::Mode::Single) return false;
    Transform& t = c.transform();
    if (!sameScale(t.lossyScale(), s.builtScale)) {
        Rigidbody* body = s.body;
        release(c);
        placeSingle(c, body);
        return true;
    }
    const vec3 p = t.position();
    const quat r = t.rotation();
    if (p == s.lastPosition && r == s.lastRotation) return false;
    s.lastPosition = p;
    s.lastRotation = r;
    world_physics_.setPose(s.entry, physics::toBt(t.localToWorld(c.center_), r));
    return true;
}

// ---------------------------------------------------------------- bodies

void Physics::attach(Rigidbody& b) {
    if (!b.state_) b.state_ = std::make_unique<physics::BodyState>();
    if (b.state_->physics != nullptr) return;
    b.state_->physics = this;
    bodies_.push_back(&b);
    // No Bullet body exists yet; the next flush, or refresh(), builds it.
    b.state_->dirty = true;
    // Colliders already placed without this body move with it from now on.
    for (Collider* c : collidersOf(b))
        if (c->state_->body != &b) {
            release(*c);
            c->state_->mode = ColliderState::Mode::Detached;
            place(*c);
        }
}

// The nearestBody test drops colliders that lie below this body but belong to another one nested
// deeper.
std::vector<Collider*> Physics::collidersOf(const Rigidbody& b) const {
    std::vector<Collider*> out;
    for (Collider* c : b.gameObject().collectInChildren<Collider>(false))
        if (c->state_ && c->state_->physics == this && nearestBody(*c) == &b) out.push_back(c);
    return out;
}

// Clearing the physics pointer first hides this body from nearestBody, so its colliders go to the
// next body up or become static. The Bullet body is destroyed before their shapes are released,
// because its compound refers to them.
void Physics::detach(Rigidbody& b) {
    if (!b.state_ || b.state_->physics != this) return;
    std::erase(bodies_, &b);
    b.state_->physics = nullptr;
    destroyDynamic(b);
    for (Collider* c : colliders_)
        if (c->state_->body == &b) {
            release(*c);
            c->state_->mode = ColliderState::Mode::Detached;
            c->state_->body = nullptr;
            place(*c);
        }
}

void Physics::changed(Rigidbody& b) {
    if (b.state_ && b.state_->physics == this) rebuild(b);
}

void Physics::refresh(Rigidbody& b) {
    if (b.state_ && b.state_->physics == this && b.state_->dirty) rebuild(b);
}

// A pass that finds nothing dirty ends the loop, so the usual cost is one scan. A body still dirty
// after the fourth pass keeps its mark for the next flush.
void Physics::flushBodies() {
    // A rebuild may mark another body dirty (a collider below nested bodies); a few passes settle it.
    for (int pass = 0; pass < 4; ++pass) {
        bool any = false;
        for (std::size_t i = 0; i < bodies_.size(); ++i)
            if (bodies_[i]->state_->dirty) {
                rebuild(*bodies_[i]);
                any = true;
            }
        if (!any) return;
    }
}

// Saves both velocities in the component, from where buildDynamic restores them, so a moving body
// keeps its motion through a rebuild. PhysicsWorld holds a plain pointer to the body and must let
// go before it is deleted.
void Physics::destroyDynamic(Rigidbody& b) {
    auto& dyn = b.state_->dynamic;
    if (!dyn) return;
    b.velocity_ = dyn->velocity();
    b.angularVelocity_ = dyn->angularVelocity();
    world_physics_.removeBody(*dyn);
    dyn.reset();
}

// Takes the body apart and builds it from the colliders that belong to it now. The mark is cleared
// first so that one set during the work is kept, and the old compound goes before any shape it
// uses is released.
void Physics::rebuild(Rigidbody& b) {
    b.state_->dirty = false;
    destroyDynamic(b);
    const std::vector<Collider*> mine = collidersOf(b);
    for (Collider* c : mine) {
        release(*c);
        c->state_->mode = ColliderState::Mode::Detached;
    }
    // Colliders that moved with the body before but are no longer below it are placed on their own.
    for (const Ref<Collider>& ref : b.state_->members) {
        Collider* c = ref.get();
        // Skips former members that were destroyed, detached or already taken over by another
        // body.
        if (c == nullptr || !c->state_ || c->state_->physics != this || c->state_->body != &b) continue;
        if (std::find(mine.begin(), mine.end(), c) != mine.end()) continue;
        release(*c);
        c->state_->mode = ColliderState::Mode::Detached;
        c->state_->body = nullptr;
        place(*c);
    }
    b.state_->members.assign(mine.begin(), mine.end());
    std::vector<Collider*> solid;
    for (Collider* c : mine) {
        if (b.isKinematic_ || c->isTrigger_) placeSingle(*c, &b);
        else solid.push_back(c);
    }
    if (!b.isKinematic_) buildDynamic(b, solid);
}

void Physics::buildDynamic(Rigidbody& b, const std::vector<Collider*>& solid) {
    Transform& bt = b.transform();
    const btTransform bodyPose = physics::toBt(bt.position(), bt.rotation());
    const btTransform toBody = bodyPose.inverse();
    std::vector<physics::BodyChild> children;
    for (Collider* c : solid) {
        ColliderState& s = *c->state_;
        Transform& t = c->transform();
        const vec3 scale = t.lossyScale();
        std::string problem;
        s.shape = physics::ShapeBuilder::build(c->shapeDesc(), scale, true, &problem);
        s.body = &b;
        if (!s.shape) {
            if (!problem.empty()) log::error(describe(*c) + " takes no part in the physics: " + problem);
            continue;
        }
        s.builtScale = scale;
        s.mode = ColliderState::Mode::InBody;
        const btTransform world = physics::toBt(t.localToWorld(c->center_), t.rotation());
        // Child poses are relative to the body: with the body at x = 2 and the collider at x = 5,
        // both unrotated, the child sits at x = 3.
        children.push_back({s.shape.shape.get(), toBody * world, c});
    }
    auto dyn = std::make_unique<physics::DynamicBody>(b.mass_, bodyPose, children, &b);
    dyn->entry().body = &b;
    dyn->useGravity(b.useGravity_, world_physics_.gravity());
    dyn->rigid().setLinearFactor(freeAxes(b.constraints_, 0));
    dyn->rigid().setAngularFactor(freeAxes(b.constraints_, 3));
    dyn->velocity(b.velocity_);
    dyn->angularVelocity(b.angularVelocity_);
    world_physics_.addBody(*dyn);
    // Records the pose the body was built from, so that syncBody does not take it for a move made
    // in code.
    b.state_->lastPosition = bt.position();
    b.state_->lastRotation = bt.rotation();
    b.state_->dynamic = std::move(dyn);
}

void Physics::syncBody(Rigidbody& b) {
    auto& dyn = b.state_->dynamic;
    if (!dyn) return;
    Transform& t = b.transform();
    const vec3 p = t.position();
    const quat r = t.rotation();
    if (p == b.state_->lastPosition && r == b.state_->lastRotation) return;
    // Moved in code: the body is put where its transform now is.
    b.state_->lastPosition = p;
    b.state_->lastRotation = r;
    world_physics_.setPose(dyn->entry(), physics::toBt(p, r));
    // A sleeping body would otherwise hang at its new place without falling.
    dyn->rigid().activate(true);
}

void Physics::writeBack(Rigidbody& b) {
    auto& dyn = b.state_->dynamic;
    if (!dyn || !dyn->rigid().isActive()) return;
    // A body the step left where it was keeps its transform untouched (no round-off creeps in).
    const btTransform& now = dyn->rigid().getWorldTransform();
    if (now.getOrigin() == b.state_->preStep.getOrigin() && now.getBasis() == b.state_->preStep.getBasis()) return;
    Transform& t = b.transform();
    t.setPositionAndRotation(dyn->position(), dyn->rotation());
    // Read back from the transform and not from Bullet, so that the exact comparison in syncBody
    // does not see this write as a move made in code.
    b.state_->lastPosition = t.position();
    b.state_->lastRotation = t.rotation();
}

}  // namespace engine
