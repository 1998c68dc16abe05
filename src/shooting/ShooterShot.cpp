// The shot: the aim rays, the tracked and the parabolic path, the bow's
// shoot and the hand-over of the shot to the arrow and the following camera,
// and the choice of the next arrow.

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "src/core/Utils.h"
#include "src/data/CommonDefines.h"
#include "src/shooting/ArrowEffectManager.h"
#include "src/shooting/ArrowManager.h"
#include "src/shooting/ArrowObject.h"
#include "src/shooting/Bezier.h"
#include "src/shooting/Bow.h"
#include "src/shooting/DragProcessor.h"
#include "src/shooting/FieldManager.h"
#include "src/shooting/LocalMoveCamera.h"
#include "src/shooting/MagicNum.h"
#include "src/shooting/Shooter.h"
#include "src/shooting/SoundFx.h"
#include "src/shooting/WindManager.h"

namespace {

// Where the control point sits between the start and the aim point of a
// shot at a target, and the last step's reach past the path's end.
constexpr float kGoldenRatio = 0.618f;
constexpr float kLastStepReach = 0.01f;
// Speed factors of a shot at a target of a round without penetrable
// targets, of any other tracked shot, and the fast pace's addition.
constexpr float kTargetSpeed = 100.0f;
constexpr float kFreeSpeed = 180.0f;
constexpr float kFastPaceSpeed = 200.0f;
// Below this horizontal distance the projectile formula has no angle.
constexpr float kMinReach = 1e-4f;
constexpr const char* kTargetTag = "target";
// The number of steps of a tracked path when the arrow names none.
constexpr int kDefaultTimePart = 50;

// What one aim ray found. The point is filled on a hit and on a miss alike, while tag and layer
// keep their defaults unless the hit carries a collider.
struct RayHit {
    engine::vec3 point{0.0f};
    std::optional<std::string> tag;
    int layer = 0;
    bool hit = false;
};

// One aim ray; a miss ends at its full length.
RayHit castAim(const engine::vec3& origin, const engine::vec3& dir, float length) {
    const engine::vec3 unit = engine::normalized(dir);
    RayHit r;
    if (auto hit = engine::Physics::raycast(origin, unit, length)) {
        r.point = hit->point;
        r.hit = true;
        if (hit->collider) {
            r.tag = hit->collider->gameObject().tag();
            r.layer = hit->collider->gameObject().layer();
        }
        return r;
    }
    r.point = origin + unit * length;
    return r;
}

// Turns an unnamed layer into an empty optional, so that getHitType receives no name instead of an
// empty one.
std::optional<std::string> layerName(int layer) {
    const std::string& name = engine::World::current().layers().name(layer);
    if (name.empty())
        return std::nullopt;
    return name;
}

// The raise of the control point for an aim point `depth` deep.
float raiseFor(float depth, float minY, float maxY, float minZ, float maxZ) {
    // minY is the floor of the raise. With minY 1, maxY 4, minZ 10 and maxZ 40, a depth of 30
    // gives 20 / 40 * 4 = 2, while a depth of 10 gives 0 and is lifted to 1.
    return std::max(minY, (depth - minZ) / maxZ * maxY);
}

} // namespace

float Shooter::rayLength() const {
    return bowCtrl ? bowCtrl->MAX_DISTANCE : Max_Target_Distance;
}

// Casts two rays from the same origin, one straight and one bent by the wind. The tag and layer of
// the bent ray win when it hits; when it misses, those of the straight ray stay. `hited` remains
// true only if both rays hit.
Shooter::ShootResult_Raycast Shooter::roughlyGetTarget(engine::vec3 dir) {
    ShootResult_Raycast sr;
    const engine::vec3 origin =
        m_transScopePos ? m_transScopePos->transform().position() : transform().position();
    // The trigger setting belongs to the physics engine, not to this call, so the old value is
    // kept and put back before returning.
    const bool triggers = engine::Physics::queriesHitTriggers();
    engine::Physics::queriesHitTriggers(false);

    const RayHit first = castAim(origin, dir, rayLength());
    sr.result_nowind = first.point;
    sr.hited = first.hit;
    if (first.hit) {
        sr.tag = first.tag;
        sr.layer = first.layer;
    }
    // The wind is added to `dir` before castAim normalizes it, so the bend depends on the length
    // of `dir`. A sideways wind of 1 adds 0.5: that turns a direction of length 1 by about 27
    // degrees, but one of length 2 by about 14.
    const engine::vec3 w = WindManager::Instance().realWind() * 0.5f;
    if (glm::dot(w, w) > 0.0f)
        dir += w;
    const RayHit second = castAim(origin, dir, rayLength());
    sr.result_wind = second.point;
    if (second.hit) {
        sr.tag = second.tag;
        sr.layer = second.layer;
    } else {
        // The bent ray ended in the air, so the shot doesn't count as a hit even if the straight
        // ray found something.
        sr.hited = false;
    }

    engine::Physics::queriesHitTriggers(triggers);
    return sr;
}

void Shooter::setSpeedFactor(float factor) {
    if (mCurPlayer)
        mCurPlayer->ArrowSpeedFactor(factor + (IsFastPace ? kFastPaceSpeed : 0.0f));
}

// Read this after setSpeedFactor, because the fallback returns the factor set there. Without a
// player the speed is 0, which the callers have to cope with.
float Shooter::safeArrowSpeed() const {
    if (!mCurPlayer)
        return 0.0f;
    const float speed = mCurPlayer->ArrowSpeed();
    if (speed > 0.0f)
        return speed;
    engine::log::warning("Shooter: the arrow speed " + std::to_string(speed) +
                         " is not positive, the speed factor alone is used");
    return mCurPlayer->ArrowSpeedFactor();
}

void Shooter::pauseRound() {
    if (ITargetLookup* tm = targetMgr())
        tm->PauseRoundAnim(currentRound());
    if (treasureMgr)
        treasureMgr->pauseTreasure();
}

void Shooter::resumeRound() {
    if (ITargetLookup* tm = targetMgr())
        tm->ResumeRoundAnim(currentRound());
    if (treasureMgr)
        treasureMgr->resumeTreasure();
}

// The round is paused as soon as the bow animation is started. Callers that want it to go on call
// resumeRound afterwards.
void Shooter::startShootAnim(const std::shared_ptr<ShootData>& data) {
    startRoutine(BowShootAnim(data));
    pauseRound();
}

// Finds the aim points, then walks the curve in small steps and tests each one for a collision,
// spread over up to three frames. The same ShootData is filled by the steps, given to the player
// and used by the bow animation.
engine::Routine Shooter::Shoot() {
    Tarvo::Util::Utils::SafeInvoke(OnAimCancel, false);
    const engine::vec3 start =
        m_transScopePos ? m_transScopePos->transform().position() : transform().position();
    const engine::vec3 eye = eyeCamera ? eyeCamera->transform().position() : start;
    const int32_t round = currentRound();
    ITargetLookup* tm = targetMgr();
    const bool interactive = tm && tm->isInteractive(round);

    // The penetrable targets let the aim rays through.
    if (interactive)
        tm->roundInteractiveCollision(round, false);
    ShootResult_Raycast sr = roughlyGetTarget(start - eye);
    // Keeps the point with the smaller z as the near one. The curve itself still ends at
    // result_wind.
    if (sr.result_wind.z < sr.result_nowind.z)
        sr.result_nowind = sr.result_wind;
    // Collision is back on before the path is tested. No yield lies between the two switches, so
    // the routine never suspends with it turned off.
    if (interactive)
        tm->roundInteractiveCollision(round, true);
    const engine::vec3 near = sr.result_nowind;

    engine::vec3 mid = (near + start) * 0.5f;
    // An empty tag compares unequal here, so a shot that found nothing takes the plain midpoint
    // and the free speed.
    if (!interactive && sr.tag == kTargetTag) {
        mid = engine::lerp(start, near, kGoldenRatio);
        mid.y += raiseFor(sr.result_wind.z, bezierMinY, bezierMaxY, bezierMinZ, bezierMaxZ);
        setSpeedFactor(kTargetSpeed);
    } else {
        setSpeedFactor(kFreeSpeed);
    }
    // The speed is read only now because both branches above have just changed the factor. Without
    // a bow the infinite time leads to the single-step case below.
    const float total = bowCtrl ? bowCtrl->GetTotalFlightTime(start, near, safeArrowSpeed())
                                : std::numeric_limits<float>::infinity();
    auto data = ShootData::GetData(start, near, sr.result_wind, mid, total,
                                   Tarvo::Data::CommonDefines::getMaterial(sr.tag),
                                   Tarvo::Data::CommonDefines::getHitType(layerName(sr.layer)), round, 0.0f);

    // A path of no length (or no finite time) is tested in one step at its end.
    const bool degenerate = !(total > 0.0f) || !std::isfinite(total);
    const ArrowObject* arrow = heldArrow();
    const int n = degenerate ? 1 : std::max(1, arrow ? arrow->TIME_PART : kDefaultTimePart);
    const float fixed = degenerate ? 0.0f : total / static_cast<float>(n);
    // Splits the walk into roughly equal thirds. With 50 steps this is 17, so the routine yields
    // after the steps with index 17 and 34.
    const int yieldPart = n / 3 + 1;
    const Tarvo::Util::Bezier path(start, mid, sr.result_wind);
    engine::vec3 prev = start;
    float curTime = 0.0f;
    float preTime = 0.0f;
    bool firstPhaseDone = false;

    for (int i = 0; i < n; ++i) {
        curTime += fixed;
        // Summing `fixed` can drift slightly past `total`, so t is capped at the end of the curve.
        // With a total of 2 and 50 steps, each step takes 0.04 and the first one tests t = 0.02.
        const float t = degenerate ? 1.0f : std::min(1.0f, curTime / total);
        engine::vec3 p = path.GetPointAtTime(t);
        // The last step is pushed a little further along its own direction, so that it passes
        // through a surface lying exactly at the end point. A step of zero length has no direction
        // and is left alone.
        if (i == n - 1) {
            const engine::vec3 d = p - prev;
            if (glm::dot(d, d) > 0.0f)
                p += engine::rotate(engine::lookRotation(d), engine::vec3(0.0f, 0.0f, kLastStepReach));
        }
        // Tests the segment from `prev` to `p`, with the time at which it begins. The first step
        // that returns true ends the walk, and the last recorded result gives the shot its hit
        // time.
        if (CheckValidCollision(*data, p, prev, preTime, fixed)) {
            if (!data->listResults.empty())
                data->hitTime = data->listResults.back()->hitTime;
            break;
        }
        preTime = curTime;
        prev = p;
        // A long walk starts the bow animation here, before the remaining steps are done, so the
        // player sees the release without waiting for them.
        if (i == yieldPart) {
            firstPhaseDone = true;
            startShootAnim(data);
            co_yield engine::nextFrame();
        } else if (i == 2 * yieldPart) {
            co_yield engine::nextFrame();
        }
    }

    // The player gets the shot only once the walk is over and its results are in.
    if (mCurPlayer)
        mCurPlayer->curShoot(data);
    // The walk ended before the first yield, through an early hit or too few steps, so the
    // animation has not been started yet.
    if (!firstPhaseDone)
        startShootAnim(data);
    if (IsResumeWhenHit)
        resumeRound();
}

// Unlike Shoot, this runs in one go and tests no collisions along the way: the launch angle and
// flight time come from formulaProjectile.
void Shooter::ParabolicShoot() {
    Tarvo::Util::Utils::SafeInvoke(OnAimCancel, false);
    const engine::vec3 scope =
        m_transScopePos ? m_transScopePos->transform().position() : transform().position();
    const engine::vec3 eye = eyeCamera ? eyeCamera->transform().position() : scope;
    const ShootResult_Raycast sr = roughlyGetTarget(scope - eye);
    const engine::vec3 near = sr.result_wind.z < sr.result_nowind.z ? sr.result_wind : sr.result_nowind;
    engine::vec3 raised = engine::lerp(scope, near, kGoldenRatio);
    raised.y += raiseFor(sr.result_wind.z, bezierMinY, bezierMaxY, bezierMinZ, bezierMaxZ);
    setSpeedFactor(kTargetSpeed);

    // Aiming uses the scope, but the flight is computed from where the arrow really is. The scope
    // stands in when no arrow is held.
    const engine::vec3 a = Go_Arrow ? Go_Arrow->transform().position() : scope;
    const engine::vec3 d = sr.result_wind - a;
    const float X = glm::length(engine::vec3(d.x, 0.0f, d.z));
    // Returns the angle in x and the time in y; they go into the shot data as its last argument
    // and its flight time.
    const glm::vec2 shot = formulaProjectile(X, d.y, safeArrowSpeed(), MagicNum::ARROW_FLIGHT_GRAVITY);
    auto data = ShootData::GetData(
        a, near, sr.result_wind, raised, shot.y, Tarvo::Data::CommonDefines::getMaterial(sr.tag),
        Tarvo::Data::CommonDefines::getHitType(layerName(sr.layer)), currentRound(), shot.x);
    if (mCurPlayer)
        mCurPlayer->curShoot(data);
    startShootAnim(data);
    if (IsResumeWhenHit)
        resumeRound();
}

// Solves the launch angle, in radians, and flight time for a point X away horizontally and Y
// higher, at speed V. G is a signed vertical acceleration, negative when it pulls down. A zero
// pair means there is no solution.
glm::vec2 Shooter::formulaProjectile(float X, float Y, float V, float G) {
    if (G != 0.0f) {
        if (std::fabs(X) < kMinReach)
            return glm::vec2(0.0f);
        const float V2 = V * V;
        const float D = V2 * V2 - G * (G * X * X - 2.0f * Y * V2);
        // A negative D means the point is out of reach at this speed. A speed of 0 also ends here,
        // before the division by V.
        if (D < 0.0f)
            return glm::vec2(0.0f);
        const float r = std::sqrt(D);
        const float a1 = std::atan((r - V2) / (X * G));
        const float a2 = std::atan((-V2 - r) / (X * G));
        // With a downward G this picks the flatter of the two arcs. For X 10, Y 0, V 20 and G -10,
        // the angles are about 0.126 and 1.445; the first is taken and gives a time of about
        // 0.504.
        const float angle = std::min(a1, a2);
        return glm::vec2(angle, X / (std::cos(angle) * V));
    }
    const float angle = std::atan(Y / X);
    return glm::vec2(angle, (Y / std::sin(angle)) / V);
}

// The data is taken by value so that the routine shares ownership of it across its yields.
engine::Routine Shooter::BowShootAnim(std::shared_ptr<ShootData> data) {
    PlayBowAnimation(Bow_Anim::shoot, DrawAnim::Normal);
    playShootSound();
    co_yield engine::frames(MagicNum::BOW_LOOSE_FRAME);
    co_yield engine::nextFrame();
    lookAtTarget(data);
}

void Shooter::playShootSound() {
    static constexpr SoundEnum kShots[] = {SoundEnum::SE_SHOOT1, SoundEnum::SE_SHOOT2, SoundEnum::SE_SHOOT3};
    const int pick = engine::World::current().random().range(0, 3);
    // The clamp keeps the index inside the array even if the random range were to return its upper
    // bound.
    if (soundMgr)
        soundMgr->PlaySoundfx(kShots[std::clamp(pick, 0, 2)], false);
}

// Hands the shot over to the arrow. The view moves to the following camera when the match has
// ended or tracking is on; otherwise the eye camera stays and dragging is enabled again.
void Shooter::lookAtTarget(const std::shared_ptr<ShootData>& data) {
    matchend = Tarvo::Util::Utils::SafeInvoke(OnShootEnd);
    if (matchend || IsTrack) {
        if (eyeCamera)
            eyeCamera->enabled(false);
        if (engine::Camera* follow = camTrack ? camTrack->curCamera() : nullptr) {
            follow->enabled(true);
            follow->fieldOfView(original_Fov);
        }
    } else {
        Tarvo::Util::DragProcessor::IsActivated = true;
    }
    // Has to come before the arrow's Shoot, since it writes the final target and position into the
    // arrow.
    SetFinalTarget();
    if (ArrowObject* arrow = heldArrow()) {
        arrow->arrowFx = arrowFxMgr.get();
        arrow->playArrowFlight();
        arrow->Shoot(data, targetMgr(), safeArrowSpeed(), camTrack.get(), this);
        engine::GameObject* head = arrow->m_transHeader ? arrow->m_transHeader.get() : &arrow->gameObject();
        if (arrowFxMgr)
            arrowFxMgr->playArrowFx(ArrowState::fly, head, data->fireDestPos);
        if (camTrack)
            camTrack->OnTrackEx(data.get(), head, targetMgr());
    }
    restoreAnim(0.2f);
    // With no camera following the arrow, the shooter resets at once.
    if (!IsTrack && !matchend)
        OnReset();
}

// Without a final shot or a held arrow nothing is written, so the arrow keeps its earlier target
// values.
void Shooter::SetFinalTarget() {
    auto final = mCurPlayer ? mCurPlayer->getFinalShoot() : nullptr;
    ArrowObject* arrow = heldArrow();
    if (!final || !arrow)
        return;
    ITargetLookup* tm = targetMgr();
    arrow->final_to = tm ? tm->FindObject(currentRound(), final->id) : nullptr;
    arrow->targetPos = final->hitRealPos;
}

void Shooter::restoreAnim(float t) {
    startRoutine(RestoreAnimRoutine(t));
}

engine::Routine Shooter::RestoreAnimRoutine(float t) {
    co_yield engine::seconds(t);
    PlayBowAnimation(Bow_Anim::idle, DrawAnim::Normal);
}

bool Shooter::getNewOrResetArrow(bool hitted, const std::optional<std::string>& /*missTag*/,
                                 HitObjectType objType) {
    if (!IsTrack)
        return false;
    // True only for a tracked arrow that missed and ended on none of these three kinds of object.
    return !hitted && objType != HitObjectType::Ground && objType != HitObjectType::Wall &&
           objType != HitObjectType::Target;
}

void Shooter::resetPreArrow() {
    if (ArrowObject* arrow = heldArrow())
        arrow->final_to = nullptr;
}

// Lets go of the current arrow and clears the loaded state first, so the shooter counts as
// unloaded until ArrowLoaded runs.
void Shooter::getNewArrow() {
    Go_Arrow.reset();
    Clear_Load_Status(Arrow_Loaded);
    if (!arrowMgr)
        return;
    engine::Ref<Shooter> self(this);
    // The callback checks both the shooter and the arrow, as it may run after this method has
    // returned.
    arrowMgr->getArrow([self](ArrowObject* arrow) {
        if (self && arrow)
            self->ArrowLoaded(arrow);
    });
}
