/*
 * Answers input questions by reading the engine's state anew on each call, keeping none of its
 * own. The phase queries scan the touch list, the single-touch queries take its first entry, and
 * the 01 variants go through perScreen to turn pixels into screen fractions. Without a touch,
 * touch positions fall back to the origin and TouchDeltaTime to the frame's delta.
 */
#include "src/shooting/InputHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace Tarvo::Util {
namespace {

bool anyPhase(engine::TouchPhase phase) {
    const auto& touches = engine::Input::touches();
    return std::any_of(touches.begin(), touches.end(),
                       [phase](const engine::Touch& t) { return t.phase == phase; });
}

// Pixels divided by the screen size; 0 in an axis of size 0.
glm::vec3 perScreen(const glm::vec3& p) {
    // An x of 960 on a screen 1920 wide gives 0.5; z passes through unscaled.
    const float w = static_cast<float>(engine::Input::screenWidth());
    const float h = static_cast<float>(engine::Input::screenHeight());
    return {w > 0.0f ? p.x / w : 0.0f, h > 0.0f ? p.y / h : 0.0f, p.z};
}

// Without a current world the delta is 0, which makes TouchDeltaRev 0 for a touch whose own delta
// is positive.
float frameDelta() {
    engine::World* world = engine::World::currentOrNull();
    return world ? world->time().deltaTime() : 0.0f;
}

} // namespace

bool InputHelper::IsPress() {
    return engine::Input::touchCount() > 0;
}

bool InputHelper::IsPressed() {
    return anyPhase(engine::TouchPhase::Began);
}

bool InputHelper::IsUped() {
    return anyPhase(engine::TouchPhase::Ended);
}

int32_t InputHelper::touchCount() {
    return engine::Input::touchCount();
}

glm::vec3 InputHelper::TouchPos() {
    if (!IsPress())
        return glm::vec3(0.0f);
    const glm::vec2 p = engine::Input::touches().front().position;
    return {p.x, p.y, 0.0f};
}

glm::vec3 InputHelper::TouchPos01() {
    return perScreen(TouchPos());
}

glm::vec3 InputHelper::MousePos() {
    return engine::Input::mousePosition();
}

glm::vec3 InputHelper::MousePos01() {
    return perScreen(MousePos());
}

std::vector<glm::vec3> InputHelper::TouchPosArray() {
    std::vector<glm::vec3> out;
    out.reserve(engine::Input::touches().size());
    for (const engine::Touch& t : engine::Input::touches())
        out.emplace_back(t.position.x, t.position.y, 0.0f);
    return out;
}

glm::vec3 InputHelper::tilt() {
    return engine::Input::acceleration();
}

float InputHelper::TouchDeltaTime() {
    return IsPress() ? engine::Input::touches().front().deltaTime : frameDelta();
}

float InputHelper::TouchDeltaRev() {
    if (!IsPress())
        return 1.0f;
    // A frame of 0.02 s over a touch delta of 0.01 s gives 2. A touch delta of 0 gives infinity or
    // NaN, which isfinite catches.
    const float rev = frameDelta() / engine::Input::touches().front().deltaTime;
    return std::isfinite(rev) ? rev : 1.0f;
}

} // namespace Tarvo::Util
