#pragma once
// The listeners of a control's event (a button's click, a toggle's value).
// Listeners are added by code at run time, so a copy of the control (made by
// instantiate) starts with none: the copy's owner binds its own.

#include "engine/base/Event.h"

namespace engine::ui {

template <typename... Args> class Listeners : public Event<Args...> {
public:
    Listeners() = default;
    Listeners(const Listeners&) : Event<Args...>() {}
    Listeners& operator=(const Listeners&) {
        this->clear();
        return *this;
    }

    // Calls the listeners from a copy of the list, so that a listener may
    // destroy the control (and this list) while it runs.
    void raise(Args... args) const {
        Event<Args...> copy(static_cast<const Event<Args...>&>(*this));
        copy(args...);
    }
};

} // namespace engine::ui
