#pragma once
// Where the finger lies against the crosshair, in world units on the
// crosshair's plane, and whether it covers it: the shooter's aim assistant
// shows its magnified view while the finger covers the crosshair.
//
// The touch is turned into a point on the crosshair's plane through the eye
// camera (the crosshair's world z taken as the depth). Two detections:
//   rings   — fully within 1 crosshair radius × f, partly within 2, near
//             within 3.5, far beyond; f = 1.5 while drawing, 1 otherwise;
//   polygon — the hand's nested polygons with hysteresis (AimPolygon),
//             covering only while the aim line is under 3.5 target radii
//             from the nearest target.

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "src/data/PlayerTypes.h"
#include "src/shooting/AimPolygon.h"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

enum class CoverCrosshair : int32_t { FullyCover = 0, PartlyCover = 1, Near = 2, Far = 3 };

struct FingerCover {
    CoverCrosshair cover = CoverCrosshair::Far;
    // World units from the crosshair to the finger's point.
    float distance = 0.0f;
    // The pitch change, in degrees, that would bring the crosshair out from
    // under the finger; (0, 0) when none is proposed.
    glm::vec2 expect_rotate{0.0f};
};

class FingerDetect {
public:
    static constexpr float DrawFactor = 1.5f;
    static constexpr float AimFactor = 1.0f;
    static constexpr float PartlyConverFactor = 2.0f;
    static constexpr float NearFactor = 3.5f;
    static constexpr float Rotate = 6.0f;
    // The shooter's state value while the bow is drawn (its Drawing).
    static constexpr int32_t DrawingPhase = 1;

    FingerDetect(engine::Camera* c, Tarvo::Data::Hand handLike);
    virtual ~FingerDetect() = default;

    // The ring detection; `phase` is the shooter's state.
    virtual FingerCover detect(engine::GameObject* trans_Crosshair, glm::vec3 screenTouchPos, int32_t phase);
    // The polygon detection, given the aim line's distance to the nearest
    // target over that target's radius (the aim controller's ratio).
    virtual FingerCover detect(engine::GameObject* trans_Crosshair, glm::vec3 screenTouchPos, float aimRadio);

    // (-Rotate × (touch − centre).y / (2 × factor × radius) − Rotate, 0):
    // −6 degrees with the finger level with the centre, steeper higher up.
    glm::vec2 expectAngle(const glm::vec3& worldTouPos, const glm::vec3& centerPos, float factor) const;

    float CrosshairRadius() const { return radius_; }
    void CrosshairRadius(float r) { radius_ = r; }

    AimPolygon polygonDetect;

protected:
    // The crosshair's world position P and the touch's point W on its plane;
    // false (logged once) without an eye camera or a crosshair.
    bool touchOnPlane(engine::GameObject* trans_Crosshair, const glm::vec3& screenTouchPos, glm::vec3& P,
                      glm::vec3& W);

    engine::Ref<engine::Camera> eyeCamera;
    float radius_;
    bool loggedMissing_ = false;
};
