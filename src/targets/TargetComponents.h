#pragma once
// Registers the target side's components, so target templates can name them.

namespace engine {
class ComponentRegistry;
}

namespace Targets {

void registerTargetComponents(engine::ComponentRegistry& registry);

} // namespace Targets
