#pragma once
// The aim controller of the shooter's rig: while a finger is down it turns the
// aim pivot (arm, bow and crosshair, seen through the eye camera) by the
// finger's movement in the game's aim style; what the aim pushes past the
// arm's range turns the shooter's body, itself held within the field's clamp.
// Alongside it feeds the aim assistant with the aim line's distance to the
// nearest target (every other frame), tells the crosshair when the aim comes
// onto or leaves a head (the frames between), and hands the recorder one aim
// sample per physics step. Angles are Euler angles in degrees; x is the pitch
// (positive looks down), y the yaw.
//
// The shooter calls, for one shot: BeginTouch and OnPull when the draw
// starts, OnAim when the bow is fully drawn, EndTouch when the arrow is
// loosed or the draw or aim is cancelled, OnReset when the next arrow is
// readied. Its set-up gives eye, scope, curPlayer, targetMgr, curHandLike
// and the arm's range (Init).
//
// The three styles (the class-wide AimMethod):
//   Original — the finger accelerates the aim, whose speed dies away over
//              Resistance_Time, within Max_Acceleration and Max_Velocity;
//   New      — the finger's displacement sets the speed the aim keeps;
//   Quendor  — the aim follows the finger directly, clamped and smoothed,
//              turning the 3D camera and the pivot (no body, no hand).
// Movements are scaled to a 1080-pixel-wide screen.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/CurveAsset.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "src/data/AimConfigData.h"
#include "src/data/PlayerTypes.h"
#include "src/shooting/TouchStatus.h"

class PlayerInfo;
class ITargetLookup;
class IShotTarget;

class AimController : public engine::Behaviour {
public:
    using AimMethods = Tarvo::Data::AimConfigData::AimMethods;

    enum class State : int32_t { BEGIN_TOUCH = 0, END_TOUCH = 1 };
    enum class AimState : int32_t { On_Head = 0, No_Head = 1 };
    enum class AimParamState : int32_t { BEGIN_AIM = 0, FREE_AIM = 1 };

    // The last nearest-target projection: the aim line's distance to the
    // nearest target's centre, on the plane through that centre facing +z.
    struct TargetPlan_Projection {
        float min_distance = std::numeric_limits<float>::max();
        IShotTarget* nearTarObj = nullptr;
        // The nearest target's radius when it was found.
        float nearRadius = 0.0f;
    };

    // The aim style of the whole game; the shooting screen sets it per match.
    static inline AimMethods AimMethod = AimMethods::Original;
    static constexpr float Approximate = 0.0005f;
    // The reference screen width of the movement gains.
    static constexpr float kReferenceWidth = 1080.0f;

    // --- the shooter's calls ---
    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;
    void serialize(engine::FieldArchive& ar) override;

    // Copies the default aim row into the config fields; without one the
    // start values and the clamp defaults stay (one error line).
    void loadAnimParam();
    // The arm's range relative to the body.
    virtual void Init(float min_x_rot, float max_x_rot, float min_y_rot, float max_y_rot);
    virtual void BeginTouch();
    virtual void OnPull();
    virtual void OnAim();
    virtual void EndTouch();
    virtual void OnReset();
    // Tweens the pivot's pitch to angel.x over dur seconds; the aim's target
    // becomes (angel.x, angel.y, the pivot's roll).
    void OnFingerCover(const glm::vec2& angel, float dur);

    // --- the aim's queries ---
    // True when the aim line from the eye through the scope hits a head
    // (a collider tagged "target" on the layer "Head") of the current round.
    bool hitTargetHead() const;
    // The nearest target to the aim line, recomputed when `cal` is set and
    // a target manager is there; the earlier values when no target gives one.
    const TargetPlan_Projection& findMiniProjection(bool cal);
    // Turns the excess of the aim over the arm's range into the body's turn.
    void CheckRotRange(Tarvo::Data::Hand handLike);
    // The turn, as Euler angles (x, y wrapped, z = 0), that would put the aim
    // line through the centre of `proj`'s nearest target; zero without one.
    glm::vec3 autoAiming(const TargetPlan_Projection& proj) const;
    static bool isApproximateZero(float arg) { return -Approximate < arg && arg < Approximate; }
    void recordSample();
    // A watched match's aim, one recorded sample a call during a touch: v1
    // becomes the pivot's pitch and yaw; in Original and New the body takes
    // v2 (its roll kept) and the pivot the aim at once, in Quendor the aim is
    // wrapped, clamped and smoothed as a finger's would be. The detection
    // feed (with the finger at `touch`, in pixels) and the head test take
    // turns as in a touch update. In a watched match real fingers are ignored.
    void ApplyRecordedAim(const glm::vec2& v1, const glm::vec2& v2, const glm::vec3& touch);
    // Takes 360 off an angle above 180.
    static float wrap(float angle) { return angle > 180.0f ? angle - 360.0f : angle; }

    // --- callbacks (each may be unset) ---
    // The assistant's detection: ratio of the aim line's distance to the
    // nearest target over its radius, and the touch position.
    std::function<void(float, glm::vec3)> OnDetect;
    // The crosshair's head flash: true on a head, false off it.
    std::function<void(bool)> OnHeadShot;
    // The recorder's move sample: phase, aim pitch and yaw, body pitch and yaw.
    std::function<void(TouchStatus, glm::vec2, glm::vec2)> Sample;

    // --- scene references ---
    engine::Ref<engine::GameObject> m_aimTrans;    // the aim pivot
    engine::Ref<engine::GameObject> m_parentTrans; // the shooter's body
    engine::Ref<engine::GameObject> m_3dCamera;    // turned by Quendor and carried by the body
    std::shared_ptr<engine::CurveAsset> curve;     // seconds since the pull -> begin-draw gain

    // --- the shooter's wiring ---
    engine::Ref<engine::GameObject> eye;   // the eye camera's object
    engine::Ref<engine::GameObject> scope; // the crosshair's aim node
    std::function<Tarvo::Data::Hand()> curHandLike;
    PlayerInfo* curPlayer = nullptr;
    ITargetLookup* targetMgr = nullptr;

    // --- the aim's state ---
    glm::vec3 velocity{0.0f};
    glm::vec3 axisRevVelocity{1.0f};
    State m_state = State::END_TOUCH;
    AimState Hit_Satus = AimState::No_Head;
    AimParamState maParam = AimParamState::FREE_AIM;
    float bein_aim_time = 0.0f;
    glm::vec3 lastRotation{0.0f};
    glm::vec3 mCameraRotation{0.0f};
    glm::vec3 mArmRotation{0.0f};
    float mSmoothTime = 0.3f;
    glm::vec3 forRecord{0.0f};
    bool recordReady = false;
    bool bSwitch = false;

    // --- config (the default aim row) ---
    float xRotValue = 0.0f;
    float yRotValue = 0.0f;
    float m_touchTimeMul = 0.8f;
    float Resistance_Time = 0.0f;
    float Max_Acceleration = 0.0f;
    float Max_Velocity = 0.0f;
    glm::vec2 m_ClampAngleX{-10.0f, 10.0f};
    glm::vec2 m_ClampAngleY{-20.0f, 20.0f};
    float BeginDrawMoveFactor_X = 0.0f;
    float BeginDrawMoveFactor_Y = 0.0f;
    bool OnHeadTip = false;

    // --- the arm's range (Init) ---
    float m_min_x_rot_value = 0.0f;
    float m_max_x_rot_value = 0.0f;
    float m_min_y_rot_value = 0.0f;
    float m_max_y_rot_value = 0.0f;

    // --- held, not used by the aim ---
    float m_fFatigueCheckTime = 1.0f;
    float m_fFatigueRevMin = 0.7f;
    float m_fFatigueRevMax = 1.2f;
    int16_t Touch_Simu_Mode = 0;
    float Qnd_Factor = 0.0f;
    glm::vec3 touchStartPoz{0.0f};
    bool isTouchDragStart = false;

private:
    // The common start of the three touch updates; false when the update
    // stops (no finger down). Sets the finger's movement in pixels.
    bool beginTouchUpdate(bool skipProj, glm::vec2& d);
    // The detection feed on the frames of skipProj, else the head test when asked for.
    void detectOrHeadTest(bool skipProj, const glm::vec3& touch);
    // The body's local angles, with the 3D camera carried along.
    void turnBody(const glm::vec3& localEuler);
    // Quendor: lastRotation wrapped and clamped, the camera and pivot smoothed towards it.
    void followQnd();
    void UpdateTouch(bool skipProj);
    void UpdateTouch_New(bool skipProj);
    void UpdateTouch_Qnd(bool skipProj);
    // Turns the aim by `velocity` for the hand, checks the range, moves the pivot.
    void applyVelocity(Tarvo::Data::Hand hand);
    void headTest();
    void beginDrawFactor();
    float curveAt(float t);
    Tarvo::Data::Hand hand() const;
    // The projection distance of one target, or none (skipped, or no intersection).
    std::optional<float> projectionDistance(IShotTarget& target, const glm::vec3& eyePos,
                                            const glm::vec3& axis) const;
    std::vector<IShotTarget*> roundTargets() const;
    void reportMissingReferences();

    std::optional<TargetPlan_Projection> _projRound;
    bool loggedNoCurve_ = false;
};
