#pragma once
// The drag layer's class-wide switches as the shooter flips them.

#include "src/shooting/DragProcessor.h"

namespace ShooterInput {

inline void activated(bool on) {
    Tarvo::Util::DragProcessor::IsActivated = on;
}

inline void watchMode(bool on) {
    Tarvo::Util::DragProcessor::IsWatchMode = on;
}

} // namespace ShooterInput
