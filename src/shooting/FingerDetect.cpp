#include "src/shooting/FingerDetect.h"

#include "engine/render/Camera.h"

namespace {
constexpr float kCrossHairRadius = 0.1f;
}

AimPolygon::AimPolygon(float crosshair_radius, Tarvo::Data::Hand handLike)
    : radius_(crosshair_radius), hand_(handLike) {}

FingerDetect::FingerDetect(engine::Camera* c, Tarvo::Data::Hand handLike)
    : polygonDetect(kCrossHairRadius, handLike), eyeCamera(c), radius_(kCrossHairRadius) {}

FingerCover FingerDetect::detect(engine::GameObject*, glm::vec3, float) {
    return {};
}
