/*
 * Holds one process-wide flag that entry() sets and reset() clears again.
 */
#include "src/core/PrventMultipleCall.h"

bool PrventMultipleCall::entry() {
    if (_status == RunningStatus::Running) return true;
    _status = RunningStatus::Running;
    return false;
}

void PrventMultipleCall::reset() { _status = RunningStatus::NotEntry; }
