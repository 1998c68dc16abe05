#pragma once
// The game's side of the executable: its scene components, its screens and
// the services the application core creates at start-up.

namespace engine {
class ComponentRegistry;
}

namespace app {

// Registers every scene component of the game and plugs the data layer, the
// player data, the resource loader and the screens' mediators into the
// application core. Call once per world, before its first scene loads.
void registerGame(engine::ComponentRegistry& registry);

} // namespace app
