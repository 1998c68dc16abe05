#pragma once
// The arrow-following camera as the shooter hands shots to it. The camera
// layer completes the following itself; this base knows its camera (the one
// on its own object or below) and does nothing with a shot.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Camera;
}
class ShootData;
class ITargetLookup;

class LocalMoveCamera : public engine::Behaviour {
public:
    // The camera that follows the arrow, or none.
    virtual engine::Camera* curCamera();
    // Back to rest before the next shot.
    virtual void OnReset() {}
    // Follows the shot: the arrow's head node and the match's targets.
    virtual void OnTrackEx(ShootData* data, engine::GameObject* head, ITargetLookup* tm) {
        (void)data;
        (void)head;
        (void)tm;
    }
};
