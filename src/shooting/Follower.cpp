/*
 * The starting local offset is added to the parent's world position unrotated and unscaled;
 * without a parent the base is the origin.
 */
#include "src/shooting/Follower.h"

#include "engine/scene/Transform.h"

void Follower::onStart() {
    original_Rot = transform().rotation();
    posOffset = transform().localPosition();
}

void Follower::onAfterUpdate() {
    engine::Transform* parent = transform().parent();
    const engine::vec3 base = parent ? parent->position() : engine::vec3(0.0f);
    transform().position(base + posOffset);
    transform().eulerAngles(engine::vec3(0.0f));
}
