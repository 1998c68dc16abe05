#pragma once
// The rating prompt's gate. For now it never shows a prompt: it answers
// false and leaves the callback to the caller.

#include <cstdint>
#include <functional>

class RateMgr {
public:
    // True when the prompt was shown; `closed` then runs once it closes.
    static bool CheckAndShowRateView(int32_t levelID, std::function<void()> closed);
};
