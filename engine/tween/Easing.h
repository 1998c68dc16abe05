#pragma once
// The tween engine's easing curves: each maps a progress p in [0, 1] to an eased
// progress, with ease(e, 0) == 0 and ease(e, 1) == 1 for every curve (the
// exponential curves are pinned at both ends). Back and elastic curves leave
// [0, 1] between the ends on purpose.

#include <optional>
#include <string_view>

namespace engine {

enum class EaseType {
    Linear,
    SineIn, SineOut, SineInOut,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    CircIn, CircOut, CircInOut,
    BackIn, BackOut, BackInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BounceIn, BounceOut, BounceInOut,
};

// The ease a tween takes when none is given.
inline constexpr EaseType kDefaultEase = EaseType::QuadOut;

// Eased progress of p; p is clamped to [0, 1] first.
float ease(EaseType type, float p);

// The curve named like the enumerator ("QuadOut"); nothing for an unknown name.
std::optional<EaseType> easeFromName(std::string_view name);

}  // namespace engine
