#pragma once
// The playback state of one clip inside a player: time, speed, weight, wrap
// mode and whether it is playing. Properties are getters with setter overloads
// of the same name.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<AnimationClip> clip);

    const std::string& name() const { return name_; }
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    // A stable identity, unique among the states of this run (never 0).
    std::int32_t hash() const { return hash_; }

    // Playback speed; negative plays backwards.
    float speed() const { return speed_; }
    void speed(float s) { speed_ = s; }
    // Seconds into the clip.
    float time() const { return time_; }
    void time(float t) { time_ = t; }
    // time / length (0 for a clip of no length).
    float normalizedTime() const;
    void normalizedTime(float n);
    // The clip's length in seconds, whatever the speed.
    float length() const;
    // Default means the clip's own mode.
    WrapMode wrapMode() const { return wrapMode_; }
    void wrapMode(WrapMode m) { wrapMode_ = m; }
    WrapMode effectiveWrapMode() const;
    // Whether the state is playing (it advances and is sampled).
    bool enabled() const { return enabled_; }
    void enabled(bool on) { enabled_ = on; }
    // Blend weight; cross-fades move it.
    float weight() const { return weight_; }
    void weight(float w) { weight_ = w; }

private:
    friend class ClipPlayer;

    std::string name_;
    std::shared_ptr<AnimationClip> clip_;
    std::int32_t hash_;
    float speed_ = 1.0f;
    float time_ = 0.0f;
    WrapMode wrapMode_ = WrapMode::Default;
    bool enabled_ = false;
    float weight_ = 0.0f;
    // Cross-fade: weight moves towards fadeTarget_ at fadeRate_ per second.
    float fadeTarget_ = 1.0f;
    float fadeRate_ = 0.0f;
    bool stopAtZero_ = false;  // disable once faded out
    bool atEnd_ = false;       // a clamped state that has reached its end
};

}  // namespace engine
