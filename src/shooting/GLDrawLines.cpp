/*
 * Gathers screen points into two parallel lists, world points for drawing and the raw input, and
 * draws the world list after each render. addPoint appends to both and delayClean empties both, so
 * equal indices mean the same point.
 */
#include "src/shooting/GLDrawLines.h"

#include "engine/render/Camera.h"
#include "engine/render/ImmediateLines.h"
#include "engine/render/Material.h"

void GLDrawLines::onCreate() {
    lineMat = std::make_shared<engine::Material>("Lines/Colored_Blended");
    points.clear();
    gizmosPoints.clear();
}

void GLDrawLines::bindMethods() {
    bindMethod("delayClean", [this] { delayClean(); });
}

void GLDrawLines::addPoint(const engine::vec3& newPos) {
    if (glm::length(newPos) <= kMinLength)
        return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera)
        return;
    points.push_back(camera->screenToWorldPoint(engine::vec3(newPos.x, newPos.y, camera->nearClipPlane())));
    gizmosPoints.push_back(newPos);
}

void GLDrawLines::clearPoint() {
    // The call is made by name, so the string must match the one registered in bindMethods. Points
    // added during the wait are erased too.
    callLater("delayClean", kCleanDelay);
}

void GLDrawLines::delayClean() {
    points.clear();
    gizmosPoints.clear();
}

void GLDrawLines::onAfterRender() {
    DrawConnectingLines(points);
}

void GLDrawLines::DrawConnectingLines(const std::vector<engine::vec3>& lPoints) {
    if (lPoints.size() < 2)
        return;
    // Three points give two separate segments, 0-1 and 1-2.
    for (std::size_t k = 0; k + 1 < lPoints.size(); ++k) {
        engine::ImmediateLines::setPass(lineMat);
        engine::ImmediateLines::begin();
        engine::ImmediateLines::color(engine::colors::red);
        engine::ImmediateLines::vertex(lPoints[k]);
        engine::ImmediateLines::vertex(lPoints[k + 1]);
        engine::ImmediateLines::end();
    }
}
