/*
 * Turns the camera one step about its target, aims it, then restores the distance. It does nothing
 * until onStart has cached the transform and a Target is set.
 */
#include "src/shooting/CameraOrbit.h"

#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void CameraOrbit::onStart() {
    trans = &transform();
}

void CameraOrbit::onAfterUpdate() {
    engine::GameObject* target = Target.get();
    if (!target || !trans)
        return;
    const engine::vec3 centre = target->transform().position();
    trans->rotateAround(centre, engine::vec3(0, 1, 0), RotationSpeed);
    trans->lookAt(centre);
    // Uses the forward direction that lookAt has just set, so it must come last; it also takes up
    // any movement of the target.
    trans->position(centre - trans->forward() * Distance);
}

void CameraOrbit::serialize(engine::FieldArchive& ar) {
    ar("Target", Target)("Distance", Distance)("RotationSpeed", RotationSpeed);
}
