#pragma once
// Registers the render components under their type names, so templates and
// scenes can name them: "Camera", "MeshFilter", "MeshRenderer",
// "SkinnedMeshRenderer", "SpriteRenderer", "LineRenderer", "TrailRenderer",
// "ParticleSystem", "ParticleSystemRenderer", "Light", "Projector".

namespace engine {
class ComponentRegistry;
}

namespace engine::render {

void registerComponents(ComponentRegistry& registry);

} // namespace engine::render
