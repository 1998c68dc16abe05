/*
 * Fills a component registry with the render component types, each under the string that scenes
 * and templates use. The strings are literals independent of the class names, so renaming a class
 * leaves stored data readable, while changing a string breaks data that uses it.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine::render {

void registerComponents(ComponentRegistry& r) {
    r.add<Camera>("Camera");
    r.add<MeshFilter>("MeshFilter");
    r.add<MeshRenderer>("MeshRenderer");
    r.add<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    r.add<SpriteRenderer>("SpriteRenderer");
    r.add<LineRenderer>("LineRenderer");
    r.add<TrailRenderer>("TrailRenderer");
    r.add<ParticleSystem>("ParticleSystem");
    r.add<ParticleSystemRenderer>("ParticleSystemRenderer");
    r.add<Light>("Light");
    r.add<Projector>("Projector");
}

} // namespace engine::render
