#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Tarvo::Shooting {

// Registers the shooting rig's scene components, so that templates (the
// shooting rig "UnPack/ShootScene", the equipment) can name them.
void registerShootingComponents(engine::ComponentRegistry& registry);

} // namespace Tarvo::Shooting
