#pragma once
// Every engine system the executable runs, plugged into one world: device
// services, physics, animation and tweens. Created right after the world and
// destroyed before it.

#include <memory>

#include "engine/scene/FrameLoop.h"

namespace engine {
class World;
class Physics;
}  // namespace engine

namespace app {

class Systems {
public:
    explicit Systems(engine::World& world);
    ~Systems();
    Systems(const Systems&) = delete;
    Systems& operator=(const Systems&) = delete;

private:
    std::unique_ptr<engine::Physics> physics_;
};

}  // namespace app
