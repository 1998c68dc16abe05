#pragma once
// The shooter: the component that turns the player's touches into drawing,
// aiming and loosing arrows, with the rig it stands for (the eye camera, the
// arm, the bow, the crosshair and the nocked arrow).
//
// States: Idle -> Drawing (a touch starts the draw) -> Aiming (after the
// draw time) -> Loosing (the release looses the arrow) -> Idle (ready for
// the next shot). A release before the draw time, over a "Finish" or "Shop"
// element, or the cancel-aim button cancels. Input is taken only once all
// four pieces have loaded and the field's arrival is over (loadStatus 31).
//
// Set-up (ShooterSetup.cpp): the pieces load asynchronously, each reporting
// one loading bit; whatever their order of arrival, the same rig results.
// The shot (ShooterShot.cpp): two aim rays from the crosshair's aim node,
// without and with half the wind; the tracked shot tests its whole Bezier
// path over three frames before the arrow flies, the parabolic shot computes
// its launch angle and is tested during the flight.
//
// The hit tests cast one ray along a path segment into the shooter's reused
// buffer of 30 hits, order the hits by distance (stable), turn each
// "target"-tagged collider of a target of the current round into one result
// per target (its zone, score and linearly interpolated hit time), pass
// through penetrable targets and stop at the first other target. The path
// test (run over a tracked shot's path before the arrow flies) marks the
// ground and ignores other scenery; the real-time test (run for each frame
// of a projectile flight) stops at any scenery and records what the shot
// last touched.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "src/core/EquipPrefabLoader.h"
#include "src/data/AimConfigData.h"
#include "src/data/proto/ProConfigRows.h"
#include "src/data/proto/ProRecords.h"
#include "src/services/SoundEnum.h"
#include "src/shooting/CrosshairObject.h"
#include "src/shooting/DragProcessor.h"
#include "src/shooting/PlayerInfo.h"
#include "src/shooting/ShootData.h"
#include "src/shooting/TargetLookup.h"
#include "src/shooting/TouchStatus.h"

namespace engine {
class Animation;
class Camera;
} // namespace engine
namespace Tarvo::Data {
class PlayerProxy;
}
namespace Tarvo::Util {
class InputManager;
}
class AimController;
class ArrowEffectManager;
class ArrowManager;
class ArrowObject;
class Bow;
class DelayDisable;
class FieldManager;
class FingerDetect;
class ISoundFx;
class LocalMoveCamera;
class ShootTables;
class TreasureControl;

// The three operations on a set of loading bits.
class Shoot_ResCls {
public:
    // True when every bit of `totest` is set in `flags`.
    static constexpr bool check(int32_t flags, int32_t totest) { return (flags & totest) == totest; }
    static constexpr int32_t set(int32_t flags, int32_t totest) { return flags | totest; }
    static constexpr int32_t clear(int32_t flags, int32_t clear) { return flags & ~clear; }
};

class Shooter : public engine::Behaviour {
public:
    static constexpr int kHitSlots = 30;

    enum class Shoot_Status : int32_t { Idle = 0, Drawing = 1, Aiming = 2, Loosing = 3 };
    enum class Aiming_Status : int32_t { None = 0, Aim_Start = 1, Aim_ZoomIn = 2, Aim_End = 3 };
    enum class DrawAnim : int32_t { Normal = 0, Reversely = 1 };
    // Loading bits; loadStatus holds them or'ed.
    enum Shoot_Res_Status : int32_t {
        None = 0,
        Arm_Loaded = 1,
        Bow_Loaded = 2,
        Crosshair_Loaded = 4,
        Arrow_Loaded = 8,
        AttendAnim = 16,
        All_Done = 31,
    };
    using Bow_Anim = ::Bow_Anim;
    using MoveEndStatus = Tarvo::Util::MoveEndStatus;
    using TouchStatus = ::TouchStatus;
    using ProBtnEnum = Tarvo::Protobuf::ProBtnEnum;

    struct BOW_ANI_META {
        std::string n; // clip name
        float sp = 1;  // play speed
    };
    // The bow animation table, shared by every shooter.
    static std::map<Bow_Anim, BOW_ANI_META>& BOW_ANI();

    // What the two aim rays found.
    struct ShootResult_Raycast {
        bool hited = false;
        engine::vec3 result_nowind{0.0f};
        engine::vec3 result_wind{0.0f};
        std::optional<std::string> tag;
        int layer = 0;
    };

    Shooter() = default;
    Shooter(const Shooter&) = default;

    // --- lifecycle ---
    void onCreate() override;
    void onStart() override;
    void onDestroyed() override;
    void serialize(engine::FieldArchive& ar) override;

    // --- input callbacks (the drag layer, or the replay driver) ---
    void OnInput(engine::vec3 pos);
    void OnInputIng(engine::vec3 pos);
    MoveEndStatus OnInputEnd(engine::vec3 pos);

    // --- buttons and requests of the shooting screen ---
    void UICancelAiming();
    void PlayerOnReady();
    void OnReset();
    void CaptureMove(std::function<void(TouchStatus, glm::vec2, glm::vec2)> sampler);
    // The aim assistant, called by the aim controller while aiming.
    void OnAiming(float distanceRadio, engine::vec3 touchPoint);

    // --- scheduled by name ---
    void ZoomInCamera();
    void StartAiming();
    void stopSoundRandom();
    void Anim_OnIdle();

    // --- the state machine's parts ---
    void PlayBowAnimation(Bow_Anim anim, DrawAnim howto);
    bool touchOverUI() const;
    void PlayDrawBowAnim(engine::vec3 startPos);
    void Aiming(engine::vec3 pos);
    void BowPulled();
    MoveEndStatus CancelDrawBowAnim();
    void ZoomOutCamera();

    // --- tracked sound cues ---
    void playSoundFx(SoundEnum se, bool loop = false);
    void stopSoundFx(SoundEnum se);
    void playSoundRandom(SoundEnum se, bool loop = false);
    bool isTracked(SoundEnum se) const { return trackDic.count(se) != 0; }

    // --- set-up and loading ---
    void adjustCamera(const std::optional<std::string>& field_name,
                      const Tarvo::Protobuf::ProFieldDataCfg& field_cfg);
    void SetPos(const std::optional<std::string>& field_name,
                const Tarvo::Protobuf::ProFieldDataCfg& field_cfg) {
        adjustCamera(field_name, field_cfg);
    }
    void SetPlayer(ShootTables* mMediator, std::shared_ptr<PlayerInfo> player, FieldManager* fm);
    void switchHand(Tarvo::Data::Hand curHand);
    void HandLike(Tarvo::Data::Hand hand);
    void loadArm(ShootTables* mMediator, PlayerInfo* player);
    void loadBow(ShootTables* mMediator, PlayerInfo* player);
    void loadCrosshair(ShootTables* mMediator, PlayerInfo* player);
    void loadArrow(ShootTables* mMediator, PlayerInfo* player);
    void ArmLoaded(engine::GameObject* obj);
    void BowLoaded(engine::GameObject* obj);
    void CrosshairLoaded(engine::GameObject* crosshair);
    void ArrowLoaded(ArrowObject* arrow);
    void Set_Load_Status(int32_t curStatus);
    void Clear_Load_Status(int32_t curStatus);
    void JumpFieldAttendAnim(int32_t curStatus);
    static void setSpecLayer(engine::GameObject* go, std::string_view layer_name);
    void prepareBowAnimSpeed();
    void reload(const Tarvo::Data::PlayerProxy& pPlayer);
    bool ClearAll();

    // --- the shot ---
    ShootResult_Raycast roughlyGetTarget(engine::vec3 dir);
    engine::Routine Shoot();
    void ParabolicShoot();
    static glm::vec2 formulaProjectile(float X, float Y, float V, float G);
    engine::Routine BowShootAnim(std::shared_ptr<ShootData> data);
    void playShootSound();
    void lookAtTarget(const std::shared_ptr<ShootData>& data);
    void SetFinalTarget();
    void restoreAnim(float t);
    bool getNewOrResetArrow(bool hitted, const std::optional<std::string>& missTag, HitObjectType objType);
    void getNewArrow();
    void resetPreArrow();

    // --- properties ---
    Shoot_Status Status() const { return _status; }
    void Status(Shoot_Status s);
    Aiming_Status aimStatus() const { return aimStatus_; }
    void aimStatus(Aiming_Status s) { aimStatus_ = s; }
    engine::vec3 LastDragging() const { return mlastTouch; }
    bool VisionOk() const { return Shoot_ResCls::check(loadStatus, All_Done); }
    float PullSpeed() const;
    float t_DrawBow() const;
    static Tarvo::Data::AimConfigData::AimMethods AimMethod();
    ArrowManager* arrowManager() const { return arrowMgr; }
    int32_t loadStatusBits() const { return loadStatus; }

    // Path test of one segment, from prev_pos (reached at `time`) to curr_pos
    // (delta_time later); true when the shot stops in it. hit_diff_pos is not used.
    bool CheckValidCollision(ShootData& sdata, const engine::vec3& curr_pos, const engine::vec3& prev_pos,
                             float time, float delta_time,
                             const engine::vec3& hit_diff_pos = engine::vec3(0.0f));
    // Real-time test of one segment; true when the shot stops in it, after
    // moving fireDestPos to the stopping point. hit_diff_pos is not used.
    bool CheckValidCollisionRealTime(ShootData& sdata, const engine::vec3& curr_pos,
                                     const engine::vec3& prev_pos, float time, float delta_time,
                                     const engine::vec3& hit_diff_pos = engine::vec3(0.0f));

    // The match's target manager, taken from its single instance the first
    // time it is needed and kept while it lives; none without one.
    ITargetLookup* targetMgr();

    // The match's player.
    std::shared_ptr<PlayerInfo> mCurPlayer;

    // --- scene objects (set in the scene) ---
    engine::Ref<engine::Camera> eyeCamera;
    engine::Ref<engine::Camera> subEyeCamera;
    engine::Ref<Tarvo::Util::InputManager> input;
    engine::Ref<AimController> aimCtrl;
    engine::Ref<DelayDisable> FxShootReady;
    engine::Ref<LocalMoveCamera> camTrack;
    engine::Ref<engine::GameObject> transBowRoot;
    engine::Ref<engine::GameObject> m_crosshairCameraPos;
    engine::Ref<engine::GameObject> m_crosshairBowPos;

    // --- tuning ---
    float t_DrawBowZoomIn = 0.3f;
    float bezierMaxY = 4.0f;
    float bezierMinY = 0.0f;
    float bezierMaxZ = 150.0f;
    float bezierMinZ = 50.0f;
    // Length of the aim rays; the shooting screen sets it per level.
    float Max_Target_Distance = 100.0f;

    // --- callbacks of the shooting screen (each optional) ---
    std::function<void(float)> OnAssistant;
    std::function<void(engine::GameObject*)> OnAssistantPos;
    std::function<void(bool)> OnAimCancel;
    std::function<void(engine::vec3)> OnTouchStart;
    std::function<void()> OnShop;
    std::function<bool()> OnShootEnd;
    std::function<void(TouchStatus, bool, engine::vec3)> Capture;
    std::function<void(ProBtnEnum)> CaptureBtn;

    // --- switches of the default aim row ---
    bool IsFastPace = false;
    bool IsTrack = true;
    bool IsResumeWhenHit = false;
    bool matchend = false;
    std::vector<std::string> uiTags{"Finish", "Shop"};

    float original_Fov = 60.0f;
    engine::RoutineHandle CorCameraZoom;
    ISoundFx* soundMgr = nullptr;
    std::map<SoundEnum, int32_t> trackDic;
    engine::vec3 mlastTouch{0.0f};

    // --- the rig ---
    engine::Ref<engine::GameObject> m_transCrosshairPos;
    engine::Ref<engine::GameObject> m_transBowPos;
    engine::Ref<engine::GameObject> m_transArrowPos;
    engine::Ref<engine::GameObject> m_transScopePos;
    engine::Ref<engine::GameObject> Go_Arm;
    engine::Ref<engine::GameObject> Go_Bow;
    engine::Ref<engine::GameObject> Go_Crosshair;
    engine::Ref<engine::GameObject> Go_Arrow;
    engine::Ref<Bow> bowCtrl;
    engine::Ref<CrosshairObject> crosshairCtrl;
    engine::Ref<engine::Animation> m_animArm;
    engine::Ref<engine::Animation> m_animBow;
    ArrowManager* arrowMgr = nullptr;
    std::shared_ptr<Tarvo::Protobuf::ProArmCfg> armCfg;
    std::shared_ptr<Tarvo::Protobuf::ProBowCfg> bowCfg;
    std::shared_ptr<Tarvo::Protobuf::ProCrosshairCfg> crossCfg;
    std::shared_ptr<Tarvo::Loader::EquipPrefabLoader> mEquipLoader;
    std::shared_ptr<ArrowEffectManager> arrowFxMgr;
    std::shared_ptr<FingerDetect> fDetector;
    ShootTables* mShootMediator = nullptr;
    FieldManager* mFm = nullptr;
    TreasureControl* treasureMgr = nullptr;

    float mDefaultDrawSpeed = 1.0f;
    float mDefaultDrawTime = 0.0f;
    float mDefaultShootTime = 0.0f;

    // The ray hits of the hit tests, reused by every test.
    std::array<engine::physics::RaycastHit, kHitSlots> preAlloc{};

protected:
    void bindMethods() override;

private:
    // Asks the piece of `kind` through the equipment loader, under `root`.
    void loadPiece(Tarvo::EquipType kind, const std::string& asset, int32_t id, engine::GameObject* root,
                   void (Shooter::*loaded)(engine::GameObject*));
    // The node a row names inside a piece; the piece itself, with an error, when it has none.
    engine::GameObject* nodeOf(engine::GameObject* piece, const std::optional<std::string>& node,
                               std::string_view row, int32_t id);
    // Puts a loaded piece under its anchor with the rig's placement.
    void mountCrosshair();
    void mountArrow();
    // The piece's own kept slot, emptied and the piece destroyed, for a reload.
    void dropPiece(Tarvo::EquipType kind);
    void stopZoom();
    // Eases the camera's field of view from where it is to `target` (`other`
    // being the far end of the zoom) over `time`, running `alongside` with the
    // eased ratio at every step and `done` at the end; ends at once without a camera.
    engine::Routine ZoomRoutine(engine::Ref<engine::Camera> cam, float target, float other, float time,
                                std::function<void(float)> alongside, std::function<void()> done);
    engine::Routine RestoreAnimRoutine(float t);
    void pauseRound();
    void resumeRound();
    void startShootAnim(const std::shared_ptr<ShootData>& data);
    // The shot's speed factor, plus the fast pace's 200.
    void setSpeedFactor(float factor);
    float safeArrowSpeed() const;
    ArrowObject* heldArrow() const;
    float rayLength() const;

    Shoot_Status _status = Shoot_Status::Idle;
    Aiming_Status aimStatus_ = Aiming_Status::None;
    int32_t loadStatus = None;
    bool subscribed_ = false;

    // What one slot meant for the shot (Scenery: no target of the round owns it).
    enum class TargetHit { Duplicate, PassedThrough, Stopped, Scenery };
    struct Segment {
        engine::vec3 from{0.0f};
        engine::vec3 dir{0.0f};
        float len = 0.0f;
        float time = 0.0f;
        float duration = 0.0f;
    };

    static Segment segmentOf(const engine::vec3& curr_pos, const engine::vec3& prev_pos, float time,
                             float delta_time);
    // Clears the buffer, casts the segment and orders the slots; the number of hits.
    int castSegment(const Segment& seg);
    // Walks the ordered slots of the segment; `rule(hit, met)` says whether
    // the shot stops at a slot. Ends with the fruit test.
    template <class SlotRule> bool walkSegment(ShootData& sdata, const Segment& seg, SlotRule rule);
    TargetHit takeTarget(ShootData& sdata, IShotTarget& to, const engine::physics::RaycastHit& hit,
                         const Segment& seg) const;
    // The target of the current round that owns the slot's "target"-tagged
    // collider, or none (a warning names a tagged collider without a target).
    IShotTarget* targetOf(const engine::physics::RaycastHit& hit);
    int32_t currentRound() const;

    ITargetLookup* _targetMgr = nullptr;
    std::weak_ptr<const void> targetMgrLife_;
};
