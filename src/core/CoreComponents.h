#pragma once

namespace engine {
class ComponentRegistry;
}

namespace TarvoCore {

// Registers the core's scene components with the engine's registry, so that
// scenes and templates can name them: "MediatorPlug", "MonoAsyncTask",
// "CoroutineProvider".
void registerCoreComponents(engine::ComponentRegistry& registry);

}  // namespace TarvoCore
