#pragma once
// The services' scene components, registered under their class names, and
// the services' factories for the service locator.

namespace engine {
class ComponentRegistry;
}

namespace Services {
void registerServiceComponents(engine::ComponentRegistry& registry);
// Sets Core::services().sound and .hardware.
void installServices();
} // namespace Services
