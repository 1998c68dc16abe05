/*
 * Projects the finger to the crosshair's depth and judges whether it covers the crosshair. Both
 * detect overloads start with touchOnPlane and return the default result, Far at distance 0, when
 * it fails. The type of the last argument picks the method: an int32_t phase sorts the distance
 * into rings, a float ratio asks the polygons.
 */
#include "src/shooting/FingerDetect.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/shooting/MagicNum.h"
#include "src/shooting/Shooter.h"

// The phase arrives as a plain integer, so this stops the build if the two values drift apart.
static_assert(FingerDetect::DrawingPhase == static_cast<int32_t>(Shooter::Shoot_Status::Drawing));

// The polygons get their size once, here; a later CrosshairRadius(r) changes radius_ alone, which
// the rings and expectAngle use.
FingerDetect::FingerDetect(engine::Camera* c, Tarvo::Data::Hand handLike)
    : polygonDetect(MagicNum::CrossHair_Radius, handLike), eyeCamera(c), radius_(MagicNum::CrossHair_Radius) {
}

// On false P and W are left unset, so callers must return before reading them.
bool FingerDetect::touchOnPlane(engine::GameObject* trans_Crosshair, const glm::vec3& screenTouchPos,
                                glm::vec3& P, glm::vec3& W) {
    engine::Camera* camera = eyeCamera.get();
    if (!camera || !trans_Crosshair) {
        // One flag serves both causes: once a missing camera is logged, a missing crosshair no
        // longer is.
        if (!loggedMissing_)
            engine::log::error(camera ? "FingerDetect: no crosshair; the finger counts as far"
                                      : "FingerDetect: no eye camera; the finger counts as far");
        loggedMissing_ = true;
        return false;
    }
    P = trans_Crosshair->transform().position();
    W = camera->screenToWorldPoint(glm::vec3(screenTouchPos.x, screenTouchPos.y, P.z));
    return true;
}

FingerCover FingerDetect::detect(engine::GameObject* trans_Crosshair, glm::vec3 screenTouchPos,
                                 int32_t phase) {
    glm::vec3 P, W;
    FingerCover result;
    if (!touchOnPlane(trans_Crosshair, screenTouchPos, P, W))
        return result;
    const float d = engine::length(W - P);
    const float r = radius_;
    const float f = phase == DrawingPhase ? DrawFactor : AimFactor;
    result.distance = d;
    // Tested from the smallest ring outwards. With r = 1 while drawing (f = 1.5) the limits are
    // 1.5, 3 and 5.25, so a distance of 2 is PartlyCover.
    if (d < f * r) {
        result.cover = CoverCrosshair::FullyCover;
        result.expect_rotate = expectAngle(W, P, f);
    } else if (d < f * PartlyConverFactor * r) {
        result.cover = CoverCrosshair::PartlyCover;
        result.expect_rotate = expectAngle(W, P, f);
    } else if (d < f * NearFactor * r) {
        result.cover = CoverCrosshair::Near;
    }
    return result;
}

FingerCover FingerDetect::detect(engine::GameObject* trans_Crosshair, glm::vec3 screenTouchPos,
                                 float aimRadio) {
    glm::vec3 P, W;
    FingerCover result;
    if (!touchOnPlane(trans_Crosshair, screenTouchPos, P, W))
        return result;
    const glm::vec3 v = W - P;
    const PolygonStatus status = polygonDetect.inPolygon(glm::vec2(v.x, v.y));
    const bool inside = status == PolygonStatus::Enter_Small || status == PolygonStatus::Enter_Big;
    // The ratio is in target radii, so NearFactor here limits how far the aim is from a target,
    // not how far the finger is from the crosshair.
    result.cover = inside && aimRadio < NearFactor ? CoverCrosshair::FullyCover : CoverCrosshair::Far;
    result.distance = engine::length(v);
    return result;
}

glm::vec2 FingerDetect::expectAngle(const glm::vec3& worldTouPos, const glm::vec3& centerPos,
                                    float factor) const {
    // A finger factor × radius above the centre gives -3 - 6 = -9 degrees, and one as far below
    // gives 3 - 6 = -3.
    return {-Rotate * (worldTouPos - centerPos).y / (2.0f * factor * radius_) - Rotate, 0.0f};
}
