/*
 * Limits an image's hit area to a polygon. onCreate looks up the collider on the same object, and
 * both hit tests convert their point to world space and ask OverlapPoint. Without a collider they
 * fall back to the ordinary Graphic test.
 */
#include "src/screens/CustomerImage.h"

#include "engine/render/Camera.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Geometry.h"

bool PolygonCollider2D::OverlapPoint(glm::vec2 worldPoint) const {
    // The points are in the collider's local space, so the test follows its position, rotation and
    // scale.
    const glm::vec3 local = transform().worldToLocal({worldPoint, 0.0f});
    return engine::ui::pointInPolygon({local.x, local.y}, points);
}

void PolygonCollider2D::serialize(engine::FieldArchive& ar) {
    ar("points", points);
}

void CustomerImage::onCreate() {
    engine::ui::Image::onCreate();
    polyCollider.reset(gameObject().get<PolygonCollider2D>());
}

bool CustomerImage::IsRaycastLocationValid(glm::vec2 screenPoint, const engine::Camera* eventCamera) const {
    // Without a camera the screen point itself is taken as the world point.
    const glm::vec3 world = eventCamera ? eventCamera->screenToWorldPoint({screenPoint, 0.0f})
                                        : glm::vec3(screenPoint, 0.0f);
    if (polyCollider)
        return polyCollider->OverlapPoint({world.x, world.y});
    const glm::vec3 local = transform().worldToLocal(world);
    return engine::ui::Graphic::hitLocal({local.x, local.y});
}

bool CustomerImage::hitLocal(glm::vec2 localPoint) const {
    if (!polyCollider)
        return engine::ui::Graphic::hitLocal(localPoint);
    const glm::vec3 world = transform().localToWorld({localPoint, 0.0f});
    return polyCollider->OverlapPoint({world.x, world.y});
}
