#pragma once
// A tween of one value of type T, written through a setter each update. T is a
// number or a GLM vector (anything with +, - and * float); int values round to
// the nearest integer. Colours are vec4 (or a float for alpha alone), Euler
// rotations vec3 in degrees, interpolated per component, so 0 -> 1800 spins
// five whole turns.
//
// Without an explicit start value the getter is read when the tween starts
// (after its delay), so a tween queued behind another starts from where the
// first one ended.

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "engine/tween/Tween.h"

namespace engine {

template <typename T>
T tweenLerp(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

template <>
inline int tweenLerp<int>(const int& a, const int& b, float t) {
    return a + static_cast<int>(std::lround(static_cast<float>(b - a) * t));
}

template <typename T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    static std::shared_ptr<ValueTween> create(Getter getter, Setter setter, std::optional<T> from, T to,
                                              float duration) {
        auto t = std::make_shared<ValueTween>();
        t->getter_ = std::move(getter);
        t->setter_ = std::move(setter);
        t->from_ = std::move(from);
        t->to_ = std::move(to);
        t->duration = duration;
        return t;
    }

    const std::optional<T>& startValue() const { return from_; }
    const T& endValue() const { return to_; }

private:
    void begin() override {
        if (!from_) from_ = getter_ ? getter_() : to_;
    }

    void apply(float e, int loop) override {
        if (!setter_) return;
        T a = *from_;
        T b = to_;
        if (loopType == LoopType::Incremental && loop > 0) {
            const T step = b - a;
            for (int i = 0; i < loop; ++i) a = a + step;
            b = a + step;
        }
        setter_(tweenLerp(a, b, e));
    }

    Getter getter_;
    Setter setter_;
    std::optional<T> from_;
    T to_{};
};

}  // namespace engine
