/*
 * Turns a shot into camera moves with coroutines that share the track fields. OnTrackEx derives
 * start, target, direction and duration and starts one track routine; OnCollision then starts
 * CollisionMove or MissMove, which read the same fields and use m_trackMethod to decide whether
 * the camera still moves. CorTrack holds the track routine alone, so stopping it leaves a closing
 * routine running. The order is OnTrackEx, OnCollision, OnReset, since tracking starts only while
 * curStatus is None. Both closing routines raise OnCollisionTarget at their start and
 * CameraTrackFinished at their end.
 */
#include "src/shooting/LocalMoveCamera.h"

#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/anim/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "src/core/ResInstantiate.h"
#include "src/core/ResLoaderMgr.h"
#include "src/core/Utils.h"
#include "src/core/VexaAnimUtility.h"
#include "src/shooting/ArrowEffectManager.h"
#include "src/shooting/ArrowObject.h"
#include "src/shooting/Bezier.h"
#include "src/shooting/DelayDisable.h"
#include "src/shooting/FieldManager.h"
#include "src/shooting/MagicNum.h"
#include "src/shooting/ShootData.h"
#include "src/shooting/SoundFx.h"
#include "src/shooting/TargetLookup.h"

namespace {

using TM = LocalMoveCamera::TrackMethod;

float now() {
    return engine::World::current().time().time();
}

// Fast at first, then slowing: 0.5 gives 1 + (-0.5)^3 = 0.875. The clamp lets callers pass times
// past the end and stay at 1.
float easeOutCubic(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return 1.0f + (x - 1.0f) * (x - 1.0f) * (x - 1.0f);
}

bool isTreasure(EnvMaterials m) {
    return m == EnvMaterials::treasure_gold || m == EnvMaterials::treasure_cash;
}

// The impact effects, by material, loaded from "Prefabs/Effect/<name>".
constexpr std::pair<EnvMaterials, const char*> kEffects[] = {
    {EnvMaterials::grass, "grass"}, {EnvMaterials::rock, "rock"},         {EnvMaterials::wood, "wood"},
    {EnvMaterials::metal, "metal"}, {EnvMaterials::concrete, "concrete"}, {EnvMaterials::sand, "sand"},
    {EnvMaterials::cloth, "cloth"}, {EnvMaterials::brick, "brick"}};

} // namespace

void LocalMoveCamera::onCreate() {
    curStatus = status::None;
    m_trans = &gameObject();
    m_camera = curCamera();
    // The code here only ever switches the camera off, in onCreate and OnReset; turning it on is
    // left to its user.
    if (m_camera) {
        m_camera->enabled(false);
        m_camera->nearClipPlane(1.0f);
    }
    // Taken once, before any track moves the object, because OnReset returns the camera to this
    // spot.
    original_world_Pos = transform().position();
    loadEffects();
}

void LocalMoveCamera::loadEffects() {
    // The loads may finish after this component is gone, so the callback holds a Ref and tests it
    // instead of using a bare this.
    engine::Ref<LocalMoveCamera> self(this);
    for (const auto& [material, name] : kEffects) {
        const EnvMaterials mat = material;
        Tarvo::Loader::ResLoaderMgr::Instance()->LoadAsync(
            std::string("Prefabs/Effect/") + name, name, Tarvo::Loader::ResCacheMode(5), {},
            [self, mat](Tarvo::Loader::ResObject obj, const std::string&, const std::string&) {
                if (!self)
                    return;
                engine::GameObject* copy = Tarvo::Loader::InstantiateInScene(obj);
                DelayDisable* fx = copy ? copy->get<DelayDisable>() : nullptr;
                // A copy without a DelayDisable can't be played later, so it is destroyed rather
                // than left in the scene.
                if (!fx) {
                    if (copy)
                        engine::GameObject::destroy(copy);
                    return; // the loader logged a missing template
                }
                // The effect is stopped at once and kept in Fx_Dic, where playMaterialSE finds it
                // and replays the same instance for each impact on that material.
                fx->EnableZ = false;
                fx->StopEff();
                self->Fx_Dic[mat] = fx;
            });
    }
}

engine::Camera* LocalMoveCamera::curCamera() {
    return gameObject().findInChildren<engine::Camera>(true);
}

float LocalMoveCamera::rateOf(float elapsed, float moveTime) {
    // Written as a negated test so that a NaN duration also gives 1. With a duration of 2, an
    // elapsed time of 0.5 gives 0.25.
    if (!(moveTime > 0.0f))
        return 1.0f;
    return std::min(1.0f, elapsed / moveTime);
}

// The rotation that turns offsets from the flight's frame, z along m_direction, into world axes. A
// zero direction has no heading, so it falls back to identity.
engine::quat LocalMoveCamera::q() const {
    return glm::dot(m_direction, m_direction) > 0.0f ? engine::lookRotation(m_direction)
                                                     : engine::identityRotation;
}

void LocalMoveCamera::placeOrCreep(const engine::vec3& p, float limit) {
    engine::Transform& t = transform();
    if (p.z <= limit) {
        t.position(p);
        return;
    }
    // The step is a fixed length per call, not scaled by frame time. The length test keeps
    // normalize from dividing by zero when the camera is already at p.
    const engine::vec3 d = p - t.position();
    if (glm::dot(d, d) > 0.0f)
        t.position(t.position() + glm::normalize(d) * kCreep);
}

void LocalMoveCamera::lookAtHead() {
    if (!m_arrowHeadTrans)
        return;
    // The point is remembered even after the arrow head disappears, because MissMove starts its
    // turn of the view from it.
    m_lastLookAtPos = m_arrowHeadTrans->transform().position();
    transform().lookAt(m_lastLookAtPos);
}

void LocalMoveCamera::startTrack(engine::Routine routine) {
    // Never two track routines moving the camera at once.
    CorTrack.stop();
    CorTrack = startRoutine(std::move(routine));
}

void LocalMoveCamera::OnTrackEx(ShootData* data, engine::GameObject* arrowHeadTrans,
                                ITargetLookup* targetMgr) {
    // The status test keeps a second shot from overwriting the fields while the first is still
    // tracked or in focus.
    if (curStatus != status::None || !data)
        return;
    curStatus = status::Track;
    // Without a lookup the depth limit is 0, so Follow creeps for any point with a positive z.
    m_maxTrackerZ = targetMgr ? targetMgr->get_Max_Tractor_Z() : 0.0f;
    m_arrowHeadTrans = arrowHeadTrans;
    m_startPos = data->firePos;
    m_windPos = data->fireDestPos;
    // A shot that struck only penetrable targets is framed on its first hit, with that hit's time
    // and a midpoint halfway along the straight line. Other shots use the flight's own end,
    // control point and time. The first entry of listResults must exist and be non-null when these
    // flags hold.
    if (data->containPenetrative && !data->containUnPenetrative && data->getHited()) {
        const ShootResult& first = *data->listResults.front();
        m_targetPos = first.hitRealPos;
        m_midPos = (m_startPos + m_targetPos) / 2.0f;
        m_moveTime = first.hitTime;
    } else {
        m_targetPos = data->fireDestPos;
        m_midPos = data->controlPos;
        m_moveTime = data->hitTime;
    }
    const engine::vec3 d = m_targetPos - m_startPos;
    // Start and target may coincide; normalizing a zero vector would give NaN, so straight ahead
    // along z is used instead.
    m_direction = glm::dot(d, d) > 0.0f ? glm::normalize(d) : engine::vec3(0.0f, 0.0f, 1.0f);

    // The list can't be empty, since Look is added for every shot, so there is a framing to pick
    // from.
    const std::vector<TM> methods = trackCandidates(*data, m_targetPos);
    const int pick = engine::World::current().random().range(0, static_cast<int>(methods.size()));
    switch (methods[static_cast<std::size_t>(pick)]) {
    case TM::FollowHalf:
        startTrack(FollowHalf());
        break;
    case TM::Follow:
        startTrack(Follow());
        break;
    default:
        startTrack(Look());
        break;
    }
}

std::vector<LocalMoveCamera::TrackMethod> LocalMoveCamera::trackCandidates(const ShootData& data,
                                                                           const engine::vec3& targetPos) {
    std::vector<TM> methods;
    // For a hit other than fruit, a target z of 40 gives FollowHalf and Look, and 60 gives all
    // three. Exactly 35 gives only Look, as the comparisons are strict. A shot without a hit also
    // gets only Look.
    if (data.getHited() && !data.isFriutHitted()) {
        if (targetPos.z > kFollowHalfDepth)
            methods.push_back(TM::FollowHalf);
        if (targetPos.z > kFollowDepth)
            methods.push_back(TM::Follow);
    }
    methods.push_back(TM::Look);
    return methods;
}

engine::Routine LocalMoveCamera::FollowHalf() {
    m_trackMethod = TM::FollowHalf;
    engine::Random& random = engine::World::current().random();
    // With the default ranges the side offset is drawn from -8 to -4 at the start and from -2 to 0
    // at the end, so the glide closes in sideways on the flight line.
    const float a = random.range(-m_startSideRange, -m_startSide_MinRange);
    const float b = random.range(-m_destSideRange, 0.0f);
    const engine::quat rot = q();
    const engine::vec3 from = m_startPos + engine::rotate(rot, engine::vec3(a, m_startAddHeight, -10.0f));
    engine::vec3 to = m_targetPos + engine::rotate(rot, engine::vec3(b, m_destAddHeight, -30.0f));
    // Capping the end point keeps the path from finishing beyond the tracking limit, so this
    // routine can place the camera directly instead of creeping.
    to.z = std::min(to.z, m_maxTrackerZ);
    const float start = now();
    while (true) {
        const float elapsed = now() - start;
        transform().position(engine::lerp(from, to, rateOf(elapsed, m_moveTime)));
        // This is how the glide ends after a miss: OnCollision leaves CorTrack running then and
        // only changes the status, and MissMove takes over the camera.
        if (curStatus != status::Track)
            co_return;
        lookAtHead();
        // Read before the yield, so the end position stays for one more frame before the routine
        // finishes.
        const bool done = elapsed >= m_moveTime;
        co_yield engine::nextFrame();
        if (done)
            co_return;
    }
}

engine::Routine LocalMoveCamera::Follow() {
    m_trackMethod = TM::Follow;
    const engine::quat rot = q();
    // The three points trail the flight by 20, 10 and 8 units, so the camera catches up on the
    // arrow while it swings from one side to the other.
    const Tarvo::Util::Bezier curve(m_startPos + engine::rotate(rot, engine::vec3(3.0f, 1.0f, -20.0f)),
                                    m_midPos + engine::rotate(rot, engine::vec3(-2.0f, 2.0f, -10.0f)),
                                    m_targetPos + engine::rotate(rot, engine::vec3(-1.0f, 1.0f, -8.0f)));
    const float start = now();
    while (true) {
        const float elapsed = now() - start;
        const engine::vec3 p = curve.GetPointAtTime(rateOf(elapsed, m_moveTime));
        if (p.z <= m_maxTrackerZ) {
            transform().position(p);
            if (m_arrowHeadTrans)
                transform().lookAt(m_arrowHeadTrans->transform().position());
        } else {
            // Past the limit the camera only creeps and keeps its last orientation, as lookAt is
            // called in the other branch alone.
            placeOrCreep(p, m_maxTrackerZ);
        }
        const bool done = elapsed >= m_moveTime;
        co_yield engine::nextFrame();
        if (done)
            co_return;
    }
}

engine::Routine LocalMoveCamera::Look() {
    m_trackMethod = TM::Look;
    // The camera is placed and aimed once. The loop below moves nothing and only keeps the routine
    // alive until the flight time is over.
    transform().position(m_startPos + engine::rotate(q(), engine::vec3(-3.0f, 1.0f, -6.0f)));
    transform().lookAt(m_targetPos);
    const float start = now();
    while (true) {
        const bool done = now() - start >= m_moveTime;
        co_yield engine::nextFrame();
        if (done)
            co_return;
    }
}

void LocalMoveCamera::OnTrackEx(engine::GameObject* arrowHeadTrans, float fVelocity, float max_height,
                                const engine::vec3& startPos, const engine::vec3& destPos,
                                const engine::vec3& destPosWind, float MaxDis) {
    if (curStatus != status::None)
        return;
    curStatus = status::Track;
    transform().position(startPos);
    m_arrowHeadTrans = arrowHeadTrans;
    m_windPos = destPosWind;
    // Direction and distance come from the points as given, before the side and height offsets, so
    // they describe the arrow's flight and not the camera's path.
    const engine::vec3 d = destPos - startPos;
    m_direction = glm::dot(d, d) > 0.0f ? glm::normalize(d) : engine::vec3(0.0f, 0.0f, 1.0f);
    engine::Random& random = engine::World::current().random();
    m_startPos = startPos +
                 engine::vec3(random.range(-m_startSideRange, -m_startSide_MinRange), m_startAddHeight, 0.0f);
    m_targetPos = destPos + engine::vec3(random.range(-m_destSideRange, 0.0f), m_destAddHeight, 0.0f);
    m_fGroundMaxHeight = max_height + 2.0f;
    // The extra 30 units make the glide last longer than the flight: a distance of 70 at speed 50
    // gives 2 seconds. A speed of 0 gives a time of 0, for which rateOf returns 1 and the glide
    // goes straight to its end.
    m_moveTime = fVelocity > 0.0f ? (glm::length(d) + 30.0f) / fVelocity : 0.0f;
    startTrack(Glide(MaxDis));
}

engine::Routine LocalMoveCamera::Glide(float MaxDis) {
    transform().position(m_startPos);
    const float start = now();
    co_yield engine::nextFrame();
    while (true) {
        const float elapsed = now() - start;
        engine::vec3 p = engine::lerp(m_startPos, m_targetPos, rateOf(elapsed, m_moveTime));
        // The floor set in OnTrackEx, 2 above max_height, holds along the whole path, even where
        // the straight line runs lower.
        p.y = std::max(p.y, m_fGroundMaxHeight);
        placeOrCreep(p, MaxDis);
        if (curStatus != status::Track)
            co_return;
        lookAtHead();
        if (elapsed >= m_moveTime)
            co_return;
        co_yield engine::nextFrame();
    }
}

void LocalMoveCamera::OnCollision(IShotTarget* target, ArrowObject* arrow, ShootData* data,
                                  ITargetLookup* targetMgr) {
    // Set before either branch, since FollowHalf and Glide end themselves once they see a status
    // other than Track.
    curStatus = status::Focus;
    // A miss leaves CorTrack alone. Follow and Look don't test the status and run out their time,
    // which is why MissMove moves the camera only after FollowHalf.
    if (!target) {
        startRoutine(MissMove(data, arrow, data ? data->targetMat : EnvMaterials::None,
                              data ? data->targetType : HitObjectType::None, m_maxTrackerZ, targetMgr));
        return;
    }
    const bool stops = target->IsStopArrowMoving();
    float limit = targetMgr ? targetMgr->Min_Target_Z() : 0.0f;
    // When the target stops the arrow, the camera may come within 10 units of the final hit: a hit
    // at z 60 gives a limit of 50. Without a final hit the tracking limit applies.
    if (stops) {
        std::shared_ptr<ShootResult> last = data ? data->getFinalHitTarget() : nullptr;
        limit = last ? last->hitRealPos.z - 10.0f : m_maxTrackerZ;
    }
    // Must precede CollisionMove, which watches the arrow head and uses the length to work out its
    // goal.
    if (arrow) {
        m_arrowHeadTrans = arrow->m_transHeader ? arrow->m_transHeader.get() : &arrow->gameObject();
        m_targetLength = arrow->m_fLength;
    }
    CorTrack.stop();
    CorTrack = {};
    startRoutine(CollisionMove(data, arrow, limit, targetMgr));
    if (!arrow)
        return;
    if (stops) {
        arrow->PlayHitAnimation(data);
        std::shared_ptr<ShootResult> last = data ? data->getFinalHitTarget() : nullptr;
        // A negative score index marks no scored spot to light up, so the target is left alone.
        if (last && last->hitScoreIndex >= 0)
            target->sparkleOnCollision(arrow, last->hitScoreIndex);
    }
    arrow->stopArrowEffect(ArrowState::fly);
    arrow->ResetParent();
}

// Waits, eases the camera to the target if the framing allows it, then raises the end callback.
// The arrow is held by Ref, but data and targetMgr are plain pointers used after the waits, so
// both must outlive the routine.
engine::Routine LocalMoveCamera::CollisionMove(ShootData* data, engine::Ref<ArrowObject> arrow, float limit,
                                               ITargetLookup* targetMgr) {
    Tarvo::Util::Utils::SafeInvoke(OnCollisionTarget);
    co_yield engine::seconds(MagicNum::TRACK_CAMERA_START_DELAY);

    // Taken after the start delay, so the hold times below don't include it.
    const float start = now();
    const float ease = MagicNum::TRACK_CAMERA_TRACK_DURATION;
    float f = 0.0f;
    const engine::vec3 last = transform().position();
    engine::Ref<engine::GameObject> watched = m_arrowHeadTrans;
    // A shot that hit and went through something gets no camera move here, only a pause. Treasure
    // takes precedence for the pause: 0.2 s, against 0.5 s for such a shot and 1 s for the others.
    const bool noTrack = data && data->getHited() && data->containPenetrative;
    const EnvMaterials mat = data ? data->targetMat : EnvMaterials::None;
    const bool treasure = isTreasure(mat);
    const float hold = treasure ? 0.2f : noTrack ? 0.5f : 1.0f;
    if (m_trackMethod == TM::Look && mat != EnvMaterials::miss)
        CloseUpShot(kMoveCloseUp, data);
    co_yield engine::nextFrame();

    while (true) {
        const float elapsed = now() - start;
        if (!noTrack) {
            // Losing the arrow head, or its being switched off, ends the wait early. The loop is
            // left with break so that the callback at the end is still raised.
            if (!m_arrowHeadTrans || !watched || !watched->activeInHierarchy())
                break;
            if (m_trackMethod == TM::FollowHalf) {
                // f sums the frame times, so elapsed * f grows roughly with the square of time and
                // the move starts gently. On the first pass f is 0 and the camera stays put.
                const float eased = easeOutCubic(elapsed * f / ease);
                f += engine::World::current().time().deltaTime();
                // For a flight along z to a target at 60 with an arrow length of 2, the goal is z
                // 48, within the limit of 50 that a final hit at 60 gives.
                const engine::vec3 goal =
                    m_targetPos - m_direction * m_targetLength + engine::vec3(0.0f, 0.0f, -10.0f);
                engine::vec3 p = engine::lerp(last, goal, eased);
                p.y = std::max(p.y, m_fGroundMaxHeight);
                placeOrCreep(p, limit);
            }
        }
        if (elapsed >= hold)
            break;
        co_yield engine::nextFrame();
    }
    // Treasure reacts only after the hold, so the camera has settled before the effect and sound
    // start.
    if (treasure && data && data->collider) {
        OnHitTreasure(targetMgr, data);
        playMaterialSE(arrow.get(), mat, m_windPos);
    }
    Tarvo::Util::Utils::SafeInvoke(CameraTrackFinished);
}

// Unlike CollisionMove, this plays the impact at once and settles the arrow after the wait. data
// and targetMgr must stay alive until then.
engine::Routine LocalMoveCamera::MissMove(ShootData* data, engine::Ref<ArrowObject> arrow,
                                          EnvMaterials material, HitObjectType type, float limit,
                                          ITargetLookup* targetMgr) {
    Tarvo::Util::Utils::SafeInvoke(OnCollisionTarget);
    const float start = now();
    constexpr float ease = 0.7f;
    // The move starts from where the camera is now and the view from the last tracked point, so
    // neither jumps when this routine takes over.
    const engine::vec3 last = transform().position();
    const engine::vec3 lookGoal =
        type == HitObjectType::Ground && m_windPos.z <= kNearMissDepth ? m_targetPos : m_windPos;
    const engine::vec3 goal = lookGoal - m_direction * 10.0f;
    playMaterialSE(arrow.get(), material, m_windPos);
    const bool treasure = isTreasure(material);
    const float wait = treasure && type == HitObjectType::Target
                           ? MagicNum::TRACK_CAMERA_TREASURE
                           : MagicNum::TRACK_CAMERA_MISS_TARGET_DURATION;
    co_yield engine::nextFrame();

    while (true) {
        const float elapsed = now() - start;
        if (m_trackMethod == TM::FollowHalf) {
            // The move takes 0.7 s whatever the wait is: at 0.35 s it has covered 0.875 of the
            // way, and after 0.7 s the clamp holds it at the goal.
            const float eased = easeOutCubic(elapsed / ease);
            transform().lookAt(engine::lerp(m_lastLookAtPos, lookGoal, eased));
            engine::vec3 p = engine::lerp(last, goal, eased);
            p.y = std::max(p.y, m_fGroundMaxHeight);
            placeOrCreep(p, limit);
        }
        if (elapsed >= wait)
            break;
        co_yield engine::nextFrame();
    }

    // Read from the Ref only now, as the arrow may have been destroyed during the wait; the steps
    // below accept a null arrow.
    ArrowObject* a = arrow.get();
    engine::Collider* collider = data ? data->collider.get() : nullptr;
    if (type == HitObjectType::Ground || type == HitObjectType::Wall) {
        attachToField(a);
    } else if (type == HitObjectType::Target) {
        const bool soft = material == EnvMaterials::wood || material == EnvMaterials::sand ||
                          material == EnvMaterials::cloth || material == EnvMaterials::brick || treasure;
        // In these materials the arrow sticks: it becomes a child of the struck object, and its
        // body goes kinematic without gravity so that physics doesn't pull it away. For other
        // materials its parent and body stay as they are.
        if (soft && a && a->bRef() && collider) {
            a->gameObject().setParent(&collider->gameObject());
            if (a->m_rigid) {
                a->m_rigid->useGravity(false);
                a->m_rigid->isKinematic(true);
            }
        }
        if (treasure && collider)
            OnHitTreasure(targetMgr, data);
    } else if (a) {
        a->ResetParent();
    }
    if (a)
        a->stopArrowEffect(ArrowState::fly);
    Tarvo::Util::Utils::SafeInvoke(CameraTrackFinished);
}

void LocalMoveCamera::CloseUpShot(const engine::vec3& offset, const ShootData* sd) {
    if (m_trackMethod != TM::Look || !sd || sd->isFriutHitted() || sd->targetMat == EnvMaterials::miss)
        return;
    CorTrack.stop();
    CorTrack = {};
    // With the method no longer Look, a second call returns at the top, and CollisionMove's
    // FollowHalf branch stays out of the way.
    m_trackMethod = TM::Invalid;
    // With kMoveCloseUp and a flight along z to a target at 60, the camera stands at z 48.
    transform().position(m_targetPos + engine::rotate(q(), offset));
    transform().lookAt(m_targetPos);
}

void LocalMoveCamera::OnReset() {
    // Makes OnTrackEx accept the next shot. Only the position is restored; the rotation stays
    // until the next framing sets it.
    curStatus = status::None;
    transform().position(original_world_Pos);
    if (engine::Camera* cam = m_camera ? m_camera.get() : curCamera())
        cam->enabled(false);
}

SoundEnum LocalMoveCamera::impactSound(EnvMaterials material) {
    // Several materials share a sound: brick sounds like rock, sand like concrete, and both
    // treasures like wood.
    switch (material) {
    case EnvMaterials::grass:
        return SoundEnum::SE_MISSGRASS;
    case EnvMaterials::rock:
    case EnvMaterials::brick:
        return SoundEnum::SE_MISS_ROCKS;
    case EnvMaterials::wood:
    case EnvMaterials::treasure_gold:
    case EnvMaterials::treasure_cash:
        return SoundEnum::SE_MISS_WOOD;
    case EnvMaterials::metal:
        return SoundEnum::SE_MISS_METAL;
    case EnvMaterials::concrete:
    case EnvMaterials::sand:
        return SoundEnum::SE_MISS_WALL;
    case EnvMaterials::cloth:
        return SoundEnum::SE_MISS_CLOTH;
    default:
        return SoundEnum::None;
    }
}

void LocalMoveCamera::playMaterialSE(ArrowObject* arrowObj, EnvMaterials material,
                                     const engine::vec3& position) {
    // Without an arrow only the animation is skipped; the effect and the sound still play.
    if (arrowObj) {
        if (engine::Animation* anim = arrowObj->m_aniShape.get())
            anim->stop("Arrow_Rotate");
        VexaAnimUtility::SafePlay(arrowObj->m_aniShape.get(), "Hit");
    }
    // An effect may be absent because its load hasn't finished, or because the material has none,
    // as with both treasures. The sound doesn't depend on it.
    auto fx = Fx_Dic.find(material);
    if (fx != Fx_Dic.end() && fx->second)
        fx->second->PlayEff(position, false);
    const SoundEnum se = impactSound(material);
    if (se == SoundEnum::None)
        return;
    if (ISoundFx* sound = ISoundFx::current())
        sound->PlaySoundfx(se, false);
}

void LocalMoveCamera::OnHitTreasure(ITargetLookup* targetMgr, const ShootData* data) {
    if (!targetMgr || !data || !data->collider)
        return;
    // The target is found through the collider that was struck; if the lookup knows none, nothing
    // happens.
    if (IShotTarget* found = targetMgr->foundTarget(-2, data->collider.get()))
        found->hitTreasure();
}

void LocalMoveCamera::attachToField(ArrowObject* arrowObj) {
    if (!StaticObjectManager::goField || !arrowObj)
        return;
    engine::GameObject* ground = StaticObjectManager::goField->findPath("ground");
    // With no field, no "ground" object or a false bRef(), the arrow keeps its current parent.
    if (ground && arrowObj->bRef())
        arrowObj->gameObject().setParent(ground);
}

void LocalMoveCamera::serialize(engine::FieldArchive& ar) {
    // The side ranges are kept as positive sizes and negated where they are drawn, so
    // m_startSide_MinRange should not exceed m_startSideRange, or the bounds of the draw would be
    // reversed.
    ar("m_startAddHeight", m_startAddHeight)("m_startSide_MinRange", m_startSide_MinRange)(
        "m_startSideRange", m_startSideRange)("m_destAddHeight", m_destAddHeight)("m_destSideRange",
                                                                                  m_destSideRange);
}
