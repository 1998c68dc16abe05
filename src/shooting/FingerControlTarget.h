#pragma once
// A marker its object turns with one finger and scales with two: one finger
// turns it about the world's vertical by its horizontal movement and about
// the world's right axis by its vertical movement (speed degrees a pixel);
// two fingers pinch its scale by their change of distance (a unit per 100
// pixels), never below 0.05 on any axis.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

class FingerControlTarget : public engine::Behaviour {
public:
    static constexpr float kPixelsPerScale = 100.0f;
    static constexpr float kMinScale = 0.05f;

    float speed = 0.4f;
    glm::vec2 oldTouch1{0.0f};
    glm::vec2 oldTouch2{0.0f};
    glm::vec3 lastMouPos{0.0f};
    bool bTouch = false;

    void beginTouch();
    void endTouch() { bTouch = false; }

    void onUpdate() override;
    void serialize(engine::FieldArchive& ar) override;

private:
    void turn();
    void pinch();
};
