#pragma once
// Named colours. `Color` itself (RGBA floats in 0..1) comes from engine/scene.

#include "engine/scene/Math.h"

namespace engine {

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
inline constexpr Color red{1, 0, 0, 1};
inline constexpr Color green{0, 1, 0, 1};
inline constexpr Color blue{0, 0, 1, 1};
inline constexpr Color gray{0.5f, 0.5f, 0.5f, 1};
} // namespace colors

} // namespace engine
