/*
 * Keeps lights and projectors listed in RenderRegistry while they are enabled, and builds the
 * projector's matrix. The enable and disable hooks add and remove the component, and the
 * destructors remove it as well, so the registry keeps no pointer to a destroyed object.
 */
#include "engine/render/Light.h"

#include "engine/render/CameraMath.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/Transform.h"

namespace engine {

Light::~Light() {
    RenderRegistry::remove(RenderRegistry::lights(), this);
}
void Light::onEnabled() {
    RenderRegistry::add(RenderRegistry::lights(), this);
}
void Light::onDisabled() {
    RenderRegistry::remove(RenderRegistry::lights(), this);
}

void Light::serialize(FieldArchive& ar) {
    ar("type", type_)("color", color_)("intensity", intensity_);
}

Projector::Projector(const Projector& o)
    : Behaviour(o), material(o.material), nearClipPlane(o.nearClipPlane), farClipPlane(o.farClipPlane),
      fieldOfView(o.fieldOfView), aspectRatio(o.aspectRatio), orthographic(o.orthographic),
      orthographicSize(o.orthographicSize), ignoreLayers(o.ignoreLayers) {}

Projector::~Projector() {
    RenderRegistry::remove(RenderRegistry::projectors(), this);
}
void Projector::onEnabled() {
    RenderRegistry::add(RenderRegistry::projectors(), this);
}
void Projector::onDisabled() {
    RenderRegistry::remove(RenderRegistry::projectors(), this);
}

// Treats the projector like a camera with its own lens. The view matrix stands on the right and so
// applies first: a world point moves into the projector's space and is then projected. The result
// is before the divide by w, which the projector shader does itself.
glm::mat4 Projector::viewProjection() const {
    Lens lens;
    lens.fieldOfView = fieldOfView;
    lens.nearClip = nearClipPlane;
    lens.farClip = farClipPlane;
    lens.aspect = aspectRatio;
    lens.orthographic = orthographic;
    lens.orthographicSize = orthographicSize;
    return cameramath::projection(lens) * cameramath::view({transform().position(), transform().rotation()});
}

// The keys must stay unique within the component; they are plain strings, so renaming a member
// does not change them.
void Projector::serialize(FieldArchive& ar) {
    ar("material", material)("nearClipPlane", nearClipPlane)("farClipPlane", farClipPlane)(
        "fieldOfView", fieldOfView)("aspectRatio", aspectRatio)("orthographic", orthographic)(
        "orthographicSize", orthographicSize)("ignoreLayers", ignoreLayers);
}

} // namespace engine
