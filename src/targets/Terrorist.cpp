/*
 * Runs the appearance and attacks of fighting targets as routines. TargetTerrorist::Appear hands
 * itself to the controller on its parent, whose cycle waits, shows the target and then repeats
 * PlayWait, Fire and PlayIdle until the target is dead or gone. Fire starts a separate flight
 * routine that reports the hit when it ends. Pausing holds up only the controller's waits; a
 * bullet, bomb or punch already under way carries on. Objects can vanish during any wait, so
 * references are read again after each one.
 */
#include "src/targets/Terrorist.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "src/core/VexaAnimUtility.h"
#include "src/core/VexaFacade.h"
#include "src/shooting/MagicNum.h"
#include "src/targets/TargetObject.h"
#include "src/targets/TargetSound.h"

namespace {

void send(const char* name) {
    VexaFacade::Instance()->SendNotification(name);
}

engine::Time& timeOf(const engine::Component& c) {
    // The component's object must be in a world, as the pointer is not checked.
    return c.gameObject().world()->time();
}

} // namespace

// ---- TargetTerrorist ----

bool TargetTerrorist::IsDead() const {
    // A target that no longer exists gives false, not true, which is why the cycle tests
    // targetObj.expired() as well.
    auto t = targetObj.lock();
    return t && t->IsDead();
}

void TargetTerrorist::Appear(const std::shared_ptr<TargetObject>& target) {
    // Stored before the controller starts, because its cycle ends as soon as it finds no target
    // here.
    targetObj = target;
    engine::GameObject* parent = gameObject().parent();
    if (TerroristController* c = parent ? parent->get<TerroristController>() : nullptr)
        c->Appear(this);
}

void TargetTerrorist::PlaySound() {
    if (type == TargetType::Bomb)
        TargetSound::PlayCache("SE_FUSE");
}

float TargetTerrorist::PlayWait() {
    // A boxer's blow is timed from the start of the wait animation, not from Fire: "BulletHit"
    // follows 1.17 seconds later, however long the clip is. The returned length is what the cycle
    // waits before Fire.
    if (type == TargetType::Boxer)
        startRoutine(punch());
    auto t = targetObj.lock();
    return t ? t->PlayAnimation(TargetObjAniState::wait) : 0.0f;
}

engine::Routine TargetTerrorist::punch() {
    co_yield engine::seconds(kPunchDelay);
    send("BulletHit");
}

float TargetTerrorist::PlayIdle() {
    auto t = targetObj.lock();
    return t ? t->PlayAnimation(TargetObjAniState::idle) : 0.0f;
}

void TargetTerrorist::Fire() {
    // Without a projectile object Fire does nothing, so the cycle can call it for every type.
    engine::GameObject* b = bullet.get();
    if (!b)
        return;
    isBulletFlying = true;
    b->setActive(true);
    // The same object serves every shot, so each one starts from its local origin again.
    b->transform().localPosition(engine::vec3{0.0f});
    const engine::vec3 to = MagicNum::BulletHitPos;
    if (type == TargetType::Bomb) {
        startRoutine(bombFlight(to, kBombFlightTime));
        TargetSound::PlayCache("SE_BOMB_FLY");
        return;
    }
    // The tween only moves the bullet; bulletLands waits the same 0.5 seconds on its own and then
    // reports the hit. A change to the flight time must reach both.
    engine::tweens::move(b->transform(), to, kBulletFlightTime);
    if (engine::GameObject* flash = b->firstChild())
        if (auto* sprite = flash->get<engine::SpriteRenderer>()) {
            sprite->color(engine::Color{1.0f});
            // The tween can outlive the sprite, so its callbacks hold a Ref and test it instead of
            // keeping the raw pointer. The fade takes 0.3 seconds and is over before the bullet
            // lands.
            engine::Ref<engine::SpriteRenderer> s(sprite);
            engine::tweens::value<float>(
                *flash, [s] { return s ? s->color().a : 0.0f; },
                [s](const float& a) {
                    if (s)
                        s->color({s->color().r, s->color().g, s->color().b, a});
                },
                0.0f, kFlashFade);
        }
    startRoutine(bulletLands());
    TargetSound::PlayCache("SE_THOMPSON_FIRE");
}

engine::Routine TargetTerrorist::bulletLands() {
    co_yield engine::seconds(kBulletFlightTime);
    // The bullet may have been destroyed in flight; the hit is reported either way.
    if (engine::GameObject* b = bullet.get()) {
        b->transform().localPosition(engine::vec3{0.0f});
        b->setActive(false);
    }
    send("BulletHit");
    isBulletFlying = false;
}

engine::Routine TargetTerrorist::bombFlight(engine::vec3 to, float duration) {
    engine::GameObject* bomb = bullet.get();
    if (!bomb)
        co_return;
    // Taken in world space, so the path does not follow the parent if that moves.
    const engine::vec3 start = bomb->transform().position();
    float elapsed = 0.0f;
    while (true) {
        co_yield engine::nextFrame();
        bomb = bullet.get();
        if (!bomb)
            co_return;
        elapsed += timeOf(*this).deltaTime();
        // A duration of zero or less counts as finished, so the bomb lands on the first frame.
        const float u = duration > 0.0f ? elapsed / duration : 1.0f;
        engine::vec3 p = start + (to - start) * std::clamp(u, 0.0f, 1.0f);
        // m rises from 0 to 0.5 and falls back, which makes the arc symmetric. With a height of 2,
        // u = 0.25 adds sin(45°) * 2 = 1.41, u = 0.5 adds the full 2, and u = 0.75 adds 1.41
        // again. On the last frame u may pass 1; the clamps then put the bomb exactly on its goal
        // with nothing added.
        const float m = u <= 0.5f ? u : 1.0f - u;
        p.y += std::sin(std::clamp(2.0f * m, 0.0f, 1.0f) * std::numbers::pi_v<float> / 2.0f) * kBombArcHeight;
        bomb->transform().position(p);
        if (elapsed >= duration)
            break;
    }
    // A bomb switched off in flight, itself or through a parent, reports no hit.
    if (bomb->activeInHierarchy())
        send("BulletHit");
    bomb->transform().localPosition(engine::vec3{0.0f});
    // Unlike the bullet, the bomb stays active once it is back at its origin.
    bomb->setActive(true);
    isBulletFlying = false;
}

void TargetTerrorist::hurtHostage() {
    // Other types pass through without effect, so Hit and Death can call this for any target.
    if (type != TargetType::Hostage)
        return;
    TargetSound::PlayCache("VO_SCREAM");
    send("HitHostage");
}

void TargetTerrorist::Hit() {
    hurtHostage();
}

void TargetTerrorist::Death() {
    // A projectile in flight is cut loose at its current world position, so it does not move or
    // disappear with the dying target.
    if (engine::GameObject* b = bullet.get(); b && isBulletFlying)
        b->setParent(nullptr, engine::Reparent::KeepWorld);
    hurtHostage();
}

void TargetTerrorist::ExplodeHit(const engine::vec3& pos) {
    auto t = targetObj.lock();
    if (!t)
        return;
    engine::GameObject* centre = t->transCenter();
    // Without a centre object the position of this component stands in. The last argument below
    // points from the centre to the explosion: centre (0, 1, 0) and pos (2, 1, 0) give (2, 0, 0).
    const engine::vec3 c = centre ? centre->transform().position() : transform().position();
    t->PlayAnimation(type == TargetType::Hostage ? TargetObjAniState::hit : TargetObjAniState::death, c,
                     pos - c);
}

void TargetTerrorist::Save() {
    auto t = targetObj.lock();
    if (type != TargetType::Hostage || !t || t->IsDead())
        return;
    TargetSound::PlayCache("VO_THANKS");
    const float length = t->PlayAnimation(TargetObjAniState::reaction);
    // Marking the hostage dead makes a second Save do nothing and ends the controller's cycle at
    // its next check. The object itself stays visible until the reaction has played.
    t->IsDead(true);
    startRoutine(hideAfter(length));
}

engine::Routine TargetTerrorist::hideAfter(float seconds) {
    co_yield engine::seconds(seconds);
    gameObject().setActive(false);
}

void TargetTerrorist::serialize(engine::FieldArchive& ar) {
    // Only set-up values are archived. The target, the flight flag and the pause flag belong to
    // the running game.
    ar("type", type)("explodeHitScore", explodeHitScore)("bullet", bullet);
}

// ---- TerroristController ----

void TerroristController::onCreate() {
    // The cycle plays the appearance clip itself after the delay, so it must not start on its own.
    if (auto* anim = gameObject().get<engine::Animation>())
        anim->playAutomatically(false);
    // Waits 100 units below until the cycle sets the height to 0. The height from the layout
    // therefore counts only with isUseSelfPos.
    if (!isUseSelfPos)
        setPositionZ(kHiddenHeight);
}

void TerroristController::setPositionZ(float posZ) {
    engine::vec3 p = transform().localPosition();
    p.y = posZ;
    transform().localPosition(p);
}

void TerroristController::Appear(TargetTerrorist* t) {
    // Each call starts a cycle of its own, and the cycle reads this reference, so it is set first.
    terrorist.reset(t);
    DelayPlayAppear(appearDelay);
}

void TerroristController::DelayPlayAppear(float delay) {
    startRoutine(cycle(delay));
}

engine::Routine TerroristController::pausableWait(float seconds) {
    float elapsed = 0.0f;
    // Adds up frame times, leaving out paused frames, and ends on the first frame that reaches the
    // total: 1 second at 0.3 seconds a frame takes four frames. If the terrorist is gone, time
    // still counts, so the wait ends and the cycle can notice.
    while (elapsed < seconds) {
        co_yield engine::nextFrame();
        TargetTerrorist* t = terrorist.get();
        if (!t || !t->IsPause())
            elapsed += timeOf(*this).deltaTime();
    }
}

// Waits are entered only when they last: a routine waited for costs a frame
// even when it has nothing to wait for.
engine::Routine TerroristController::cycle(float delay) {
    auto* anim = gameObject().get<engine::Animation>();
    if (!anim)
        engine::log::warning("targets: terrorist controller \"" + gameObject().name() +
                             "\" has no animation; its appearance takes no time");
    if (delay > 0.0f)
        co_yield pausableWait(delay);
    if (!isUseSelfPos)
        setPositionZ(0.0f);
    const float appear = VexaAnimUtility::SafePlayFirst(anim, 1.0f, 0.0f);
    if (TargetTerrorist* t = terrorist.get())
        t->PlaySound();
    if (appear > 0.0f)
        co_yield pausableWait(appear);
    // The interval also passes once before the first attack.
    if (fireInterval > 0.0f)
        co_yield pausableWait(fireInterval);
    // With a wait clip of 1 second and an interval of 2, each pass fires 1 second after it starts
    // and the shots come about 3 seconds apart.
    while (true) {
        const std::int64_t passStart = timeOf(*this).frameCount();
        TargetTerrorist* t = terrorist.get();
        if (!t || t->targetObj.expired() || t->IsDead())
            co_return;
        if (const float wait = t->PlayWait(); wait > 0.0f)
            co_yield pausableWait(wait);
        // The target may have died during the wait; checking again here keeps it from firing
        // afterwards.
        t = terrorist.get();
        if (!t || t->targetObj.expired() || t->IsDead())
            co_return;
        t->Fire();
        // The idle length is not waited for, so the next pass may begin while the idle clip still
        // plays.
        t->PlayIdle();
        if (fireInterval > 0.0f)
            co_yield pausableWait(fireInterval);
        // Without a wait clip and an interval a pass takes no time: give it a frame.
        if (timeOf(*this).frameCount() == passStart)
            co_yield engine::nextFrame();
    }
}

void TerroristController::serialize(engine::FieldArchive& ar) {
    // The terrorist reference is not archived; Appear sets it while the game runs.
    ar("appearDelay", appearDelay)("fireInterval", fireInterval)("isUseSelfPos", isUseSelfPos);
}

void TerroristWave::serialize(engine::FieldArchive& ar) {
    // The wave refers to controllers elsewhere in the scene and does not own them.
    ar("delayTime", delayTime)("targets", targets);
}

void TerroristChallenge::serialize(engine::FieldArchive& ar) {
    ar("targetWaves", targetWaves);
}
