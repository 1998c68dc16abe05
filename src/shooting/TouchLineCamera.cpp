/*
 * Turns screen points into the vertices of a line object that is rebuilt for each track. A clear
 * only raises a flag after its delay, so points arriving before then still extend the old line,
 * and the next point after it builds the new one. The line and the camera are held as references
 * that may turn empty, which is tested before use.
 */
#include "src/shooting/TouchLineCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace {

// The layer the finger track lives on, or -1 when the content names none.
int touchLineLayer() {
    return engine::World::current().layers().toLayer("TouchLine");
}

} // namespace

void TouchLineCamera::onCreate() {
    engine::Camera& camera = gameObject().add<engine::Camera>();
    camera.clearFlags(engine::ClearFlags::Depth);
    camera.depth(1.0f);
    // Only the track: the game's cameras already drew the field.
    const int layer = touchLineLayer();
    // A layer of -1 cannot be shifted into a mask, so the camera then keeps its default mask.
    if (layer >= 0)
        camera.cullingMask(1u << layer);
    lineCamera.reset(&camera);
}

void TouchLineCamera::onStart() {
    transform().position(engine::vec3(0, -10, 0));
    transform().eulerAngles(engine::vec3(90, 0, 0));
}

void TouchLineCamera::onDestroyed() {
    // The line sits on an object of its own, so it has to be destroyed explicitly with this
    // component.
    if (engine::LineRenderer* old = line.get())
        engine::GameObject::destroy(&old->gameObject());
}

void TouchLineCamera::bindMethods() {
    // ClearLine schedules the call by this name, so both strings must match.
    bindMethod("laterClearLine", [this] { laterClearLine(); });
}

void TouchLineCamera::addPoint(const engine::vec3& newPos) {
    if (NeedNewLine) {
        addNewLine();
        NeedNewLine = false;
    }
    // Tested after the new line is made, so an origin point still replaces the old track.
    if (newPos == engine::vec3(0.0f))
        return;
    engine::Camera* camera = lineCamera.get();
    engine::LineRenderer* current = line.get();
    if (!camera || !current)
        return;
    // The count grows before the vertex is written: the first point makes it 1 and fills index 0.
    ++i;
    current->positionCount(i);
    current->setPosition(i - 1, camera->screenToWorldPoint(engine::vec3(newPos.x, newPos.y, kPointDepth)));
}

void TouchLineCamera::addNewLine() {
    if (engine::LineRenderer* old = line.get())
        engine::GameObject::destroyImmediate(&old->gameObject());
    engine::GameObject& object = engine::GameObject::create("TouchLine");
    const int layer = touchLineLayer();
    if (layer >= 0)
        object.layer(layer);
    engine::LineRenderer& renderer = object.add<engine::LineRenderer>();
    renderer.startColor(engine::colors::blue);
    renderer.endColor(engine::colors::red);
    renderer.startWidth(0.1f);
    renderer.endWidth(0.05f);
    renderer.positionCount(0);
    line.reset(&renderer);
    i = 0;
}

void TouchLineCamera::ClearLine() {
    callLater("laterClearLine", kClearDelay);
}

void TouchLineCamera::laterClearLine() {
    NeedNewLine = true;
}
