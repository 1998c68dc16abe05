#pragma once
// Layer masks for physics queries and contacts: bit n stands for scene layer n.

#include <cstdint>

namespace engine::physics {

using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
inline constexpr int kLayerCount = 32;

inline constexpr LayerMask layerBit(int layer) {
    return (layer >= 0 && layer < kLayerCount) ? (LayerMask{1} << layer) : LayerMask{0};
}

// Whether a query asks for trigger colliders: as the world's global switch says, never, or always.
enum class QueryTriggers { UseGlobal, Ignore, Collide };

}  // namespace engine::physics

namespace engine::physics {

// The layer whose colliders queries skip unless asked for by mask.
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr LayerMask kDefaultQueryLayers = ~layerBit(kIgnoreRaycastLayer);

}  // namespace engine::physics
