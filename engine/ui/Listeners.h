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
};

} // namespace engine::ui
