#include "src/shooting/AimController.h"

#include "engine/scene/Transform.h"

void AimController::Init(float min_x_rot, float max_x_rot, float min_y_rot, float max_y_rot) {
    minXRot = min_x_rot;
    maxXRot = max_x_rot;
    minYRot = min_y_rot;
    maxYRot = max_y_rot;
}

void AimController::OnReset() {
    transform().localEulerAngles(glm::vec3(0.0f));
}
