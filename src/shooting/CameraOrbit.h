#pragma once
// A camera that circles its target about the world up axis, a fixed number
// of degrees every frame, always looking at it from `Distance`.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

class CameraOrbit : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Target;
    float Distance = 10.0f;
    float RotationSpeed = 1.0f; // degrees per frame, not scaled by frame time

    void onStart() override;
    void onAfterUpdate() override;
    void serialize(engine::FieldArchive& ar) override;

private:
    engine::Transform* trans = nullptr;
};
