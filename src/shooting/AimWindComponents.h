#pragma once
// Registers the aim's and the wind's scene components with the engine's
// registry, so templates and scenes can name them.

namespace engine {
class ComponentRegistry;
}

void registerAimWindComponents(engine::ComponentRegistry& registry);
