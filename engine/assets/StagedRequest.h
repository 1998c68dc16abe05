#pragma once
// The base of the asset module's requests: advance() waits out the frame the
// request was made in, then calls step() once a frame until the request
// finishes, so completion always comes in a later frame.

#include <cstdint>

#include "engine/scene/AsyncRequest.h"
#include "engine/scene/World.h"

namespace engine {

class StagedRequest : public AsyncRequest {
public:
    explicit StagedRequest(World& world) : world_(&world), madeIn_(world.time().frameCount()) {}

    void advance() final {
        if (world_->time().frameCount() == madeIn_)
            return;
        step();
    }

protected:
    virtual void step() = 0;
    World& world() const { return *world_; }

private:
    World* world_;
    std::int64_t madeIn_;
};

} // namespace engine
