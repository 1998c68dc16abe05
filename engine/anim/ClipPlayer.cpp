/*
 * Plays named clip states and blends them into one pose, collecting the events they pass. The
 * control calls change just enabled flags, weights, fades, times and the queue; clip time runs on
 * in update. States meet in channels_, where each path and property pair has one index shared by
 * curves, blending sums and pose values. That list grows and never shrinks, so an index stays good
 * after clips are replaced or removed.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Guards a loop against a huge dt on a short clip: past this many wraps in one
// update, the remaining whole passes are skipped (their events with them).
constexpr int kMaxWrapsPerUpdate = 64;

}  // namespace

AnimationState* ClipPlayer::addClip(std::shared_ptr<AnimationClip> clip, const std::string& name) {
    if (!clip) return nullptr;
    const std::string stateName = name.empty() ? clip->name() : name;
    // An existing state keeps its time, weight and any fade; just the clip and its channel indices
    // change.
    if (Entry* e = find(stateName)) {
        e->state.clip_ = std::move(clip);
        bindChannels(*e);
        return &e->state;
    }
    states_.push_back(std::make_unique<Entry>(Entry{AnimationState(stateName, std::move(clip)), {}}));
    bindChannels(*states_.back());
    return &states_.back()->state;
}

bool ClipPlayer::removeClip(std::string_view name) {
    auto it = std::find_if(states_.begin(), states_.end(), [&](const auto& e) { return e->state.name() == name; });
    if (it == states_.end()) return false;
    states_.erase(it);
    // Queued plays of the name go too. Channels made for the clip stay, because other states hold
    // indices into the same list.
    std::erase(queued_, std::string(name));
    return true;
}

ClipPlayer::Entry* ClipPlayer::find(std::string_view name) {
    for (auto& e : states_)
        if (e->state.name() == name) return e.get();
    return nullptr;
}

const ClipPlayer::Entry* ClipPlayer::find(std::string_view name) const {
    for (const auto& e : states_)
        if (e->state.name() == name) return e.get();
    return nullptr;
}

AnimationState* ClipPlayer::state(std::string_view name) {
    Entry* e = find(name);
    return e ? &e->state : nullptr;
}

const AnimationState* ClipPlayer::state(std::string_view name) const {
    const Entry* e = find(name);
    return e ? &e->state : nullptr;
}

// Fills channelOf in step with the clip's curves: entry i is the channel of curve i. accumulate
// relies on that, so this has to run after each clip change. Clips that animate the same path and
// property get the same index and therefore blend.
void ClipPlayer::bindChannels(Entry& e) {
    e.channelOf.clear();
    for (const auto& c : e.state.clip()->curves()) {
        auto it = std::find_if(channels_.begin(), channels_.end(), [&](const PoseChannel& p) {
            return p.path == c.path && p.property == c.property;
        });
        if (it == channels_.end()) {
            channels_.push_back({c.path, c.property});
            it = channels_.end() - 1;
        }
        e.channelOf.push_back(static_cast<int>(it - channels_.begin()));
    }
}

void ClipPlayer::halt(AnimationState& s) {
    s.enabled_ = false;
    s.weight_ = 0.0f;
    s.fadeRate_ = 0.0f;
    s.stopAtZero_ = false;
    s.time_ = 0.0f;
}

void ClipPlayer::startPlaying(Entry& e) {
    // States not playing keep their times: a queued state may have been set up
    // to start from its end.
    for (auto& other : states_)
        if (other.get() != &e && other->state.enabled_) halt(other->state);
    e.state.enabled_ = true;
    e.state.weight_ = 1.0f;
    e.state.fadeRate_ = 0.0f;
    e.state.stopAtZero_ = false;
}

bool ClipPlayer::play(std::string_view name) {
    Entry* e = find(name);
    if (!e) return false;
    queued_.clear();
    startPlaying(*e);
    return true;
}

bool ClipPlayer::crossFade(std::string_view name, float fadeLength) {
    Entry* e = find(name);
    if (!e) return false;
    queued_.clear();
    if (fadeLength <= 0.0f) {
        startPlaying(*e);
        return true;
    }
    // Weight per second: a fadeLength of 0.5 gives rate 2, so an update of 0.1 s moves each weight
    // by 0.2.
    const float rate = 1.0f / fadeLength;
    for (auto& other : states_) {
        AnimationState& s = other->state;
        if (other.get() == e) {
            // A state already playing fades on from its present weight; a stopped one starts from
            // 0, at whatever time it has.
            if (!s.enabled_) s.weight_ = 0.0f;
            s.enabled_ = true;
            s.fadeTarget_ = 1.0f;
            s.stopAtZero_ = false;
        } else if (s.enabled_) {
            s.fadeTarget_ = 0.0f;
            s.stopAtZero_ = true;
        } else {
            continue;
        }
        s.fadeRate_ = rate;
    }
    return true;
}

bool ClipPlayer::queue(std::string_view name) {
    Entry* e = find(name);
    if (!e) return false;
    if (!busy()) {
        startPlaying(*e);
        return true;
    }
    queued_.emplace_back(name);
    return true;
}

void ClipPlayer::stop() {
    queued_.clear();
    for (auto& e : states_) halt(e->state);
}

bool ClipPlayer::stop(std::string_view name) {
    Entry* e = find(name);
    if (!e) return false;
    // Queued plays are kept, so the next update may start one if this state was what they waited
    // for.
    halt(e->state);
    return true;
}

void ClipPlayer::rewind() {
    for (auto& e : states_) e->state.time_ = 0.0f;
}

bool ClipPlayer::rewind(std::string_view name) {
    Entry* e = find(name);
    if (!e) return false;
    e->state.time_ = 0.0f;
    return true;
}

bool ClipPlayer::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& e) { return e->state.enabled_; });
}

bool ClipPlayer::isPlaying(std::string_view name) const {
    const Entry* e = find(name);
    return e && e->state.enabled_;
}

bool ClipPlayer::holding(const AnimationState& s) const {
    if (s.effectiveWrapMode() != WrapMode::ClampForever) return false;
    return s.speed_ >= 0.0f ? s.time_ >= s.length() : s.time_ <= 0.0f;
}

// Something still plays that a queued state has to wait for.
bool ClipPlayer::busy() const {
    // A state fading out to a stop does not keep the queue waiting, but a looping one does until
    // it is stopped or faded out.
    return std::any_of(states_.begin(), states_.end(), [this](const auto& e) {
        const AnimationState& s = e->state;
        return s.enabled_ && !(s.stopAtZero_ && s.fadeTarget_ == 0.0f) && !holding(s);
    });
}

// Events keep the clip's own order within a range, even when time runs backwards. They pile up in
// events_ across updates until takeEvents.
void ClipPlayer::fireRange(const Entry& e, float from, float to, bool includeFrom, bool includeTo) {
    for (const auto& ev : e.state.clip()->events()) {
        const bool afterFrom = includeFrom ? ev.time >= from : ev.time > from;
        const bool beforeTo = includeTo ? ev.time <= to : ev.time < to;
        if (afterFrom && beforeTo) events_.push_back({e.state.name(), ev});
    }
}

// Example for length 1: going from 0.8 to 2.3 fires [0.8, 1], then [0, 1], then [0, 0.3), and
// leaves time_ at 0.3. Backwards from 0.2 to -0.3 fires [0, 0.2], then (0.7, 1], and leaves 0.7.
void ClipPlayer::advanceLoop(Entry& e, float t0, float t1) {
    const float len = e.state.length();
    if (len <= 0.0f) {
        e.state.time_ = 0.0f;
        return;
    }
    int wraps = 0;
    if (t1 >= t0) {
        while (t1 >= len) {
            if (++wraps <= kMaxWrapsPerUpdate) fireRange(e, t0, len, true, true);
            t0 = 0.0f;
            t1 -= len;
            if (wraps > kMaxWrapsPerUpdate) t1 = std::fmod(t1, len);
        }
        // An event exactly at t1 is left to the next update, whose range starts there, so it does
        // not fire twice.
        fireRange(e, t0, t1, true, false);
    } else {
        while (t1 < 0.0f) {
            if (++wraps <= kMaxWrapsPerUpdate) fireRange(e, 0.0f, t0, true, true);
            t0 = len;
            t1 += len;
            if (wraps > kMaxWrapsPerUpdate) t1 = len + std::fmod(t1, len);
        }
        fireRange(e, t1, t0, false, true);
    }
    e.state.time_ = t1;
}

float ClipPlayer::advanceClamped(Entry& e, float t0, float t1) {
    AnimationState& s = e.state;
    const float len = s.length();
    const bool once = s.effectiveWrapMode() == WrapMode::Once;
    const float speed = std::abs(s.speed_);
    if (t1 >= t0) {
        if (t0 >= len && !once) return -1.0f;  // holding the end
        if (t1 < len) {
            fireRange(e, t0, t1, true, false);
            s.time_ = t1;
            return -1.0f;
        }
        fireRange(e, t0, len, true, true);
        s.time_ = len;
    } else {
        if (t0 <= 0.0f && !once) return -1.0f;  // holding the start
        if (t1 > 0.0f) {
            fireRange(e, t1, t0, false, true);
            s.time_ = t1;
            return -1.0f;
        }
        fireRange(e, 0.0f, t0, true, true);
        s.time_ = 0.0f;
    }
    if (!once) return -1.0f;
    // Clip time past the end, turned back into seconds below: a Once clip of length 1 at speed 2,
    // going from 0.9 to 1.1, is 0.1 over and returns 0.05.
    const float over = t1 >= t0 ? t1 - len : -t1;
    // Has to come before halt, which zeroes the time and weight that the last sample needs.
    finished_.push_back({&e, s.time_, s.weight_});
    halt(s);
    return speed > 0.0f ? over / speed : 0.0f;
}

float ClipPlayer::advance(Entry& e, float dt) {
    AnimationState& s = e.state;
    const float delta = dt * s.speed_;
    // A zero speed or a zero dt moves nothing: no events fire, and a Once state cannot end here.
    if (delta == 0.0f) return -1.0f;
    const float t0 = s.time_;
    const float t1 = t0 + delta;
    if (s.effectiveWrapMode() == WrapMode::Loop) {
        advanceLoop(e, t0, t1);
        return -1.0f;
    }
    return advanceClamped(e, t0, t1);
}

void ClipPlayer::moveFades(float dt) {
    for (auto& e : states_) {
        AnimationState& s = e->state;
        if (!s.enabled_ || s.fadeRate_ <= 0.0f) continue;
        const float step = s.fadeRate_ * dt;
        // min and max stop the weight exactly on the target, so the float comparison below is
        // reliable.
        s.weight_ = s.weight_ < s.fadeTarget_ ? std::min(s.fadeTarget_, s.weight_ + step)
                                              : std::max(s.fadeTarget_, s.weight_ - step);
        if (s.weight_ != s.fadeTarget_) continue;
        s.fadeRate_ = 0.0f;
        if (s.fadeTarget_ == 0.0f && s.stopAtZero_) halt(s);
    }
}

void ClipPlayer::startQueued(float leftover) {
    // Several short states may pass in one update: with 0.5 s left, a queued Once clip lasting 0.2
    // s ends and hands 0.3 s to the next. The guard ends the loop after 64 rounds; names still
    // queued wait for a later update.
    for (int guard = 0; guard < kMaxWrapsPerUpdate && !queued_.empty() && !busy(); ++guard) {
        Entry* e = find(queued_.front());
        queued_.pop_front();
        if (!e) continue;
        startPlaying(*e);
        leftover = leftover > 0.0f ? advance(*e, leftover) : -1.0f;
    }
}

void ClipPlayer::update(float dt) {
    finished_.clear();
    float leftover = -1.0f;
    for (auto& e : states_)
        if (e->state.enabled_) leftover = std::max(leftover, advance(*e, dt));
    // Runs after the advance, so a state that ended is recorded with its weight from before this
    // fade step.
    moveFades(dt);
    // When nothing ended, leftover is -1 and is raised to 0: the queued state then starts without
    // being advanced.
    if (!queued_.empty() && !busy()) startQueued(std::max(0.0f, leftover));
    computePose();
}

void ClipPlayer::sample() {
    finished_.clear();
    computePose();
}

void ClipPlayer::accumulate(const Entry& e, float time, float weight) {
    const auto& curves = e.state.clip()->curves();
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const auto c = static_cast<std::size_t>(e.channelOf[i]);
        sum_[c] += weight * curves[i].curve.evaluate(time);
        weightSum_[c] += weight;
    }
}

// Dividing by the summed weight means weights need not add up to 1: value 4 at weight 0.25 and
// value 8 at weight 0.75 give 7, while a lone state at weight 0.1 shows its full value. Channels
// without weight are left out of the pose.
void ClipPlayer::computePose() {
    pose_.clear();
    sum_.assign(channels_.size(), 0.0f);
    weightSum_.assign(channels_.size(), 0.0f);
    for (const auto& e : states_)
        if (e->state.enabled_ && e->state.weight_ > 0.0f) accumulate(*e, e->state.time_, e->state.weight_);
    // States that ended this update still show their end on channels nothing
    // else animates now.
    liveSum_.swap(sum_);
    liveWeight_.swap(weightSum_);
    sum_.assign(channels_.size(), 0.0f);
    weightSum_.assign(channels_.size(), 0.0f);
    for (const auto& f : finished_)
        if (f.weight > 0.0f) accumulate(*f.entry, f.time, f.weight);
    for (std::size_t c = 0; c < channels_.size(); ++c) {
        if (liveWeight_[c] > 0.0f)
            pose_.push_back({static_cast<int>(c), liveSum_[c] / liveWeight_[c]});
        else if (weightSum_[c] > 0.0f)
            pose_.push_back({static_cast<int>(c), sum_[c] / weightSum_[c]});
    }
}

std::vector<FiredEvent> ClipPlayer::takeEvents() {
    std::vector<FiredEvent> out;
    out.swap(events_);
    return out;
}

}  // namespace engine
