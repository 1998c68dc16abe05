#pragma once
// Orders the draw items of one view: items outside the culling mask are
// dropped; opaque and cutout queues are sorted by queue, program, material and
// mesh (so state changes batch), transparent queues back to front.

#include <span>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace engine {

class DrawQueue {
public:
    void build(const ViewSetup& view, std::span<const DrawItem> items);
    const std::vector<const DrawItem*>& sorted() const { return sorted_; }

private:
    std::vector<DrawItem> work_;
    std::vector<const DrawItem*> sorted_;
};

} // namespace engine
