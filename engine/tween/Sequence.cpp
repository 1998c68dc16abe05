/*
 * Keeps a list of child tweens with start times and plays it by seeking each child to the
 * sequence's own time. Building calls go through place, which grows duration to cover the latest
 * end. Playback comes from the base class, which calls apply with the progress of the timeline.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

std::shared_ptr<Sequence> Sequence::create() {
    auto s = std::make_shared<Sequence>();
    // apply turns progress back into seconds by multiplying with duration, so any other curve
    // would warp the children's timing.
    s->easeType = EaseType::Linear;
    return s;
}

void Sequence::place(float time, const std::shared_ptr<Tween>& tween) {
    if (!tween || tween.get() == this) return;
    // An endless child has infinite length, which would make the sequence's duration infinite too.
    if (tween->loops < 0) {
        log::warning("tween: a tween that repeats forever plays one pass inside a sequence");
        tween->loops = 1;
    }
    tween->nested_ = true;
    items_.push_back({time, tween});
    // The length is read once, here; later changes to the child's delay, duration or loops do not
    // move end_.
    end_ = std::max(end_, time + tween->totalLength());
    duration = end_;
}

void Sequence::append(const std::shared_ptr<Tween>& tween) {
    // Recorded before place moves end_, so join can find it. Append 1 s, join 2 s, append again:
    // the starts are 0, 0 and 2.
    lastStart_ = end_;
    place(end_, tween);
}

void Sequence::join(const std::shared_ptr<Tween>& tween) { place(lastStart_, tween); }

void Sequence::insert(float time, const std::shared_ptr<Tween>& tween) { place(std::max(0.0f, time), tween); }

void Sequence::appendInterval(float seconds) {
    lastStart_ = end_;
    end_ += std::max(0.0f, seconds);
    duration = end_;
}

void Sequence::appendCallback(std::function<void()> fn) {
    // A zero-length tween finishes on its first seek, firing fn; being inactive from then on, it
    // ignores later seeks.
    auto call = IntervalTween::create(0.0f);
    call->onComplete = std::move(fn);
    append(call);
}

void Sequence::apply(float e, int) {
    const float now = e * duration;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item item = items_[i];  // a callback may add to the sequence
        if (now >= item.start) item.tween->seek(now - item.start);
    }
}

SequenceHandle& SequenceHandle::append(const TweenHandle& tween) {
    if (auto s = seq_.lock()) s->append(tween.lock());
    return *this;
}

SequenceHandle& SequenceHandle::join(const TweenHandle& tween) {
    if (auto s = seq_.lock()) s->join(tween.lock());
    return *this;
}

SequenceHandle& SequenceHandle::insert(float time, const TweenHandle& tween) {
    if (auto s = seq_.lock()) s->insert(time, tween.lock());
    return *this;
}

SequenceHandle& SequenceHandle::appendInterval(float seconds) {
    if (auto s = seq_.lock()) s->appendInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::appendCallback(std::function<void()> fn) {
    if (auto s = seq_.lock()) s->appendCallback(std::move(fn));
    return *this;
}

}  // namespace engine
