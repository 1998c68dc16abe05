/*
 * Keeps the enabled cameras in RenderRegistry's list and turns a camera's settings and transform
 * into what drawing and picking need. The values build on each other: the pixel rectangle gives
 * the aspect, the aspect completes the lens, and lens and pose give the matrices, the point
 * conversions and the view setup. None of these results is stored, so a changed setting, target or
 * screen size shows in the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/render/RenderRegistry.h"
#include "engine/render/Screen.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

// By the time the base destructor runs, virtual calls no longer reach this class's onDisabled, so
// the pointer is taken off the list here too. Otherwise main and allCameras could walk over a
// destroyed camera.
Camera::~Camera() {
    RenderRegistry::remove(RenderRegistry::cameras(), this);
}

void Camera::onEnabled() {
    RenderRegistry::add(RenderRegistry::cameras(), this);
}
void Camera::onDisabled() {
    RenderRegistry::remove(RenderRegistry::cameras(), this);
}

Camera* Camera::main() {
    for (Camera* c : RenderRegistry::cameras())
        if (c->gameObject().compareTag("MainCamera"))
            return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    // A copy, because sorting the registry's own list would change which camera main finds first.
    // The stable sort keeps cameras of equal depth in registry order.
    std::vector<Camera*> out = RenderRegistry::cameras();
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return out;
}

void Camera::setReplacementShader(std::shared_ptr<Shader> shader, std::string tag) {
    settings_.replacement = std::move(shader);
    settings_.replacementTag = std::move(tag);
}

void Camera::resetReplacementShader() {
    settings_.replacement.reset();
    settings_.replacementTag.clear();
}

PixelRect Camera::pixelRect() const {
    const float w = settings_.target ? float(settings_.target->width()) : float(Screen::width());
    const float h = settings_.target ? float(settings_.target->height()) : float(Screen::height());
    // Clamping alone still lets x + width pass 1, so the far edges are capped below. On an 800
    // pixel wide target, x 0.5 with width 1 runs from 400 to 800, a width of 400 rather than 800.
    const glm::vec4 r = glm::clamp(settings_.rect, glm::vec4(0.0f), glm::vec4(1.0f));
    const float x0 = r.x * w, y0 = r.y * h;
    const float x1 = std::min(r.x + r.z, 1.0f) * w, y1 = std::min(r.y + r.w, 1.0f) * h;
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

float Camera::aspect() const {
    if (settings_.aspect > 0.0f)
        return settings_.aspect;
    const PixelRect r = pixelRect();
    // A rectangle without height, such as that of a zero-sized screen, gives 1 instead of a
    // division by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Lens Camera::lens() const {
    Lens l;
    l.fieldOfView = settings_.fieldOfView;
    l.nearClip = settings_.nearClip;
    l.farClip = settings_.farClip;
    l.aspect = aspect();
    l.orthographic = settings_.orthographic;
    l.orthographicSize = settings_.orthographicSize;
    return l;
}

Pose Camera::pose() const {
    return Pose{transform().position(), transform().rotation()};
}

glm::mat4 Camera::projectionMatrix() const {
    return cameramath::projection(lens());
}
glm::mat4 Camera::worldToCameraMatrix() const {
    return cameramath::view(pose());
}

vec3 Camera::screenToWorldPoint(const vec3& s) const {
    return cameramath::screenToWorld(pose(), lens(), pixelRect(), s.x, s.y, s.z);
}

vec3 Camera::worldToScreenPoint(const vec3& w) const {
    return cameramath::worldToScreen(pose(), lens(), pixelRect(), w);
}

vec3 Camera::viewportToWorldPoint(const vec3& v) const {
    // With a unit rectangle at the origin, pixel coordinates and viewport coordinates are the same
    // numbers. The lens still takes its aspect from the real pixel rectangle.
    return cameramath::screenToWorld(pose(), lens(), PixelRect{0, 0, 1, 1}, v.x, v.y, v.z);
}

vec3 Camera::worldToViewportPoint(const vec3& w) const {
    return cameramath::worldToViewport(pose(), lens(), w);
}

void Camera::screenPointToRay(const vec2& screen, vec3& origin, vec3& direction) const {
    origin = screenToWorldPoint(vec3(screen, settings_.nearClip));
    // A second point under the same pixel, one unit deeper, gives the direction. In perspective
    // the two spread away from the camera's axis; in an orthographic view they differ only along
    // it, so the rays of all pixels are parallel.
    const vec3 far = screenToWorldPoint(vec3(screen, settings_.nearClip + 1.0f));
    direction = glm::normalize(far - origin);
}

ViewSetup Camera::viewSetup() const {
    ViewSetup v;
    const Pose p = pose();
    v.view = cameramath::view(p);
    v.projection = cameramath::projection(lens());
    v.cameraPosition = p.position;
    v.cameraForward = p.rotation * glm::vec3(0, 0, 1);
    v.viewport = pixelRect();
    v.clearFlags = settings_.clearFlags;
    v.background = settings_.background;
    // A plain pointer, null for the screen: the camera's own reference has to keep the texture
    // alive while the setup is in use.
    v.target = settings_.target.get();
    v.cullingMask = settings_.cullingMask;
    v.replacementShader = settings_.replacement;
    return v;
}

void Camera::serialize(FieldArchive& ar) {
    ar("fieldOfView", settings_.fieldOfView)("nearClipPlane", settings_.nearClip)("farClipPlane",
                                                                                  settings_.farClip)(
        "orthographic", settings_.orthographic)("orthographicSize", settings_.orthographicSize)(
        "cullingMask", settings_.cullingMask)("depth", settings_.depth)("clearFlags", settings_.clearFlags)(
        "backgroundColor", settings_.background)("rect", settings_.rect);
}

} // namespace engine
