#pragma once
// The tween scheduler. It owns every tween made through it and steps them once
// per frame, in the order they were made, on the game's scaled frame time (or
// the unscaled one for tweens that ask for it), so slow motion stretches them.
// A tween made while tweens are being stepped (from a callback) starts stepping
// on the next update.
//
// `main()` is the instance the frame loop steps (see TweenSystem.h); tests and
// tools may make their own.
//
// A callback that throws is caught here: the error is logged and that tween
// ends, the others keep running.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class TweenManager {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager& main();

    // Takes a tween made elsewhere (a custom Tween subclass).
    TweenHandle add(std::shared_ptr<Tween> tween);

    // Tweens a value from what `get` returns when the tween starts to `end`.
    template <typename T>
    TweenHandle to(std::function<T()> get, std::function<void(const T&)> set, T end, float duration) {
        return add(ValueTween<T>::create(std::move(get), std::move(set), std::nullopt, std::move(end), duration));
    }

    // Tweens a value between two given values.
    template <typename T>
    TweenHandle fromTo(std::function<void(const T&)> set, T from, T end, float duration) {
        return add(ValueTween<T>::create({}, std::move(set), std::move(from), std::move(end), duration));
    }

    // Calls fn once after `seconds` of game time.
    TweenHandle delayedCall(float seconds, std::function<void()> fn);

    SequenceHandle sequence();

    void update(float scaledDt, float unscaledDt);

    // Ends every tween tied to target; with complete, each jumps to its end and
    // fires its completion first. Returns how many were ended.
    int kill(TweenTarget target, bool complete = false);
    int killAll(bool complete = false);

    bool isTweening(TweenTarget target) const;
    // Tweens still waiting, playing or paused.
    std::size_t activeCount() const;

private:
    void compact();

    std::vector<std::shared_ptr<Tween>> tweens_;
    int depth_ = 0;
};

}  // namespace engine
