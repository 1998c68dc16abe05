#pragma once
// Easing curves. Each takes (variation, elapsed, delay, offset) and runs from
// `offset` at elapsed 0 to `offset + variation` when elapsed reaches `delay`
// (the duration); elapsed beyond the duration counts as the duration. The
// exponential curves have no special case at their ends (ExpoIn starts at
// offset + variation / 1024). A duration of 0 or less gives exactly
// offset + variation. Computed in 32-bit floating point.

class Ease {
public:
    // elapsed / delay clamped to [0, 1]; 1 for a duration of 0 or less.
    static float CalcProgress(float elapsed, float delay);
    // elapsed / (delay / 2) clamped to [0, 2]; 2 for a duration of 0 or less.
    static float CalcProgressInHalf(float elapsed, float delay);

#define TARVO_EASE(name) static float name(float variation, float elapsed, float delay, float offset);
    TARVO_EASE(Linear)
    TARVO_EASE(Swing)
    TARVO_EASE(QuadIn)
    TARVO_EASE(QuadOut)
    TARVO_EASE(QuadInOut)
    TARVO_EASE(QuadOutIn)
    TARVO_EASE(SineIn)
    TARVO_EASE(SineOut)
    TARVO_EASE(SineInOut)
    TARVO_EASE(SineOutIn)
    TARVO_EASE(CubicIn)
    TARVO_EASE(CubicOut)
    TARVO_EASE(CubicInOut)
    TARVO_EASE(CubicOutIn)
    TARVO_EASE(QuartIn)
    TARVO_EASE(QuartOut)
    TARVO_EASE(QuartInOut)
    TARVO_EASE(QuartOutIn)
    TARVO_EASE(QuintIn)
    TARVO_EASE(QuintOut)
    TARVO_EASE(QuintInOut)
    TARVO_EASE(QuintOutIn)
    TARVO_EASE(ExpoIn)
    TARVO_EASE(ExpoOut)
    TARVO_EASE(ExpoInOut)
    TARVO_EASE(ExpoOutIn)
    TARVO_EASE(CircIn)
    TARVO_EASE(CircOut)
    TARVO_EASE(CircInOut)
    TARVO_EASE(CircOutIn)
#undef TARVO_EASE
};
