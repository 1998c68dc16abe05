#pragma once
// A wait of `seconds` of scaled frame time that stands still while `paused`
// is set: each frame adds its time only when not paused. It ends at once for
// 0 or less. `paused` must outlive the routine (a field of the component that
// runs it: the routine dies with its component).

#include "engine/scene/Routine.h"

namespace TargetRoutines {

engine::Routine pausableWait(float seconds, const bool& paused);

} // namespace TargetRoutines
