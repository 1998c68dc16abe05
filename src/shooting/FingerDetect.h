#pragma once
// The finger on the crosshair, as the shooter's aim assistant asks about it:
// how far the finger lies from the crosshair and whether it covers it. The
// aim-curves layer completes the detection; this base reports a far finger.

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "src/data/PlayerTypes.h"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

enum class CoverCrosshair : int32_t { FullyCover = 0, PartlyCover = 1, Near = 2, Far = 3 };

struct FingerCover {
    CoverCrosshair cover = CoverCrosshair::Far;
    float distance = 0.0f;
    glm::vec2 expect_rotate{0.0f};
};

class AimPolygon {
public:
    enum class PolygonStatus : int32_t { None = 0, Enter_Small = 1, Enter_Big = 2 };

    AimPolygon(float crosshair_radius, Tarvo::Data::Hand handLike);
    virtual ~AimPolygon() = default;

    virtual void OnHandLikeChanged(Tarvo::Data::Hand handLike) { hand_ = handLike; }
    virtual void Reset() { status = PolygonStatus::None; }

    Tarvo::Data::Hand hand() const { return hand_; }
    PolygonStatus status = PolygonStatus::None;

protected:
    float radius_;
    Tarvo::Data::Hand hand_;
};

class FingerDetect {
public:
    FingerDetect(engine::Camera* c, Tarvo::Data::Hand handLike);
    virtual ~FingerDetect() = default;

    // Where the finger at screen position `screenTouchPos` lies against the
    // crosshair node, given the aim's ratio to the nearest target.
    virtual FingerCover detect(engine::GameObject* trans_Crosshair, glm::vec3 screenTouchPos, float aimRadio);

    float CrosshairRadius() const { return radius_; }
    void CrosshairRadius(float r) { radius_ = r; }

    AimPolygon polygonDetect;

protected:
    engine::Ref<engine::Camera> eyeCamera;
    float radius_;
};
