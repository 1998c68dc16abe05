/*
 * Replays queued pointer events once per frame to build the touch list. update() first drops
 * touches that lifted last frame and marks the rest stationary, then applies the events, putting
 * back those that must wait, and finally sets the times. touches_ and live_ run in parallel, so an
 * index from find() serves both and every insertion or removal must touch both.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace engine {

void TouchTracker::down(PointerKey key, glm::vec2 position) {
    queue_.push_back({Kind::Down, key, position});
}
void TouchTracker::move(PointerKey key, glm::vec2 position) {
    queue_.push_back({Kind::Move, key, position});
}
void TouchTracker::up(PointerKey key, glm::vec2 position) {
    queue_.push_back({Kind::Up, key, position});
}
void TouchTracker::cancel(PointerKey key) {
    queue_.push_back({Kind::Cancel, key, {}});
}

void TouchTracker::clear() {
    queue_.clear();
    touches_.clear();
    live_.clear();
    // So far back that the next touch cannot count as a repeated tap.
    lastTapTime_ = -1e9;
    lastTapCount_ = 0;
}

void TouchTracker::update(double now) {
    // Must precede the loop below, which would turn Ended into Stationary and keep the touch in
    // the list.
    dropLifted();
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
    }

    // Once one event of a pointer has to wait, every later event of that
    // pointer waits too, so the pointer's events keep their order.
    std::vector<Pending> pending;
    // Leaves queue_ empty to collect the events that wait; next frame they come before newly
    // arrived ones.
    pending.swap(queue_);
    std::vector<PointerKey> waiting;
    for (const Pending& ev : pending) {
        const bool blocked = std::find(waiting.begin(), waiting.end(), ev.key) != waiting.end();
        // Down, up, down of one pointer in a single frame spreads over three: Began, then Ended,
        // then a new Began.
        if (blocked || !apply(ev, now)) {
            if (!blocked)
                waiting.push_back(ev.key);
            queue_.push_back(ev);
        }
    }

    for (std::size_t i = 0; i < touches_.size(); ++i) {
        Touch& t = touches_[i];
        if (t.phase == TouchPhase::Began)
            continue;
        // Measured before lastChange moves. A touch begun at 1.0 and still at 1.1 and 1.2 reports
        // 0.1 and 0.2; a move at 1.3 reports 0.3 and restarts the count.
        t.deltaTime = static_cast<float>(now - live_[i].lastChange);
        if (t.phase != TouchPhase::Stationary)
            live_[i].lastChange = now;
        // A cancelled touch does not count as a tap.
        if (t.phase == TouchPhase::Ended) {
            lastTapTime_ = now;
            lastTapPosition_ = t.position;
            lastTapCount_ = t.tapCount;
        }
    }
}

void TouchTracker::dropLifted() {
    // Runs backwards so that an erasure does not shift the indices still to be visited.
    for (std::size_t i = touches_.size(); i-- > 0;) {
        const TouchPhase p = touches_[i].phase;
        if (p == TouchPhase::Ended || p == TouchPhase::Canceled) {
            touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
            live_.erase(live_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

bool TouchTracker::apply(const Pending& ev, double now) {
    if (ev.kind == Kind::Down)
        return applyDown(ev, now);
    const int i = find(ev.key);
    if (i < 0)
        return true; // a stray move or lift of a pointer we never saw pressed
    Touch& t = touches_[static_cast<std::size_t>(i)];
    if (ev.kind == Kind::Move) {
        applyMove(t, ev.position);
        return true;
    }
    return applyLift(t, ev);
}

bool TouchTracker::applyDown(const Pending& ev, double now) {
    const int i = find(ev.key);
    if (i >= 0) {
        Touch& t = touches_[static_cast<std::size_t>(i)];
        // Pressed again after lifting in this frame: the new touch starts next frame.
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
            return false;
        applyMove(t, ev.position); // a repeated press without a lift is a move
        return true;
    }
    Touch t;
    t.fingerId = freeFingerId();
    t.phase = TouchPhase::Began;
    t.position = ev.position;
    t.tapCount = tapCountAt(ev.position, now);
    touches_.push_back(t);
    live_.push_back({ev.key, now});
    return true;
}

void TouchTracker::applyMove(Touch& t, glm::vec2 position) {
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
        return;
    // In its first frame a touch takes the new position but stays Began with no delta. Later,
    // moves within a frame add up: x from 10 to 14 to 20 gives 4 + 6 = 10.
    if (t.phase != TouchPhase::Began) {
        t.deltaPosition += position - t.position;
        t.phase = TouchPhase::Moved;
    }
    t.position = position;
}

bool TouchTracker::applyLift(Touch& t, const Pending& ev) {
    // A cancel waits here just as a lift does.
    if (t.phase == TouchPhase::Began)
        return false; // lifted in its first frame: lift next frame
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
        return true;
    if (ev.kind == Kind::Up) {
        t.deltaPosition += ev.position - t.position;
        t.position = ev.position;
        t.phase = TouchPhase::Ended;
    } else {
        // The position stays, because a cancel event carries none.
        t.phase = TouchPhase::Canceled;
    }
    return true;
}

int TouchTracker::find(PointerKey key) const {
    for (std::size_t i = 0; i < live_.size(); ++i)
        if (live_[i].key == key)
            return static_cast<int>(i);
    return -1;
}

// Gives the lowest free number: with 0 and 2 in the list the next finger gets 1. A lifted touch
// keeps its number until it is dropped.
int32_t TouchTracker::freeFingerId() const {
    for (int32_t id = 0;; ++id) {
        const bool used =
            std::any_of(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.fingerId == id; });
        if (!used)
            return id;
    }
}

int32_t TouchTracker::tapCountAt(glm::vec2 position, double now) const {
    // Time runs from the last lift to this press. After a single tap lifted at 2.0, a press at 2.4
    // within 40 pixels counts 2; at 2.6 it counts 1.
    const bool close = now - lastTapTime_ <= kMultiTapSeconds &&
                       glm::distance(position, lastTapPosition_) <= kMultiTapPixels;
    return close ? lastTapCount_ + 1 : 1;
}

} // namespace engine
