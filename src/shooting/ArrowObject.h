#pragma once
// The component of one pooled arrow (on its container object "Arrow", with
// the model "ArrowObj" below). Given a finished shot record it flies it, one
// step per frame of scaled game time, either along the shot's tested Bezier
// path (tracked) or along a true projectile arc whose hits are found on the
// way. It hands each hit result to its target when it reaches it, asks the
// following camera for a close-up on a pass-through shot, starts slow motion
// at the end of a long chain of hits, then settles where it stopped (stuck,
// or bouncing off hard surfaces) and tells the camera the flight is over.
//
// The paths are also plain functions of time (bezierStep, projectilePoint)
// so they can be checked without a frame loop.

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "src/data/CommonDefines.h"
#include "src/shooting/FieldMaterial.h"

namespace engine {
class Animation;
class MeshCollider;
class Rigidbody;
} // namespace engine
namespace Tarvo::Util {
class Bezier;
}
class ArrowEffectManager;
class ArrowScar;
class IShotTarget;
class ITargetLookup;
class LocalMoveCamera;
class ShootData;
class ShootResult;
class Shooter;
enum class ArrowState : int32_t;

class ArrowObject : public engine::Behaviour {
public:
    ArrowObject() = default;
    ArrowObject(const ArrowObject&) = default;

    // The local rotation (Euler angles) of an arrow nocked on the bow.
    static inline engine::vec3 DISPLAY_ROT{0.0f, 0.0f, 0.0f};
    // Close-up offsets asked at the first hit of a pass-through shot.
    static inline const engine::vec3 kTrackCloseUp{-2.0f, 2.0f, -10.0f};
    static inline const engine::vec3 kProjectileCloseUp{-5.0f, 2.0f, -10.0f};
    // A shot aimed at the ground with its control point this near ends at the
    // aim point without wind.
    static constexpr float kGroundRuleDepth = 200.0f;
    // An untracked flight that meets nothing ends as a miss this long after
    // loosing (seconds of game time), or past the shooter's farthest distance.
    static constexpr float kMaxProjectileTime = 10.0f;
    // The bounce off hard surfaces: the push off ground and walls, off targets.
    static constexpr float kBounceForceScenery = 1000.0f;
    static constexpr float kBounceForceTarget = 50.0f;

    // The number of equal time steps of a tracked path's hit test.
    int32_t TIME_PART = 50;
    float m_fLength = 0.0f;
    // The container's parent when the arrow was shot (the pool's group).
    engine::Ref<engine::GameObject> m_parent;
    // The model's head and head-tail nodes, either may be none.
    engine::Ref<engine::GameObject> m_transHeader;
    engine::Ref<engine::GameObject> m_transHeaderTail;
    engine::Ref<engine::Animation> m_aniShape;
    engine::Ref<engine::GameObject> m_objShape;
    engine::Ref<engine::Rigidbody> m_rigid;
    engine::Ref<engine::MeshCollider> m_mcollider;
    // Where the shot ends: the target (none for a miss) and the final hit point.
    IShotTarget* final_to = nullptr;
    engine::vec3 targetPos{0.0f};
    engine::Ref<ArrowScar> scar;
    // The shooter's effect manager, set before the flight.
    ArrowEffectManager* arrowFx = nullptr;
    // A shadow that follows the arrow, or none.
    engine::Ref<ShadowProjector> shadowTarget;
    engine::Ref<LocalMoveCamera> mCam;
    float arrowSpeed = 0.0f;
    engine::vec3 bPos{0.0f};
    engine::vec3 bRotation{0.0f};

    bool bRef() const { return bRef_; }
    void bRef(bool on) { bRef_ = on; }
    float CurrArrowLength() const { return m_fLength; }
    // The head (head-tail) node's position in the container's local space;
    // zero without the node.
    engine::vec3 getHeadDiffPosFromCenter() const;
    engine::vec3 getHeadTailDiffPosFromCenter() const;

    // Flies the shot: tracked when the shooter's IsTrack is set (or there is
    // no shooter), else as a projectile.
    virtual void Shoot(std::shared_ptr<ShootData> data, ITargetLookup* targetMgr, float velocity,
                       LocalMoveCamera* local, Shooter* shooter);
    engine::Routine coUpdateBezierMove(std::shared_ptr<ShootData> data, float velocity,
                                       ITargetLookup* targetMgr);
    engine::Routine coUpdateParabolicMove(std::shared_ptr<ShootData> data, float velocity,
                                          ITargetLookup* targetMgr, Shooter* shooter);
    // The running flight, if any.
    const engine::RoutineHandle& flight() const { return flight_; }

    // The spinning clip at flight speed.
    virtual void playArrowFlight();
    // Stuck in the final target: the hit clip, the arrow under the target.
    virtual void PlayHitAnimation(ShootData* data);
    // Shows the model's first frame again for a newly nocked arrow.
    virtual void ReadyOnAnimation();
    // Back under the pool's group, hidden, when the arrow has no parent.
    void ResetParent();
    void stopArrowEffect(ArrowState state);
    void keepTrans();
    void restoreTrans();
    std::shared_ptr<ShootResult> getNextHitTarget(int32_t index, const ShootData* data) const;
    // Settles the arrow with its head on endPos: stuck, or bouncing off a hard
    // material on the ground, a wall or a target.
    void tryPhysicalCollision(EnvMaterials hitted, HitObjectType objType, bool hitRealTarget,
                              const engine::vec3& endPos);

    // The tracked path's point at `diff` seconds of a `totalTime` flight; a
    // total that is 0 or not finite gives the end at once.
    static engine::vec3 bezierStep(const Tarvo::Util::Bezier& path, float diff, float totalTime);
    // The projectile's point `diff` seconds after leaving `start` along `heading`.
    static engine::vec3 projectilePoint(const engine::vec3& start, const engine::quat& heading, float V,
                                        float G, float angle, float diff);

    void serialize(engine::FieldArchive& ar) override;

private:
    // The state both flights keep.
    struct Flight {
        std::shared_ptr<ShootData> data;
        engine::vec3 start{0.0f};
        engine::vec3 middle{0.0f};
        engine::vec3 end{0.0f};
        float startTime = 0.0f;
        float diff = 0.0f;
        int32_t indexForTarget = 0;
        int32_t count = 0;
    };
    Flight setUpFlight(std::shared_ptr<ShootData> data);
    // Turns towards p when it is deeper, then moves there.
    void moveTo(const engine::vec3& p);
    // Reports the pending result when due; true when a step was taken.
    void reportHit(Flight& f, ITargetLookup* targetMgr, const engine::vec3& closeUp, bool finalTarget);
    void endProjectile(Flight& f, ITargetLookup* targetMgr, Shooter* shooter);
    void explodeBomb(const ShootData& data, ITargetLookup* targetMgr, Shooter* shooter);

    bool bRef_ = true;
    engine::RoutineHandle flight_;
};
