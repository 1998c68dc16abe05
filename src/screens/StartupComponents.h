#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Screens {

// Registers the start-up road's scene components, so that scenes can name
// them: "Global", "FramerateController", "BGMusic", "Game", "FullTurbo".
void registerStartupComponents(engine::ComponentRegistry& registry);

// Hands the resource loader to the service locator (Core::services().resLoader).
void installResLoader();

} // namespace Screens
