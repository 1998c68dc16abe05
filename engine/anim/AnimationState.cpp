/*
 * Derives length, normalised time and wrap mode from the clip, with fallbacks for a state that has
 * no clip.
 */
#include "engine/anim/AnimationState.h"

#include <atomic>

namespace engine {
namespace {

std::int32_t nextHash() {
    static std::atomic<std::int32_t> counter{0};
    return ++counter;
}

}  // namespace

AnimationState::AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
    : name_(std::move(name)), clip_(std::move(clip)), hash_(nextHash()) {}

// Not limited to 0..1: time 0.75 in a clip of 0.5 seconds gives 1.5.
float AnimationState::normalizedTime() const {
    const float len = length();
    return len > 0.0f ? time_ / len : 0.0f;
}

// Without a length this sets the time to 0.
void AnimationState::normalizedTime(float n) { time_ = n * length(); }

float AnimationState::length() const { return clip_ ? clip_->length() : 0.0f; }

WrapMode AnimationState::effectiveWrapMode() const {
    if (wrapMode_ != WrapMode::Default) return wrapMode_;
    return clip_ ? clip_->wrapMode() : WrapMode::Once;
}

}  // namespace engine
