#pragma once
// Wires the device services into a world: the application gets the device's
// folders and language, so game code reading them from either side sees the
// same values.

namespace engine {
class World;
}

namespace engine::device {

class Device {
public:
    // Configures the folders when they are not yet (defaults), then copies
    // the persistent and streaming-assets paths and the system language name
    // into world.application().
    static void Attach(World& world);
};

}  // namespace engine::device
