#include "src/shooting/LocalMoveCamera.h"

#include "engine/render/Camera.h"

engine::Camera* LocalMoveCamera::curCamera() {
    return gameObject().findInChildren<engine::Camera>(true);
}
