#include "engine/render/Light.h"

#include "engine/render/RenderRegistry.h"
#include "engine/scene/FieldArchive.h"

namespace engine {

Light::~Light() { RenderRegistry::remove(RenderRegistry::lights(), this); }
void Light::onEnabled() { RenderRegistry::add(RenderRegistry::lights(), this); }
void Light::onDisabled() { RenderRegistry::remove(RenderRegistry::lights(), this); }

void Light::serialize(FieldArchive& ar) { ar("type", type_)("color", color_)("intensity", intensity_); }

void Projector::serialize(FieldArchive& ar) {
    ar("material", material)("nearClipPlane", nearClipPlane)("farClipPlane", farClipPlane)("fieldOfView", fieldOfView)(
        "aspectRatio", aspectRatio)("orthographic", orthographic)("orthographicSize", orthographicSize)(
        "ignoreLayers", ignoreLayers);
}

}  // namespace engine
