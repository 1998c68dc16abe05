/*
 * Turns whole objects into loose physics pieces: the breakers show, detach or instantiate their
 * pieces, then push them through their rigid bodies. A target reaches GeneralExplode, BreakFruit
 * and destruction through hit and death, and the returned float tells it how long the reaction
 * lasts. Fracture and IIIDB_Destroyer start from collisions or a pointer press and replace their
 * object with a copy made from a template. Clean-up runs on delays, so references to pieces are
 * tested before use. Random values come from the object's world.
 */
#include "src/targets/Breakables.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/World.h"
#include "src/targets/TargetSound.h"

namespace {

using engine::vec3;

constexpr vec3 kForward{0.0f, 0.0f, 1.0f};
constexpr vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr vec3 kLeft{-1.0f, 0.0f, 0.0f};
constexpr vec3 kRight{1.0f, 0.0f, 0.0f};

// The generator belongs to the world and is shared, so adding, dropping or reordering a draw
// shifts the values that later draws get.
engine::Random& randomOf(const engine::Component& c) {
    return c.gameObject().world()->random();
}

// The body of a piece, or nullptr with a line naming it.
engine::Rigidbody* bodyOf(engine::GameObject& piece) {
    auto* body = piece.get<engine::Rigidbody>();
    if (!body)
        engine::log::warning("targets: piece \"" + piece.name() + "\" has no rigid body; not pushed");
    return body;
}

// Gives every direct child of `root` a body and a collider when it has none,
// and removes it a random 5 to 30 s later; `each` does the rest per piece.
template <typename Each>
void prepareLoosePieces(engine::GameObject& root, engine::Random& random, Each each) {
    for (engine::GameObject* piece : root.children()) {
        engine::Rigidbody* body = piece->get<engine::Rigidbody>();
        // Noted before the body is added, so that `each` can tell a fresh body from one the piece
        // already had; Fracture sets a velocity on the fresh ones alone.
        const bool added = body == nullptr;
        if (added)
            body = &piece->add<engine::Rigidbody>();
        // The collider has to be there before `each` runs, because the callbacks look up the mesh
        // collider to make it convex.
        if (!piece->get<engine::Collider>())
            piece->add<engine::MeshCollider>();
        each(*piece, *body, added);
        engine::GameObject::destroy(piece, random.range(5.0f, 30.0f));
    }
}

} // namespace

// ---- GeneralExplode ----

float GeneralExplode::hit(const vec3& hitPos, const vec3& hitDir) {
    explode(hitPos, hitDir);
    // The reaction length is a fixed 10 s and does not follow animTime, which sets when the pieces
    // hide.
    return 10.0f;
}

float GeneralExplode::death(const vec3& hitPos, const vec3& hitDir) {
    explode(hitPos, hitDir);
    return 10.0f;
}

void GeneralExplode::explode(const vec3& hitPos, const vec3& hitDir) {
    // Leaves the parent but keeps the world pose, so later moves of the former parent no longer
    // carry the object along.
    gameObject().setParent(nullptr, engine::Reparent::KeepWorld);
    throwPieces(hitPos, hitDir, MatrixFlag == ExplordeMatrix::FullMatrix);
    startRoutine(hideLater());
}

// A piece is shown before its distance is checked, so one beyond Radius or without a body appears
// but gets no push. `full` also switches off the intact object's colliders and renderers and adds
// random scatter.
void GeneralExplode::throwPieces(const vec3& hitPos, const vec3& hitDir, bool full) {
    if (full) {
        for (auto& c : matrixCollider)
            if (c)
                c->setActive(false);
        for (auto& r : matrixRenderer)
            if (r)
                r->enabled(false);
    }
    engine::Random& random = randomOf(*this);
    for (auto& piece : goParts) {
        if (!piece)
            continue;
        piece->setActive(true);
        const vec3 offset = piece->transform().position() - hitPos;
        const float d = engine::length(offset);
        // A radius of zero or less throws nothing (the fall-off would divide by it).
        if (Radius <= 0.0f || d > Radius)
            continue;
        engine::Rigidbody* body = bodyOf(*piece);
        if (!body)
            continue;
        body->isKinematic(false);
        // Outward from the hit point plus the direction of the shot. The sum is not brought back
        // to length 1, so a piece lying ahead along the shot is pushed harder than one lying
        // behind.
        vec3 dir = engine::normalized(offset) + hitDir;
        if (full) {
            // Separate statements fix the order of the draws as x, y, z, so the same generator
            // state gives the same scatter.
            const float r1 = random.range(-1.0f, 1.0f);
            const float r2 = random.range(-1.0f, 1.0f);
            const float r3 = random.range(-1.0f, 1.0f);
            dir += vec3{r1, r2, r3};
        }
        // The curve is read at the distance as a share of Radius, from 0 at the hit point to 1 at
        // the edge: a piece 0.5 away with Radius 2 reads it at 0.25. Without a curve, distance
        // does not weaken the push.
        const float fall = ForceAttenuateCurve ? ForceAttenuateCurve->evaluate(d / Radius) : 1.0f;
        const float k = random.range(Random_Mininum, Random_Maxinum);
        // With the default Force of 5, no curve and k between 0.25 and 1.25, the direction is
        // scaled by 1.25 to 6.25.
        body->applyForce(dir * (fall * Force) * k, engine::physics::ForceMode::Impulse);
        // A full explosion may spin a piece either way about an axis; otherwise the factors stay
        // between 0.5 and 1, so the pieces turn in the same sense.
        const float lo = full ? -1.0f : 0.5f;
        const float r4 = random.range(lo, 1.0f);
        const float r5 = random.range(lo, 1.0f);
        const float r6 = random.range(lo, 1.0f);
        body->applyTorque(Torque * vec3{r4, r5, r6}, engine::physics::ForceMode::Acceleration);
    }
}

engine::Routine GeneralExplode::hideLater() {
    co_yield engine::seconds(animTime);
    // Pieces may have gone during the wait, so the references are tested again here.
    for (auto& piece : goParts)
        if (piece)
            piece->setActive(false);
}

void GeneralExplode::serialize(engine::FieldArchive& ar) {
    ar("goParts", goParts)("Force", Force)("Torque", Torque)("Radius", Radius)("MatrixFlag", MatrixFlag)(
        "ForceAttenuateCurve", ForceAttenuateCurve)("Random_Mininum", Random_Mininum)("Random_Maxinum",
                                                                                      Random_Maxinum)(
        "animTime", animTime)("matrixCollider", matrixCollider)("matrixRenderer", matrixRenderer);
}

// ---- BreakFruit ----

float BreakFruit::hit(const vec3&, const vec3&) {
    Run();
    return 0.0f;
}

float BreakFruit::death(const vec3&, const vec3&) {
    Run();
    return 0.0f;
}

// Keeps the prepared broken copy out of sight until Run shows it.
void BreakFruit::onStart() {
    if (parts)
        parts->setActive(false);
}

void BreakFruit::Run() {
    // breakable doubles as the mark that the fruit is already broken. Without parts there is
    // nothing to show, and the mark stays unset.
    if (breakable || !parts)
        return;
    engine::GameObject& copy = *parts;
    engine::Random& random = randomOf(*this);
    // The copy's sound may start as the copy is shown: tune and gate it first.
    if (auto* source = copy.get<engine::AudioSource>()) {
        source->pitch(random.range(0.84f, 1.28f));
        if (TargetSound::EffectsMuted())
            source->playOnShow(false);
    }
    copy.setActive(true);
    breakable.reset(&copy);
    copy.setParent(nullptr, engine::Reparent::KeepWorld);
    // Done after the detach: with no parent left the local scale is the final size, so the copy
    // takes over the fruit's own local scale.
    copy.transform().localScale(transform().localScale());
    // The blast starts from the fruit's position; the hit point and direction passed to hit and
    // death are ignored.
    const vec3 centre = transform().position();
    prepareLoosePieces(copy, random, [&](engine::GameObject& piece, engine::Rigidbody& body, bool) {
        body.applyExplosion(200.0f, centre, 3.0f, 0.05f);
        // This also reaches the mesh colliders that prepareLoosePieces has just added.
        if (auto* mesh = piece.get<engine::MeshCollider>()) {
            mesh->convex(true);
            mesh->inflateMesh(true);
        }
    });
}

// breakable is left out because it is state of the running game, set by Run.
void BreakFruit::serialize(engine::FieldArchive& ar) {
    ar("parts", parts);
}

// ---- destruction ----

float destruction::hit(const vec3&, const vec3&) {
    Crushing();
    // One value serves twice: as the reaction length told to the target and as the delay before
    // DestructObject.
    return time;
}

float destruction::death(const vec3&, const vec3&) {
    Crushing();
    return time;
}

void destruction::onStart() {
    engine::GameObject& go = gameObject();
    mAudioSource.reset(go.get<engine::AudioSource>());
    mainCollider.reset(go.get<engine::Collider>());
    // The object crushes itself after AutoDestTime even if nothing hits it. The call goes by name,
    // through the binding made in bindMethods.
    if (AutoDestroy)
        callLater("Crushing", AutoDestTime);
    // Drawn once per start, so a second crush sounds at the same pitch as the first.
    if (auto* source = mAudioSource.get())
        source->pitch(randomOf(*this).range(0.7f, 1.1f));
    for (auto& o : HidingObjs)
        if (o)
            o->setActive(true);
    if (auto* c = mainCollider.get())
        c->gameObject().layer(go.world()->layers().toLayer("Default"));
}

// Hides and disables the intact object first, then frees the chunks. The object itself stays
// alive, hidden, so that its sound can play and the delayed DestructObject still has something to
// act on.
void destruction::Crushing() {
    engine::GameObject& go = gameObject();
    for (auto& o : HidingObjs)
        if (o)
            o->setActive(false);
    if (FX)
        FX->setActive(true);
    if (auto* source = mAudioSource.get(); source && !TargetSound::EffectsMuted())
        source->play();
    if (auto* r = go.get<engine::Renderer>())
        r->enabled(false);
    if (auto* c = mainCollider.get()) {
        c->enabled(false);
        c->gameObject().layer(go.world()->layers().toLayer("Ignore Raycast"));
    }
    // Kinematic, so that the hidden object is no longer moved by forces while its chunks fly.
    if (auto* body = go.get<engine::Rigidbody>())
        body->isKinematic(true);
    engine::Random& random = randomOf(*this);
    for (auto& chunk : Chunks) {
        if (!chunk)
            continue;
        // Freed from this object, which may be destroyed later, while the chunk keeps its place in
        // the world.
        chunk->setParent(nullptr, engine::Reparent::KeepWorld);
        chunk->setActive(true);
        engine::Rigidbody* body = bodyOf(*chunk);
        if (!body)
            continue;
        body->useGravity(true);
        body->isKinematic(false);
        if (auto* mesh = chunk->get<engine::MeshCollider>())
            mesh->enabled(true);
        const float u1 = random.range(0.2f, 0.5f);
        const float u2 = random.range(-0.5f, 0.5f);
        // The direction uses world axes, whichever way the object faces: 1 forward, 0.2 to 0.5 up
        // and at most 0.5 to either side. With u1 = 0.3 and u2 = -0.4 it is (0.4, 0.3, 1).
        const vec3 dir = kForward + u1 * kUp + u2 * kLeft;
        body->applyForce(dir * ExplosionForce);
        const float w1 = random.range(-5.0f, 5.0f);
        // With the default ChunksRotation of 20 and w1 from -5 to 5, the torque about the local z
        // axis lies between -100 and 100; the second draw does the same about x.
        body->applyLocalTorque(kForward * -ChunksRotation * w1);
        const float w2 = random.range(-5.0f, 5.0f);
        body->applyLocalTorque(kRight * -ChunksRotation * w2);
    }
    // A second crush pushes and sounds again, but the removal is scheduled once.
    if (DestroyAftertime && !destructScheduled_) {
        destructScheduled_ = true;
        callLater("DestructObject", time);
    }
}

void destruction::DestructObject() {
    engine::GameObject::destroy(&gameObject());
}

// callLater names its method by string, so these strings must match the ones used in onStart and
// Crushing.
void destruction::bindMethods() {
    bindMethod("Crushing", [this] { Crushing(); });
    bindMethod("DestructObject", [this] { DestructObject(); });
}

// mAudioSource and mainCollider are left out, as onStart looks them up on the object.
void destruction::serialize(engine::FieldArchive& ar) {
    ar("Chunks", Chunks)("HidingObjs", HidingObjs)("ExplosionForce", ExplosionForce)(
        "ChunksRotation", ChunksRotation)("DestroyAftertime", DestroyAftertime)("time", time)("FX", FX)(
        "AutoDestroy", AutoDestroy)("AutoDestTime", AutoDestTime);
}

// ---- Fracture ----

void Fracture::onCollisionBegin(const engine::Collision& collision) {
    const vec3 v = collision.velocity;
    // Slower bumps leave the object whole, while a speed of exactly 2 is enough to break it.
    // breakable stops a further collision from making a second copy.
    if (engine::length(v) < 2.0f || breakable || !parts)
        return;
    engine::Transform& self = transform();
    engine::GameObject& copy = parts->instantiate(self.position(), self.rotation());
    copy.transform().localScale(self.localScale());
    breakable.reset(&copy);
    auto* ownRenderer = gameObject().get<engine::Renderer>();
    // Stays null when the object has no renderer or no material; the pieces then keep their own
    // look.
    std::shared_ptr<engine::Material> ownMaterial =
        ownRenderer
            ? ownRenderer->sharedMaterials().empty() ? nullptr : ownRenderer->sharedMaterials().front()
            : nullptr;
    prepareLoosePieces(copy, randomOf(*this),
                       [&](engine::GameObject& piece, engine::Rigidbody& body, bool added) {
                           if (auto* r = piece.get<engine::Renderer>(); r && ownMaterial) {
                               auto mats = r->materials();
                               // Only the second material slot takes on the object's properties,
                               // so a piece with a single material is left as it is.
                               if (mats.size() > 1 && mats[1])
                                   mats[1]->copyPropertiesFromMaterial(*ownMaterial);
                           }
                           // A fresh body takes the velocity of the collision; one that came with
                           // the template is left as it was set up.
                           if (added)
                               body.velocity(v);
                           if (auto* mesh = piece.get<engine::MeshCollider>())
                               mesh->convex(true);
                       });
    // The pieces are due for removal within 30 s at the latest, and this takes their root away as
    // well.
    engine::GameObject::destroy(&copy, 30.0f);
    engine::GameObject::destroy(&gameObject());
}

void Fracture::serialize(engine::FieldArchive& ar) {
    ar("parts", parts);
}

// ---- IIIDB_Destroyer ----

void IIIDB_Destroyer::ToDestroy() {
    // `destroyed` keeps a repeated call from making a second copy. It is serialized too, so an
    // object stored with it set goes without leaving a copy.
    if (DestroyedPrefab && !destroyed) {
        engine::Transform& self = transform();
        engine::GameObject& copy = DestroyedPrefab->instantiate(self.position(), self.rotation());
        copy.transform().localScale(self.localScale());
        destroyed = true;
    }
    engine::GameObject::destroy(&gameObject());
}

void IIIDB_Destroyer::onCollisionBegin(const engine::Collision&) {
    if (OnCollision)
        ToDestroy();
}

void IIIDB_Destroyer::onPointerPress() {
    if (OnMouseClick)
        ToDestroy();
}

void IIIDB_Destroyer::serialize(engine::FieldArchive& ar) {
    ar("OnCollision", OnCollision)("OnMouseClick", OnMouseClick)("DestroyedPrefab",
                                                                 DestroyedPrefab)("destroyed", destroyed);
}

// ---- Bomb and ShootFruit ----

void Bomb::onStart() {
    startRoutine(fade());
}

engine::Routine Bomb::fade() {
    auto* sprite = gameObject().get<engine::SpriteRenderer>();
    if (!sprite) {
        engine::log::warning("targets: bomb \"" + gameObject().name() + "\" has no sprite");
        co_return;
    }
    // The colour is read once and written back each frame, so a change made to the sprite's colour
    // elsewhere during the fade is overwritten.
    engine::Color c = sprite->color();
    while (true) {
        // The step is per frame, not per second: from full alpha the fade takes about 20 frames,
        // so its duration depends on the frame rate.
        c.a -= 0.05f;
        sprite->color(c);
        if (c.a <= 0.0f) {
            engine::GameObject::destroy(&gameObject());
            co_return;
        }
        co_yield engine::nextFrame();
    }
}

void ShootFruit::onUpdate() {
    // The pointer's position is not looked at, so a press anywhere breaks the fruit. Run's own
    // check makes repeated calls harmless.
    if (engine::Input::mouseButton(0))
        if (auto* fruit = gameObject().get<BreakFruit>())
            fruit->Run();
}
