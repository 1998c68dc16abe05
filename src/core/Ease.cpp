/*
 * Turns elapsed time into a value on a curve that starts from an offset and covers a variation.
 * Two macros generate the curve functions: EASE_P curves are one expression in the progress p from
 * 0 to 1, EASE_Q curves are two expressions that meet at half time, in q from 0 to 2. No state is
 * kept between calls.
 */
#include "src/core/Ease.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;

// Float maths is evaluated in double and rounded to float, as everywhere in
// the game, so results do not depend on the platform's float libm.
float fsin(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }
float fcos(float x) { return static_cast<float>(std::cos(static_cast<double>(x))); }
// Raising a negative argument to 0 keeps the root from giving NaN.
float fsqrt(float x) { return static_cast<float>(std::sqrt(static_cast<double>(std::max(x, 0.0f)))); }
float fexp2(float x) { return static_cast<float>(std::exp2(static_cast<double>(x))); }
// Repeated multiplication keeps the sign of a negative base for odd n, which the Out curves rely
// on: pw(-0.5, 3) is -0.125, so CubicOut at p 0.5 covers 0.875 of v.
float pw(float x, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= x;
    return r;
}

}  // namespace

// The check stands before the division, so a zero duration never divides; a negative elapsed time
// counts as 0.
float Ease::CalcProgress(float elapsed, float delay) {
    if (delay <= 0.0f) return 1.0f;
    return std::clamp(elapsed / delay, 0.0f, 1.0f);
}

float Ease::CalcProgressInHalf(float elapsed, float delay) {
    if (delay <= 0.0f) return 2.0f;
    return std::clamp(elapsed / (delay / 2.0f), 0.0f, 2.0f);
}

// The early return is not the same as p = 1: ExpoOut covers only 1023/1024 of v when its time is
// up, while a zero duration has to give o + v exactly.
#define EASE_P(name, expr)                                              \
    float Ease::name(float v, float elapsed, float delay, float o) {   \
        if (delay <= 0.0f) return o + v;                                \
        const float p = CalcProgress(elapsed, delay);                   \
        return expr;                                                    \
    }
// Each half covers h. QuadInOut with v 10, delay 2, o 0 and elapsed 1.5 has q 1.5 and h 5, so the
// second expression gives 5 - 5 * 0.5 * -1.5 = 8.75. At q = 1 the second expression is already
// used.
#define EASE_Q(name, first, second)                                     \
    float Ease::name(float v, float elapsed, float delay, float o) {   \
        if (delay <= 0.0f) return o + v;                                \
        const float q = CalcProgressInHalf(elapsed, delay);             \
        const float h = v / 2.0f;                                       \
        return q < 1.0f ? (first) : (second);                           \
    }

// The expressions are pasted into the function bodies, so they can use the macro's own p, or q and
// h, beside v and o.
EASE_P(Linear, o + v * p)
EASE_P(Swing, o - v * p * (p - 2.0f))
EASE_P(QuadOut, o - v * p * (p - 2.0f))
EASE_P(QuadIn, o + v * p * p)
EASE_Q(QuadInOut, o + h * q * q, o + h - h * (q - 1.0f) * (q - 3.0f))
EASE_Q(QuadOutIn, o - h * q * (q - 2.0f), o + h + h * pw(q - 1.0f, 2))
EASE_P(SineIn, o + v - v * fcos(p * kPi / 2.0f))
EASE_P(SineOut, o + v * fsin(p * kPi / 2.0f))
EASE_P(SineInOut, o - v / 2.0f * (fcos(kPi * p) - 1.0f))
EASE_Q(SineOutIn, o + h * fsin(q * kPi / 2.0f), o + h + h - h * fcos((q - 1.0f) * kPi / 2.0f))
EASE_P(CubicIn, o + v * pw(p, 3))
EASE_P(CubicOut, o + v * (pw(p - 1.0f, 3) + 1.0f))
EASE_Q(CubicInOut, o + h * pw(q, 3), o + h + h * (pw(q - 2.0f, 3) + 1.0f))
EASE_Q(CubicOutIn, o + h * (pw(q - 1.0f, 3) + 1.0f), o + h + h * pw(q - 1.0f, 3))
EASE_P(QuartIn, o + v * pw(p, 4))
EASE_P(QuartOut, o - v * (pw(p - 1.0f, 4) - 1.0f))
EASE_Q(QuartInOut, o + h * pw(q, 4), o + h - h * (pw(q - 2.0f, 4) - 1.0f))
EASE_Q(QuartOutIn, o - h * (pw(q - 1.0f, 4) - 1.0f), o + h + h * pw(q - 1.0f, 4))
EASE_P(QuintIn, o + v * pw(p, 5))
EASE_P(QuintOut, o + v * (pw(p - 1.0f, 5) + 1.0f))
EASE_Q(QuintInOut, o + h * pw(q, 5), o + h + h * (pw(q - 2.0f, 5) + 1.0f))
EASE_Q(QuintOutIn, o + h * (pw(q - 1.0f, 5) + 1.0f), o + h + h * pw(q - 1.0f, 5))
EASE_P(ExpoIn, o + v * fexp2(10.0f * (p - 1.0f)))
EASE_P(ExpoOut, o + v * (1.0f - fexp2(-10.0f * p)))
EASE_Q(ExpoInOut, o + h * fexp2(10.0f * (q - 1.0f)), o + h + h * (1.0f - fexp2(-10.0f * (q - 1.0f))))
EASE_Q(ExpoOutIn, o + h * (1.0f - fexp2(-10.0f * q)), o + h + h * fexp2(10.0f * (q - 2.0f)))
EASE_P(CircIn, o - v * (fsqrt(1.0f - p * p) - 1.0f))
EASE_P(CircOut, o + v * fsqrt(1.0f - pw(p - 1.0f, 2)))
EASE_Q(CircInOut, o - h * (fsqrt(1.0f - q * q) - 1.0f), o + h + h * fsqrt(1.0f - pw(q - 2.0f, 2)))
EASE_Q(CircOutIn, o + h * fsqrt(1.0f - pw(q - 1.0f, 2)), o + h - h * (fsqrt(1.0f - pw(q - 1.0f, 2)) - 1.0f))

#undef EASE_P
#undef EASE_Q
