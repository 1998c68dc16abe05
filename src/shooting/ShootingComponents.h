#pragma once
// The shooting scene's components, by the names templates use.

namespace engine {
class ComponentRegistry;
}

namespace Shooting {

void registerShootingComponents(engine::ComponentRegistry& registry);

} // namespace Shooting
