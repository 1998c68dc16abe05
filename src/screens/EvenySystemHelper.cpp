/*
 * Keeps one static reference, so Enable reaches the same event system that Disable switched off.
 */
#include "src/screens/EvenySystemHelper.h"

void EvenySystemHelper::Disable() {
    if (current_)
        return;
    current_.reset(engine::ui::EventSystem::current());
    if (current_)
        current_->enabled(false);
}

void EvenySystemHelper::Enable() {
    if (current_)
        current_->enabled(true);
}
