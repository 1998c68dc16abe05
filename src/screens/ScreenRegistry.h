#pragma once
// Registers the screens' view components with the engine's registry and
// their mediator classes with the mediator plugs; also the development
// screens a template may place ("StatuimProfilerTest").

namespace engine {
class ComponentRegistry;
}

namespace Screens {

void registerScreens(engine::ComponentRegistry& registry);

} // namespace Screens
