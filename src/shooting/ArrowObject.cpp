/*
 * Moves an arrow along its shot, reports hits on the way and settles it at the end. Shoot picks
 * one of two coroutines; both build a Flight with setUpFlight, then once per frame compute a point
 * from the elapsed time, move there and let reportHit deliver at most one due result. The tracked
 * flight follows a fixed curve and result list, while the projectile tests for collisions as it
 * goes and works on the shared ShootData. The raw targetMgr and shooter pointers are used across
 * frames, so both must outlive the flight.
 */
#include "src/shooting/ArrowObject.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "src/core/ResInstantiate.h"
#include "src/core/ResLoaderMgr.h"
#include "src/core/VexaAnimUtility.h"
#include "src/shooting/ArrowEffectManager.h"
#include "src/shooting/ArrowScar.h"
#include "src/shooting/Bezier.h"
#include "src/shooting/BulletTime.h"
#include "src/shooting/LocalMoveCamera.h"
#include "src/shooting/MagicNum.h"
#include "src/shooting/PlayerInfo.h"
#include "src/shooting/Shield.h"
#include "src/shooting/ShootData.h"
#include "src/shooting/Shooter.h"
#include "src/shooting/SoundFx.h"
#include "src/shooting/TargetLookup.h"

namespace {

constexpr const char* kRotateClip = "Arrow_Rotate";
constexpr const char* kHitClip = "Hit";
constexpr const char* kBoomPath = "Prefabs/Effect/boom";
constexpr const char* kBoomClip = "SE_BOOM1";
constexpr float kBombDistance = 10.0f;

float now() {
    return engine::World::current().time().time();
}

bool isHard(EnvMaterials m) {
    switch (m) {
    case EnvMaterials::rock:
    case EnvMaterials::metal:
    case EnvMaterials::concrete:
    case EnvMaterials::bomb:
    case EnvMaterials::shield:
        return true;
    default:
        return false;
    }
}

} // namespace

engine::vec3 ArrowObject::getHeadDiffPosFromCenter() const {
    return m_transHeader ? transform().worldToLocal(m_transHeader->transform().position())
                         : engine::vec3(0.0f);
}

engine::vec3 ArrowObject::getHeadTailDiffPosFromCenter() const {
    return m_transHeaderTail ? transform().worldToLocal(m_transHeaderTail->transform().position())
                             : engine::vec3(0.0f);
}

engine::vec3 ArrowObject::bezierStep(const Tarvo::Util::Bezier& path, float diff, float totalTime) {
    // Written as a negated test so that NaN also lands here. Otherwise the time becomes a fraction
    // of the path: 0.5 s of a 2 s flight gives 0.25.
    if (!(totalTime > 0.0f) || !std::isfinite(totalTime))
        return path.GetPointAtTime(1.0f);
    return path.GetPointAtTime(diff * (1.0f / totalTime));
}

engine::vec3 ArrowObject::projectilePoint(const engine::vec3& start, const engine::quat& heading, float V,
                                          float G, float angle, float diff) {
    // x is the distance along the heading and goes into local z. G is added, so a fall needs a
    // negative value: V 50, angle 0, G -10 and diff 2 give 100 forward and 20 down.
    const float x = V * std::cos(angle) * diff;
    const float y = V * std::sin(angle) * diff + G / 2.0f * diff * diff;
    return start + engine::rotate(heading, engine::vec3(0.0f, y, x));
}

void ArrowObject::Shoot(std::shared_ptr<ShootData> data, ITargetLookup* targetMgr, float velocity,
                        LocalMoveCamera* local, Shooter* shooter) {
    mCam = local;
    arrowSpeed = velocity;
    if (!data) {
        engine::log::error("ArrowObject: a shot without its record does not fly");
        return;
    }
    transform().lookAt(data->fireDirectDestPos);
    // Taken before the flight starts, because setUpFlight detaches the arrow; ResetParent needs it
    // later to put the arrow back.
    m_parent = gameObject().parent();
    const bool tracked = !shooter || shooter->IsTrack;
    flight_ = tracked ? startRoutine(coUpdateBezierMove(std::move(data), velocity, targetMgr))
                      : startRoutine(coUpdateParabolicMove(std::move(data), velocity, targetMgr, shooter));
}

ArrowObject::Flight ArrowObject::setUpFlight(std::shared_ptr<ShootData> data) {
    Flight f;
    f.data = std::move(data);
    const ShootData& d = *f.data;
    f.start = d.firePos;
    f.middle = d.controlPos;
    f.end = d.fireDestPos;
    gameObject().setParent(nullptr);
    // On a ground shot a control point at depth 150 switches the end to fireDirectDestPos; at 250
    // the end stays fireDestPos.
    if (d.targetType == HitObjectType::Ground && f.middle.z <= kGroundRuleDepth)
        f.end = d.fireDirectDestPos;
    f.count = static_cast<int32_t>(d.listResults.size());
    f.startTime = now();
    return f;
}

void ArrowObject::moveTo(const engine::vec3& p) {
    // Turning comes first, since the direction is taken from the old position. A point at the same
    // depth or nearer leaves the heading alone, so the arrow does not flip round.
    if (p.z > transform().position().z)
        transform().lookAt(p);
    transform().position(p);
}

void ArrowObject::reportHit(Flight& f, ITargetLookup* targetMgr, const engine::vec3& closeUp,
                            bool finalTarget) {
    ShootData& d = *f.data;
    // One result is handled per call, so two results due in the same frame are delivered on
    // successive frames. The index must advance past a vanished target too, as both flights wait
    // for it to reach count before ending.
    std::shared_ptr<ShootResult> sr = getNextHitTarget(f.indexForTarget, &d);
    if (!sr || f.diff < sr->hitTime)
        return;
    IShotTarget* target = targetMgr ? targetMgr->FindObject(d.round, sr->id) : nullptr;
    if (!target) {
        // The target went away after the hit test; the flight goes on without it.
        engine::log::warning("ArrowObject: the target " + std::to_string(sr->id) + " of round " +
                             std::to_string(d.round) + " is gone; its hit is skipped");
        ++f.indexForTarget;
        return;
    }
    target->OnCollider(d, *sr, f.indexForTarget, targetMgr);
    // The index is raised only at the end, so here it equals the number of results already passed:
    // 0 is the first hit, and the slow-motion test below compares the earlier results with
    // BulletTimeMinNum.
    if (f.indexForTarget == 0 && d.containPenetrative && !d.containUnPenetrative && mCam)
        mCam->CloseUpShot(closeUp, &d);
    if (finalTarget && target == final_to) {
        targetMgr->UnFreezeTargets();
        if (f.indexForTarget > MagicNum::BulletTimeMinNum)
            Tarvo::Util::BulletTime::Instance()->StartBulletTime(MagicNum::BulletTimeScale,
                                                                 MagicNum::BulletTimeDuration);
    }
    ++f.indexForTarget;
}

engine::Routine ArrowObject::coUpdateBezierMove(std::shared_ptr<ShootData> data, float /*velocity*/,
                                                ITargetLookup* targetMgr) {
    Flight f = setUpFlight(std::move(data));
    const Tarvo::Util::Bezier path(f.start, f.middle, f.end);
    const float totalTime = f.data->totalTime;
    const float fly_t = f.data->hitTime;
    co_yield engine::nextFrame();

    while (true) {
        f.diff = now() - f.startTime;
        engine::vec3 p = bezierStep(path, f.diff, totalTime);
        bool held = false;
        if (final_to) {
            // The head reaches the end before the container does. With the end at z 70 and a head
            // offset of 0.4 in z, the container is held at 69.6 once its path point gets there or
            // beyond.
            const engine::vec3 o = engine::rotate(transform().rotation(), getHeadDiffPosFromCenter());
            held = (p + o).z >= f.end.z;
            if (held)
                p = f.end - o;
        }
        // Held at the end the arrow keeps its heading: turning there would swing
        // the head (computed with this heading) past the end point.
        if (held)
            transform().position(p);
        else
            moveTo(p);
        reportHit(f, targetMgr, kTrackCloseUp, true);
        // Time alone is not enough: the flight goes on until the last result is delivered. A shot
        // with no results ends on time alone.
        if (f.diff > fly_t && f.indexForTarget >= f.count) {
            const ShootData& d = *f.data;
            tryPhysicalCollision(d.targetMat, d.targetType, d.getHited(), f.end);
            if (mCam)
                mCam->OnCollision(final_to, this, f.data.get(), targetMgr);
            co_return;
        }
        co_yield engine::nextFrame();
    }
}

engine::Routine ArrowObject::coUpdateParabolicMove(std::shared_ptr<ShootData> data, float velocity,
                                                   ITargetLookup* targetMgr, Shooter* shooter) {
    Flight f = setUpFlight(std::move(data));
    const float V = velocity;
    const float G = MagicNum::ARROW_FLIGHT_GRAVITY;
    const float angle = f.data->exitAngle;
    engine::vec3 along = f.end - f.start;
    // The heading is level, as the exit angle already supplies the climb. A shot straight up or
    // down has no level direction and falls back to the identity rotation.
    along.y = 0.0f;
    const engine::quat heading =
        glm::dot(along, along) > 0.0f ? engine::lookRotation(along) : engine::identityRotation;
    const float maxDistance = shooter ? shooter->Max_Target_Distance : 0.0f;
    bool flying = true;
    co_yield engine::nextFrame();

    while (true) {
        f.diff = now() - f.startTime;
        const engine::vec3 p = projectilePoint(f.start, heading, V, G, angle, f.diff);
        // Read before moveTo, so the collision test gets both the last position and the new one.
        const engine::vec3 prev = transform().position();
        if (flying && shooter &&
            shooter->CheckValidCollisionRealTime(*f.data, p, prev, f.diff, 0.0f, engine::vec3(0.0f)))
            flying = false;
        // The record may have gained results in the test above, so the count is taken anew before
        // reporting. Once flying is false no further test is made, but the arrow keeps moving
        // along its arc until the results are delivered.
        f.count = static_cast<int32_t>(f.data->listResults.size());
        moveTo(p);
        reportHit(f, targetMgr, kProjectileCloseUp, false);
        if (flying && (f.diff >= kMaxProjectileTime || glm::distance(p, f.start) > maxDistance)) {
            // Flew off without meeting anything: a miss where it is now.
            ShootData& d = *f.data;
            d.targetMat = EnvMaterials::miss;
            d.targetType = HitObjectType::None;
            d.fireDestPos = m_transHeader ? m_transHeader->transform().position() : p;
            flying = false;
        }
        if (!flying && f.indexForTarget >= f.count) {
            endProjectile(f, targetMgr, shooter);
            co_return;
        }
        co_yield engine::nextFrame();
    }
}

void ArrowObject::endProjectile(Flight& f, ITargetLookup* targetMgr, Shooter* shooter) {
    ShootData& d = *f.data;
    // SetFinalTarget runs before getHited and final_to are read below, so the settling and the
    // camera see the state it leaves.
    if (shooter)
        shooter->SetFinalTarget();
    if (d.targetMat == EnvMaterials::bomb) {
        explodeBomb(d, targetMgr, shooter);
    } else if (d.targetMat == EnvMaterials::shield) {
        if (engine::Collider* c = d.collider.get())
            if (auto* shield = c->gameObject().get<Shield>())
                shield->HitShield(d.fireDestPos);
    }
    tryPhysicalCollision(d.targetMat, d.targetType, d.getHited(), d.fireDestPos);
    if (mCam)
        mCam->OnCollision(final_to, this, &d, targetMgr);
    if (targetMgr)
        targetMgr->roundCollision(shooter && shooter->mCurPlayer ? shooter->mCurPlayer->curRound : d.round,
                                  false);
}

void ArrowObject::explodeBomb(const ShootData& d, ITargetLookup* targetMgr, Shooter* shooter) {
    // The collider may be gone by now. Then no object is hidden and no effect is placed, but the
    // sound and the blast around fireDestPos still go ahead.
    if (engine::Collider* c = d.collider.get()) {
        engine::GameObject& bomb = c->gameObject();
        bomb.setActive(false);
        using Tarvo::Loader::ResCacheMode;
        auto obj = Tarvo::Loader::ResLoaderMgr::Instance()->Load(kBoomPath, "",
                                                                 ResCacheMode::Cache | ResCacheMode::Prefab);
        if (engine::GameObject* boom = Tarvo::Loader::InstantiateInScene(obj))
            boom->transform().position(bomb.transform().position());
        else
            engine::log::error(std::string("ArrowObject: no explosion effect at \"") + kBoomPath + "\"");
    }
    if (ISoundFx* sound = ISoundFx::current())
        sound->Play(kBoomClip, MuteType::SoundEff, false, 1.0f);
    if (targetMgr)
        targetMgr->BumbExplode(d.fireDestPos.x, d.fireDestPos.y, d.fireDestPos.z, kBombDistance,
                               shooter ? shooter->mCurPlayer.get() : nullptr);
}

void ArrowObject::tryPhysicalCollision(EnvMaterials hitted, HitObjectType objType, bool hitRealTarget,
                                       const engine::vec3& endPos) {
    transform().position(endPos - engine::rotate(transform().rotation(), getHeadDiffPosFromCenter()));
    // Both offsets are measured before the shape is shifted, since the two nodes hang below it and
    // move with it. With a tail offset of 0.6 in z the shape goes to -0.3 when stuck and to 0.3
    // when bouncing.
    const engine::vec3 tail = getHeadTailDiffPosFromCenter();
    if (hitRealTarget) {
        if (m_objShape)
            m_objShape->transform().localPosition(-tail / 2.0f);
        return;
    }
    const bool bounces = (objType == HitObjectType::Ground || objType == HitObjectType::Wall ||
                          objType == HitObjectType::Target) &&
                         isHard(hitted);
    if (!bounces)
        return;
    if (m_objShape)
        m_objShape->transform().localPosition(tail / 2.0f);
    if (m_mcollider)
        m_mcollider->enabled(true);
    // Gravity is switched on and the body made non-kinematic before the push, so that physics can
    // carry the arrow on from here. The push points along +z, 50 off a target and 1000 off ground
    // or wall.
    if (m_rigid) {
        m_rigid->useGravity(true);
        m_rigid->isKinematic(false);
        const float F = objType == HitObjectType::Target ? kBounceForceTarget : kBounceForceScenery;
        m_rigid->applyForce(engine::vec3(0.0f, 0.0f, F), engine::ForceMode::Force);
    }
}

void ArrowObject::playArrowFlight() {
    VexaAnimUtility::SetSpeed(m_aniShape.get(), kRotateClip, MagicNum::ARROW_FLIGHT_ROTATE_SPEED);
    VexaAnimUtility::SafePlay(m_aniShape.get(), kRotateClip);
}

void ArrowObject::PlayHitAnimation(ShootData* data) {
    if (engine::Animation* anim = m_aniShape.get())
        anim->stop(kRotateClip);
    VexaAnimUtility::SafePlay(m_aniShape.get(), kHitClip);
    // Without a record or a final result the arrow is still attached to final_to, with no
    // collider, but no scar is shown.
    std::shared_ptr<ShootResult> last = data ? data->getFinalHitTarget() : nullptr;
    if (final_to) {
        final_to->attachArrow(this, last ? last->hitCollider.get() : nullptr);
        if (shadowTarget)
            shadowTarget->gameObject().setParent(&gameObject());
    }
    if (last && scar)
        scar->showScar(this, last->hitNormal);
}

void ArrowObject::ReadyOnAnimation() {
    engine::Animation* anim = m_aniShape.get();
    if (!anim)
        return;
    anim->stop(kRotateClip);
    anim->stop(kHitClip);
    anim->rewind();
    anim->sample();
}

void ArrowObject::ResetParent() {
    // An arrow waiting in the pool's group, or placed under another object, has a parent and is
    // left alone.
    if (gameObject().parent())
        return;
    gameObject().setParent(m_parent.get());
    gameObject().setActive(false);
}

void ArrowObject::stopArrowEffect(ArrowState state) {
    if (bRef_ && arrowFx)
        arrowFx->stopArrowFx(state);
}

void ArrowObject::keepTrans() {
    bPos = transform().position();
    bRotation = transform().eulerAngles();
}

void ArrowObject::restoreTrans() {
    // keepTrans must have run first, as the saved values start at zero. It saves whatever bRef_
    // says, while restoring needs the flag set.
    if (!bRef_)
        return;
    transform().position(bPos);
    transform().eulerAngles(bRotation);
}

std::shared_ptr<ShootResult> ArrowObject::getNextHitTarget(int32_t index, const ShootData* data) const {
    // An index equal to the list size is the normal state after the last result; the empty answer
    // makes reportHit do nothing.
    if (!data || index < 0 || index >= static_cast<int32_t>(data->listResults.size()))
        return nullptr;
    return data->listResults[static_cast<std::size_t>(index)];
}

void ArrowObject::serialize(engine::FieldArchive& ar) {
    ar("TIME_PART", TIME_PART)("m_fLength", m_fLength)("m_transHeader", m_transHeader)(
        "m_transHeaderTail", m_transHeaderTail)("m_aniShape", m_aniShape)("m_objShape", m_objShape)(
        "m_rigid", m_rigid)("m_mcollider", m_mcollider)("scar", scar);
}
