#pragma once
// A weak handle to a tween: controls it while it runs and reads as inactive once
// it has completed, been killed, or its owner is gone. Setters return the handle
// so a tween can be configured in one expression:
//   manager.to(get, set, 1.0f, 0.3f).ease(EaseType::CircOut).delay(0.5f);
// Every call on an empty or finished handle does nothing.

#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    bool active() const;
    // Killed for an empty handle or a tween that no longer exists.
    TweenStatus status() const;
    std::shared_ptr<Tween> lock() const { return tween_.lock(); }

    void pause();
    void resume();
    void kill(bool complete = false);

    TweenHandle& ease(EaseType type);
    TweenHandle& delay(float seconds);
    TweenHandle& loops(int count, LoopType type = LoopType::Restart);
    TweenHandle& unscaled(bool on = true);
    // Ties the tween to a target: kill(target) ends it, and when `alive` turns
    // false the tween ends silently.
    TweenHandle& target(TweenTarget key, std::function<bool()> alive = {});
    TweenHandle& onStart(std::function<void()> fn);
    TweenHandle& onUpdate(std::function<void()> fn);
    TweenHandle& onComplete(std::function<void()> fn);

private:
    std::weak_ptr<Tween> tween_;
};

}  // namespace engine
