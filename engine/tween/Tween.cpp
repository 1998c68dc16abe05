/*
 * Runs the life of one tween, from waiting through playing to completed or killed. step adds
 * elapsed time while seek sets an absolute one; both call start once the delay is over and then
 * applyAt, which picks the pass and hands over to finish at the end.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

namespace engine {

float Tween::totalLength() const {
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return delay + duration * static_cast<float>(loops);
}

void Tween::step(float dt) {
    if (status_ != TweenStatus::Waiting && status_ != TweenStatus::Playing) return;
    if (targetGone()) {
        status_ = TweenStatus::Killed;
        return;
    }
    if (!started_) {
        waited_ += dt;
        if (waited_ < delay) return;
        // Time beyond the delay counts as play time: with a delay of 0.5 and two steps of 0.3, the
        // tween starts 0.1 s in.
        dt = waited_ - delay;
        start();
    }
    elapsed_ += dt;
    applyAt(elapsed_);
}

void Tween::pause() {
    if (status_ != TweenStatus::Waiting && status_ != TweenStatus::Playing) return;
    // Remembered so that a tween paused during its delay goes back to waiting. The check above
    // keeps a second pause from storing Paused here.
    beforePause_ = status_;
    status_ = TweenStatus::Paused;
}

void Tween::resume() {
    if (status_ == TweenStatus::Paused) status_ = beforePause_;
}

void Tween::kill(bool complete) {
    if (!active()) return;
    if (!complete || targetGone()) {
        status_ = TweenStatus::Killed;
        return;
    }
    // Start values must be read, and onStart fired, before the end can be applied.
    if (!started_) start();
    finish();
}

void Tween::seek(float time) {
    if (!active() || targetGone()) return;
    if (!started_) {
        waited_ = time;
        if (time < delay) return;
        start();
    }
    elapsed_ = time - delay;
    applyAt(elapsed_);
}

void Tween::start() {
    started_ = true;
    status_ = TweenStatus::Playing;
    begin();
    if (onStart) onStart();
}

void Tween::applyAt(float playTime) {
    const bool endless = loops < 0;
    if (duration <= 0.0f || (!endless && playTime >= duration * static_cast<float>(loops))) {
        if (endless) {  // an endless tween of no length only ever shows its end
            apply(1.0f, 0);
            return;
        }
        finish();
        return;
    }
    // With a duration of 2, playTime 3.5 is pass 1 at p = 0.75; PingPong flips that to 0.25 before
    // easing.
    const int loop = static_cast<int>(std::floor(playTime / duration));
    const float p = (playTime - static_cast<float>(loop) * duration) / duration;
    const bool backwards = loopType == LoopType::PingPong && loop % 2 == 1;
    loopIndex_ = loop;
    apply(ease(easeType, backwards ? 1.0f - p : p), loop);
    if (onUpdate) onUpdate();
}

void Tween::finish() {
    // An endless tween has no last pass, so it ends on the current one. A PingPong tween of 2
    // loops ends on pass 1, back at its start value.
    const int last = loops > 0 ? loops - 1 : loopIndex_;
    const bool backwards = loopType == LoopType::PingPong && last % 2 == 1;
    loopIndex_ = last;
    apply(backwards ? 0.0f : 1.0f, last);
    if (loops > 0) elapsed_ = duration * static_cast<float>(loops);
    // Set before the callbacks, so they see the tween as inactive and a kill from them does
    // nothing.
    status_ = TweenStatus::Completed;
    if (onUpdate) onUpdate();
    if (onComplete) onComplete();
}

std::shared_ptr<IntervalTween> IntervalTween::create(float seconds) {
    auto t = std::make_shared<IntervalTween>();
    t->duration = seconds;
    t->easeType = EaseType::Linear;
    return t;
}

}  // namespace engine
