#pragma once

// The name under which the start-up command is registered.
class EventsEnum {
public:
    static constexpr const char* STARTUP = "startup";
};
