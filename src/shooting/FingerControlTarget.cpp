/*
 * Turns or scales the object by the current touches. Turning uses the touch's own movement, while
 * pinching compares with the positions saved in oldTouch1 and oldTouch2. Three or more fingers
 * change nothing.
 */
#include "src/shooting/FingerControlTarget.h"

#include "engine/input/Input.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/Transform.h"
#include "src/shooting/InputHelper.h"

using Tarvo::Util::InputHelper;

void FingerControlTarget::serialize(engine::FieldArchive& ar) {
    ar("speed", speed);
}

void FingerControlTarget::beginTouch() {
    bTouch = true;
    lastMouPos = InputHelper::TouchPos();
}

void FingerControlTarget::onUpdate() {
    const int32_t count = InputHelper::touchCount();
    if (count == 0) {
        bTouch = false;
        return;
    }
    if (count == 1)
        turn();
    if (count == 2)
        pinch();
}

void FingerControlTarget::turn() {
    if (!bTouch)
        beginTouch();
    const glm::vec2 d = engine::Input::touches().front().deltaPosition;
    // A drag of 10 pixels to the right at speed 0.4 gives -4 degrees. World space keeps both axes
    // fixed however the object is already turned.
    transform().rotate(glm::vec3(0.0f, -d.x, 0.0f) * speed, engine::Space::World);
    transform().rotate(glm::vec3(d.y, 0.0f, 0.0f) * speed, engine::Space::World);
}

void FingerControlTarget::pinch() {
    const engine::Touch& t1 = engine::Input::touch(0);
    const engine::Touch& t2 = engine::Input::touch(1);
    // A new second finger only sets the baseline; otherwise the change would be measured from an
    // older pinch and the scale would jump.
    if (t2.phase == engine::TouchPhase::Began) {
        oldTouch1 = t1.position;
        oldTouch2 = t2.position;
        return;
    }
    // Fingers that go from 200 to 250 pixels apart add 0.5 to each axis.
    const float change =
        (glm::length(t1.position - t2.position) - glm::length(oldTouch1 - oldTouch2)) / kPixelsPerScale;
    const glm::vec3 s = transform().localScale() + glm::vec3(change);
    // A change that takes one axis under the limit is dropped whole, not clamped.
    if (s.x >= kMinScale && s.y >= kMinScale && s.z >= kMinScale)
        transform().localScale(s);
    oldTouch1 = t1.position;
    oldTouch2 = t2.position;
}
