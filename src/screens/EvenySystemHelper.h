#pragma once
// Switches the UI event system off around a delayed dialog, and on again.
// Disable remembers the current event system and switches it off, unless one
// is remembered already and still exists; Enable switches the remembered one
// back on and keeps remembering it. One destroyed with its scene counts as
// none, so after a scene change Disable works again.

#include "engine/scene/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

class EvenySystemHelper {
public:
    static void Disable();
    static void Enable();
    static engine::ui::EventSystem* current() { return current_.get(); }

private:
    static inline engine::Ref<engine::ui::EventSystem> current_;
};
