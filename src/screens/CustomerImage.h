#pragma once
// An image whose clickable area is a polygon: a point inside its rectangle
// but outside the polygon of its 2D collider is no hit. Without a collider
// it hits on its rectangle.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace engine {
class Camera;
}

// A 2D polygon on an object: `points` are offsets in the object's own plane.
class PolygonCollider2D : public engine::Component {
public:
    std::vector<glm::vec2> points;

    // Whether the world point (its x and y) lies inside the polygon.
    bool OverlapPoint(glm::vec2 worldPoint) const;
    void serialize(engine::FieldArchive& ar) override;
};

class CustomerImage : public engine::ui::Image {
public:
    engine::Ref<PolygonCollider2D> polyCollider;

    void onCreate() override;
    // The hit test for a screen point: through the event camera into the
    // world when there is one, else the screen point as it is.
    bool IsRaycastLocationValid(glm::vec2 screenPoint, const engine::Camera* eventCamera) const;
    bool hitLocal(glm::vec2 localPoint) const override;
};
