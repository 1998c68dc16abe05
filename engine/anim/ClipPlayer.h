#pragma once
// The clip player behind the Animation component, on plain values: named clip
// states in insertion order, play / cross-fade / queue / stop / rewind /
// sample, and per update the blended pose and the events that fired.
//
// Each frame `update(dt)`:
//  1. advances every playing state by dt × its speed, wrapping by its mode and
//     collecting the events it passed (forward over [t0, t1), backward over
//     (t1, t0]; the far end of a pass is included when the pass ends there,
//     so every event fires once per pass). A Once state that reaches its end (or its
//     start, playing backwards) is sampled there one last time, then stops and
//     rewinds.
//  2. moves cross-fade weights; a state faded to 0 stops and rewinds.
//  3. when nothing plays any more (a ClampForever state holding its end counts
//     as done), starts the next queued state with the time left over.
//  4. blends the playing states into the pose: per channel, the weighted mean
//     of the states that animate it.
// The owner then applies `pose()` and fires `takeEvents()`, in that order.

#include <deque>
#include <utility>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationState.h"

namespace engine {

// One animated property of one node.
struct PoseChannel {
    std::string path;
    std::string property;
};

struct ChannelValue {
    int channel;
    float value;
};

struct FiredEvent {
    std::string state;
    AnimationEvent event;
};

class ClipPlayer {
public:
    static constexpr float kDefaultFade = 0.3f;

    // Adds a state named `name` (the clip's own name when empty) playing clip;
    // a state of that name already there gets the new clip. Nothing for a null
    // clip.
    AnimationState* addClip(std::shared_ptr<AnimationClip> clip, const std::string& name = {});
    bool removeClip(std::string_view name);

    AnimationState* state(std::string_view name);
    const AnimationState* state(std::string_view name) const;
    std::size_t stateCount() const { return states_.size(); }
    AnimationState* stateAt(std::size_t i) { return i < states_.size() ? &states_[i]->state : nullptr; }

    // Stops every other state and plays this one from its current time.
    bool play(std::string_view name);
    // Fades this state in and every other playing state out over fadeLength.
    bool crossFade(std::string_view name, float fadeLength = kDefaultFade);
    // Plays this state once everything now playing has ended (at once when
    // nothing plays).
    bool queue(std::string_view name);
    // Stops (and rewinds) every state, or one; forgets queued plays.
    void stop();
    bool stop(std::string_view name);
    void rewind();
    bool rewind(std::string_view name);

    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;

    void update(float dt);
    // The pose of the playing states at their current times, nothing advanced.
    void sample();

    const std::vector<PoseChannel>& channels() const { return channels_; }
    // The pose of the last update or sample.
    const std::vector<ChannelValue>& pose() const { return pose_; }
    std::vector<FiredEvent> takeEvents();

private:
    struct Entry {
        AnimationState state;
        std::vector<int> channelOf;  // per curve of the clip
    };
    // A Once state that ended this update: sampled at its end one last time.
    struct Finished {
        const Entry* entry;
        float time;
        float weight;
    };

    Entry* find(std::string_view name);
    const Entry* find(std::string_view name) const;
    void bindChannels(Entry& e);
    void startPlaying(Entry& e);
    void halt(AnimationState& s);
    // Advances one state; returns the seconds left over when a Once pass ended
    // during dt (the state is then halted and noted in finished_), or a
    // negative number when it did not end.
    float advance(Entry& e, float dt);
    void advanceLoop(Entry& e, float t0, float t1);
    float advanceClamped(Entry& e, float t0, float t1);
    void fireRange(const Entry& e, float from, float to, bool includeFrom, bool includeTo);
    void moveFades(float dt);
    void startQueued(float leftover);
    bool busy() const;
    bool holding(const AnimationState& s) const;
    void accumulate(const Entry& e, float time, float weight);
    void computePose();

    std::vector<std::unique_ptr<Entry>> states_;  // stable addresses for AnimationState*
    std::vector<Finished> finished_;
    std::vector<float> sum_, weightSum_, liveSum_, liveWeight_;  // scratch for blending
    std::vector<PoseChannel> channels_;
    std::deque<std::string> queued_;
    std::vector<ChannelValue> pose_;
    std::vector<FiredEvent> events_;
};

}  // namespace engine
