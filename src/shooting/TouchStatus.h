#pragma once
// The recorded phase of a touch: what the shooter hands the match recorder
// with every touch sample. Shooter::TouchStatus names this type.

#include <cstdint>

enum class TouchStatus : int32_t { None = 0, TouchBegin = 1, TouchMove = 2, TouchEnd = 3 };
