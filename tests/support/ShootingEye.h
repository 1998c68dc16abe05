#pragma once
// The player's eye for content pictures: the main camera on the shooting line,
// 1.6 m up, looking down the field (+z), pitched down by `pitch` degrees.

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"

namespace testsupport {

inline engine::Camera& shootingEye(float pitch, float farClip) {
    engine::GameObject& eye = engine::GameObject::create("Main Camera");
    eye.tag("MainCamera");
    eye.transform().position({0, 1.6f, 0});
    eye.transform().rotation(engine::quatFromEuler(pitch, 0.0f, 0.0f));
    auto& camera = eye.add<engine::Camera>();
    camera.fieldOfView(60);
    camera.farClipPlane(farClip);
    camera.clearFlags(engine::ClearFlags::Skybox);
    return camera;
}

} // namespace testsupport
