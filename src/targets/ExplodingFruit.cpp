/*
 * Runs the burst of a fruit and its restoration. onCreate finds the parts and records their rest
 * poses, a hit or death goes through Explode to a routine that waits for its turn, and that
 * routine frees and pushes the pieces. Reset puts back what was recorded, so it depends on
 * onCreate having run. Two static clocks, one for bursts and one for hit sounds, are shared by all
 * fruits and can lie in the future, where they mark the last slot already taken.
 */
#include "src/targets/ExplodingFruit.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/World.h"
#include "src/targets/TargetSound.h"

namespace {

constexpr engine::vec3 kForward{0.0f, 0.0f, 1.0f};
constexpr engine::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr engine::vec3 kLeft{-1.0f, 0.0f, 0.0f};

engine::World& worldOf(const engine::Component& c) {
    return *c.gameObject().world();
}

} // namespace

void ExplodingFruit::onCreate() {
    engine::GameObject& go = gameObject();
    partsInnerRoot.reset(go.findPath(kPartsInner));
    partsCommonRootTransform.reset(go.findPath(kPartsCommon));
    splashSounds.clear();
    for (engine::AudioSource* s : go.collectInChildren<engine::AudioSource>(true))
        splashSounds.emplace_back(s);
    origPositions.clear();
    origRotations.clear();
    // The pose must be taken while the root still sits under the fruit, because a burst detaches
    // it and Reset needs these local values to put it back.
    if (engine::GameObject* inner = partsInnerRoot.get()) {
        innerPos_ = inner->transform().localPosition();
        innerRot_ = inner->transform().localRotation();
        innerScale_ = inner->transform().localScale();
    }
    record(partsInnerRoot.get());
    record(partsCommonRootTransform.get());
}

// Records the direct children only. Both lists grow together, so one index means the same piece in
// each; Reset relies on that.
void ExplodingFruit::record(engine::GameObject* root) {
    if (!root)
        return;
    for (engine::GameObject* piece : root->children()) {
        origPositions.emplace_back(engine::Ref<engine::GameObject>(piece),
                                   piece->transform().localPosition());
        origRotations.emplace_back(engine::Ref<engine::GameObject>(piece),
                                   piece->transform().localRotation());
    }
}

float ExplodingFruit::reaction() {
    Reset();
    return 0.0f;
}

float ExplodingFruit::hit(const engine::vec3&, const engine::vec3&) {
    Explode(engine::vec3{0.0f, 0.0f, defaultExplosionForce});
    return 10.0f;
}

float ExplodingFruit::death(const engine::vec3& hitPos, const engine::vec3& hitDir) {
    // The qualified name bypasses virtual dispatch, so a subclass that overrides hit does not
    // change what death does here.
    return ExplodingFruit::hit(hitPos, hitDir);
}

// Only queues the burst: hasExploded stays false until the wait is over, so a second call in that
// time queues another routine, which explode then turns away.
void ExplodingFruit::Explode(std::optional<engine::vec3> forceVector) {
    if (hasExploded)
        return;
    if (!partsInnerRoot) {
        engine::log::warning("targets: fruit \"" + gameObject().name() + "\" has no \"" + kPartsInner +
                             "\"; it cannot burst");
        return;
    }
    startRoutine(spacedBurst(forceVector));
}

// Books a slot on the shared clock before waiting, so that later callers queue behind it. With
// three fruits hit at 5.0 s and no recent burst, the first sets the clock to 5.0 and goes at once,
// the second moves it to 5.1 and waits 0.1 s, and the third moves it to 5.2 and waits 0.2 s.
engine::Routine ExplodingFruit::spacedBurst(std::optional<engine::vec3> forceVector) {
    const float now = worldOf(*this).time().time();
    if (now - lastExplodTime < ExplodeInterval) {
        lastExplodTime += ExplodeInterval;
        co_yield engine::seconds(lastExplodTime - now);
    } else {
        lastExplodTime = now;
    }
    explode(forceVector);
}

// Touches only the components on the fruit's own object, so the renderers and colliders of the
// pieces keep their state.
void ExplodingFruit::wholeLook(bool on) {
    engine::GameObject& go = gameObject();
    if (auto* r = go.get<engine::Renderer>())
        r->enabled(on);
    if (auto* c = go.get<engine::Collider>())
        c->enabled(on);
}

void ExplodingFruit::explode(std::optional<engine::vec3> forceVector) {
    // Checked again because another queued routine may have burst the fruit during the wait.
    if (hasExploded)
        return;
    engine::Random& random = worldOf(*this).random();
    if (!splashSounds.empty()) {
        engine::AudioSource* s = splashSounds[random.pickIndex(splashSounds.size())].get();
        if (s && !TargetSound::EffectsMuted())
            s->play();
    }
    // A given vector sets both a common push (f0) and the strength of the scatter (its length).
    // Without one, f0 is zero and the pieces only scatter, at the default strength.
    const float m = forceVector ? engine::length(*forceVector) : defaultExplosionForce;
    const engine::vec3 f0 = forceVector.value_or(engine::vec3{0.0f});
    wholeLook(false);
    if (auto* extra = extra_simple_c.get())
        extra->enabled(false);
    engine::GameObject* inner = partsInnerRoot.get();
    inner->setActive(true);
    // Detached with its world pose kept, so the pieces start where the fruit is and no longer
    // follow it.
    inner->setParent(nullptr, engine::Reparent::KeepWorld);
    const engine::vec3 innerUp = inner->transform().up();
    for (const auto& [piece, pos] : origPositions) {
        if (!piece)
            continue;
        if (auto* mesh = piece->get<engine::MeshCollider>())
            mesh->convex(true);
        const float u1 = random.range(0.4f, 0.8f);
        const float u2 = random.range(-0.9f, 0.9f);
        // A direction in world axes, not normalised: forward 1, up 0.4 to 0.8, sideways up to 0.9
        // either way. With a force of (0, 0, 300), u1 = 0.6 and u2 = 0, the piece receives (0,
        // 180, 600).
        const engine::vec3 dir = kForward + u1 * kUp + u2 * kLeft;
        auto* body = piece->get<engine::Rigidbody>();
        if (!body) {
            engine::log::warning("targets: fruit piece \"" + piece->name() +
                                 "\" has no rigid body; not pushed");
            continue;
        }
        body->isKinematic(false);
        // Speeds left from an earlier burst are cleared, so the new push starts from rest.
        body->velocity(engine::vec3{0.0f});
        body->angularVelocity(engine::vec3{0.0f});
        body->applyForce(f0 + dir * m);
        body->applyTorque(engine::cross(innerUp, dir));
    }
    if (auto* ps = splashParticle.get())
        ps->play();
    if (engine::GameObject* splash = splashEffect.get()) {
        splash->transform().rotation(engine::identityRotation);
        // The unit direction of the push; testing m keeps a zero vector from causing a division by
        // zero.
        const engine::vec3 v = forceVector && m > 0.0f ? *forceVector / m : engine::vec3{0.0f};
        for (engine::ParticleSystem* e : splash->collectInChildren<engine::ParticleSystem>(true)) {
            if (!e->onDemand())
                continue;
            e->clear();
            e->emitterVelocity(v);
            const auto rate = e->emissionRate();
            // The cast drops the fraction, so a rate of 0.5 would give 0; at least one particle is
            // emitted.
            e->emit(std::max(1, static_cast<int>(random.range(rate.min, rate.max))));
        }
    }
    // Zero or a negative time leaves the pieces in view until Reset. The string must match the
    // name registered in bindMethods.
    if (destroyAfterSeconds > 0.0f)
        callLater("Deactivate", destroyAfterSeconds);
    hasExploded = true;
}

// Also works on a fruit that never burst, since it simply writes the recorded poses again. The
// root returns under the fruit first, because its stored pose is relative to that parent.
void ExplodingFruit::Reset() {
    if (engine::GameObject* inner = partsInnerRoot.get()) {
        inner->setParent(&gameObject(), engine::Reparent::KeepLocal);
        inner->transform().setLocal(innerPos_, innerRot_, innerScale_);
    }
    for (size_t i = 0; i < origPositions.size(); ++i) {
        engine::GameObject* piece = origPositions[i].first.get();
        if (!piece)
            continue;
        piece->transform().localPosition(origPositions[i].second);
        piece->transform().localRotation(origRotations[i].second);
    }
    if (engine::GameObject* common = partsCommonRootTransform.get())
        for (engine::GameObject* piece : common->children())
            if (auto* body = piece->get<engine::Rigidbody>())
                body->isKinematic(true);
    if (engine::GameObject* inner = partsInnerRoot.get())
        inner->setActive(false);
    wholeLook(true);
    hasExploded = false;
}

void ExplodingFruit::Deactivate() {
    if (engine::GameObject* inner = partsInnerRoot.get())
        inner->setActive(false);
}

void ExplodingFruit::bindMethods() {
    bindMethod("Deactivate", [this] { Deactivate(); });
}

void ExplodingFruit::serialize(engine::FieldArchive& ar) {
    ar("destroyAfterSeconds", destroyAfterSeconds)("defaultExplosionForce", defaultExplosionForce)(
        "splashEffect", splashEffect)("splashParticle", splashParticle)("extra_simple_c", extra_simple_c);
}

// ---- physical fruit ----

float PhysicalFruit::death(const engine::vec3& hitPos, const engine::vec3& hitDir) {
    // Must be tested before the base call, so a fruit that has already burst adds no further sound
    // to the queue.
    if (!hasExploded)
        startRoutine(spacedSound());
    return ExplodingFruit::death(hitPos, hitDir);
}

// Uses the same slot booking as the burst, but with a limit. If the clock is already at 10.6 when
// a fruit dies at 10.0, i is -0.6, below -(3 * 0.15) = -0.45, and the sound is dropped without
// taking a slot. At 10.15, i is -0.15, so the clock moves to 10.3 and the sound waits 0.3 s.
engine::Routine PhysicalFruit::spacedSound() {
    const float now = worldOf(*this).time().time();
    const float i = now - lastSoundTime;
    if (i < -(PlaySoundTimes * PlaySoundInterval))
        co_return;
    if (i < PlaySoundInterval) {
        lastSoundTime += PlaySoundInterval;
        co_yield engine::seconds(lastSoundTime - now);
    } else {
        lastSoundTime = now;
    }
    playHitSound();
}

void PhysicalFruit::playHitSound() {
    soundIdx = (soundIdx % 3) + 1;
    if (HitBigSounds.empty())
        return;
    TargetSound::PlayCache(HitBigSounds[worldOf(*this).random().pickIndex(HitBigSounds.size())]);
}

void PhysicalFruit::serialize(engine::FieldArchive& ar) {
    ExplodingFruit::serialize(ar);
    ar("HitBigSounds", HitBigSounds)("HitSmallSounds", HitSmallSounds);
}
