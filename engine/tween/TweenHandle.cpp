/*
 * Forwards control and configuration calls to a tween through a weak pointer that each method
 * locks for the length of the call. The locked pointer keeps the tween alive while the call runs,
 * even if its owner lets go of it meanwhile. Once the tween is gone, active gives false, status
 * gives Killed and the other methods do nothing. Setters write straight into the tween's fields
 * and return the handle, so a chain still works on an expired one.
 */
#include "engine/tween/TweenHandle.h"

namespace engine {

bool TweenHandle::active() const {
    auto t = tween_.lock();
    return t && t->active();
}

TweenStatus TweenHandle::status() const {
    auto t = tween_.lock();
    return t ? t->status() : TweenStatus::Killed;
}

void TweenHandle::pause() {
    if (auto t = tween_.lock()) t->pause();
}

void TweenHandle::resume() {
    if (auto t = tween_.lock()) t->resume();
}

void TweenHandle::kill(bool complete) {
    if (auto t = tween_.lock()) t->kill(complete);
}

TweenHandle& TweenHandle::ease(EaseType type) {
    if (auto t = tween_.lock()) t->easeType = type;
    return *this;
}

TweenHandle& TweenHandle::delay(float seconds) {
    if (auto t = tween_.lock()) t->delay = seconds;
    return *this;
}

TweenHandle& TweenHandle::loops(int count, LoopType type) {
    if (auto t = tween_.lock()) {
        t->loops = count;
        t->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::unscaled(bool on) {
    if (auto t = tween_.lock()) t->unscaledTime = on;
    return *this;
}

// Key and predicate are replaced together, so a call without alive also clears a predicate set
// earlier.
TweenHandle& TweenHandle::target(TweenTarget key, std::function<bool()> alive) {
    if (auto t = tween_.lock()) {
        t->target = key;
        t->alive = std::move(alive);
    }
    return *this;
}

TweenHandle& TweenHandle::onStart(std::function<void()> fn) {
    if (auto t = tween_.lock()) t->onStart = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::onUpdate(std::function<void()> fn) {
    if (auto t = tween_.lock()) t->onUpdate = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> fn) {
    if (auto t = tween_.lock()) t->onComplete = std::move(fn);
    return *this;
}

}  // namespace engine
