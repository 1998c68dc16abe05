#pragma once
// The aim controller of the shooter's rig, as the shooter drives it: the
// touch's start, pull, free aim and end, the reset, and the wiring the
// shooter gives it once its equipment is in. The aim layer completes the aim
// itself (the finger turning the pivot, the assistant's detection); this
// base keeps what it is given and turns the pivot back on reset.

#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "src/data/AimConfigData.h"
#include "src/data/PlayerTypes.h"
#include "src/shooting/TouchStatus.h"

class PlayerInfo;
class ITargetLookup;

class AimController : public engine::Behaviour {
public:
    using AimMethods = Tarvo::Data::AimConfigData::AimMethods;

    // The aim style of the whole game; the shooting screen sets it per match.
    static inline AimMethods AimMethod = AimMethods::Original;

    // The arm's rotation range, in degrees.
    virtual void Init(float min_x_rot, float max_x_rot, float min_y_rot, float max_y_rot);
    virtual void BeginTouch() { touching = true; }
    virtual void OnPull() {}
    virtual void OnAim() {}
    virtual void EndTouch() { touching = false; }
    // The pivot back to its rest rotation.
    virtual void OnReset();

    // Set by the shooter: the assistant's detection callback (ratio, touch).
    std::function<void(float, glm::vec3)> OnDetect;
    // Set to the crosshair's head flash.
    std::function<void(bool)> OnHeadShot;
    // Set by the shooting screen: the recorder's move sampler.
    std::function<void(TouchStatus, glm::vec2, glm::vec2)> Sample;

    // The shooter's wiring, once all its pieces are in.
    engine::Ref<engine::GameObject> eye;
    engine::Ref<engine::GameObject> scope;
    std::function<Tarvo::Data::Hand()> curHandLike;
    PlayerInfo* curPlayer = nullptr;
    ITargetLookup* targetMgr = nullptr;

    float minXRot = 0, maxXRot = 0, minYRot = 0, maxYRot = 0;
    bool touching = false;
};
