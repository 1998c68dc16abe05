#pragma once
// The tracking camera that frames an arrow in flight. When the shooter looses
// an arrow it picks at random one of three ways to follow it (a glide
// alongside, a curved chase, a still shot from behind the bow); when the
// flight ends it closes in on the struck target, or eases towards where the
// arrow came down, plays the material's impact effect and sound, settles the
// arrow, and raises its track-end callback. Every duration is in scaled game
// time, so slow motion slows the camera with the arrow.
//
// curStatus: None -> Track (OnTrackEx) -> Focus (OnCollision) -> None (OnReset).

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "src/data/CommonDefines.h"

namespace engine {
class Camera;
}
class ArrowObject;
class DelayDisable;
class IShotTarget;
class ITargetLookup;
class ShootData;

// What the flying arrow tells a camera.
class IGameCamera {
public:
    virtual ~IGameCamera() = default;
    virtual void OnCollision(IShotTarget* target, ArrowObject* arrow, ShootData* data,
                             ITargetLookup* targetMgr) = 0;
    virtual void OnMiss() = 0;
};

class LocalMoveCamera : public engine::Behaviour, public IGameCamera {
public:
    enum class status : int32_t { None = 0, Track = 1, Focus = 2 };
    enum class TrackMethod : int32_t { Invalid = 0, FollowHalf = 1, Follow = 2, Look = 3 };

    // Depths above which a hit may be framed by FollowHalf, by Follow.
    static constexpr float kFollowHalfDepth = 35.0f;
    static constexpr float kFollowDepth = 55.0f;
    // A ground miss nearer than this is framed on the tracked point.
    static constexpr float kNearMissDepth = 250.0f;
    // How far the camera creeps per frame towards a point past its limit.
    static constexpr float kCreep = 0.1f;
    static inline const engine::vec3 kMoveCloseUp{-1.0f, 0.0f, -12.0f};

    LocalMoveCamera() = default;
    LocalMoveCamera(const LocalMoveCamera&) = default;

    status curStatus = status::None;
    engine::vec3 m_startPos{0.0f};
    engine::vec3 m_midPos{0.0f};
    engine::vec3 m_targetPos{0.0f};
    float m_maxTrackerZ = 0.0f;
    engine::Ref<engine::GameObject> m_trans;
    engine::Ref<engine::GameObject> m_arrowHeadTrans;
    TrackMethod m_trackMethod = TrackMethod::Invalid;
    engine::Ref<engine::Camera> m_camera;
    float m_startAddHeight = 2.0f;
    float m_startSide_MinRange = 4.0f;
    float m_startSideRange = 8.0f;
    float m_destAddHeight = -0.5f;
    float m_destSideRange = 2.0f;
    engine::vec3 m_lastLookAtPos{0.0f};
    engine::vec3 m_direction{0.0f, 0.0f, 1.0f};
    float m_targetLength = 0.0f;
    engine::vec3 m_windPos{0.0f};
    float m_moveTime = 0.0f;
    float m_fGroundMaxHeight = 0.0f;
    engine::RoutineHandle CorTrack;
    engine::vec3 original_world_Pos{0.0f};
    std::function<void()> OnCollisionTarget;
    std::function<void()> CameraTrackFinished;
    std::map<EnvMaterials, engine::Ref<DelayDisable>> Fx_Dic;

    void onCreate() override;

    // The camera component (the one on this object or below), or none.
    virtual engine::Camera* curCamera();
    // Starts following a loosed arrow; ignored unless idle.
    virtual void OnTrackEx(ShootData* data, engine::GameObject* arrowHeadTrans, ITargetLookup* targetMgr);
    // A direct glide from startPos to destPos; ignored unless idle.
    void OnTrackEx(engine::GameObject* arrowHeadTrans, float fVelocity, float max_height,
                   const engine::vec3& startPos, const engine::vec3& destPos, const engine::vec3& destPosWind,
                   float MaxDis);
    void OnCollision(IShotTarget* target, ArrowObject* arrow, ShootData* data,
                     ITargetLookup* targetMgr) override;
    void OnMiss() override {}
    // A still close-up of the track's target point; only after a Look framing,
    // so a shot gets one at most.
    virtual void CloseUpShot(const engine::vec3& offset, const ShootData* sd);
    // Idle again at the start position, the camera off; running routines go on.
    virtual void OnReset();

    void playMaterialSE(ArrowObject* arrowObj, EnvMaterials material, const engine::vec3& position);
    void OnHitTreasure(ITargetLookup* targetMgr, const ShootData* data);
    void attachToField(ArrowObject* arrowObj);

    // The framings a shot may get, in the order the pick draws from: FollowHalf
    // for a hit deeper than 35, Follow deeper than 55 (never for fruit), Look always.
    static std::vector<TrackMethod> trackCandidates(const ShootData& data, const engine::vec3& targetPos);
    // The sound of an impact on a material; None for none.
    static SoundEnum impactSound(EnvMaterials material);
    // min(1, elapsed / moveTime); 1 when moveTime <= 0.
    static float rateOf(float elapsed, float moveTime);

    void serialize(engine::FieldArchive& ar) override;

private:
    engine::quat q() const;
    // Places the camera at p when p.z <= limit, else creeps towards p.
    void placeOrCreep(const engine::vec3& p, float limit);
    void lookAtHead();
    void startTrack(engine::Routine routine);
    void loadEffects();

    engine::Routine FollowHalf();
    engine::Routine Follow();
    engine::Routine Look();
    engine::Routine Glide(float MaxDis);
    engine::Routine CollisionMove(ShootData* data, engine::Ref<ArrowObject> arrow, float limit,
                                  ITargetLookup* targetMgr);
    engine::Routine MissMove(ShootData* data, engine::Ref<ArrowObject> arrow, EnvMaterials material,
                             HitObjectType type, float limit, ITargetLookup* targetMgr);
};
