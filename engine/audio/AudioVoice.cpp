#include "engine/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>

#include <SDL_mixer.h>

#include "engine/audio/AudioSystem.h"

namespace engine {

AudioVoice::~AudioVoice() {
    stop();
}

void AudioVoice::clip(std::shared_ptr<AudioClip> c) {
    if (c == clip_)
        return;
    stop();
    clip_ = std::move(c);
}

void AudioVoice::volume(float v) {
    volume_ = std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f);
    applyVolume();
}

void AudioVoice::applyVolume() const {
    AudioSystem* sys = AudioSystem::current();
    if (sys && !sys->silent() && sys->owns(channel_, token_))
        Mix_Volume(channel_, static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
}

void AudioVoice::play() {
    if (!clip_)
        return;
    stop();
    started_ = true;
    start_ = AudioSystem::now();
    AudioSystem* sys = AudioSystem::current();
    if (!sys || sys->silent() || !clip_->chunk())
        return; // plays silently
    token_ = AudioSystem::newToken();
    channel_ = sys->acquire(token_);
    if (channel_ < 0) {
        started_ = false; // dropped: every channel is busy
        return;
    }
    applyVolume();
    if (Mix_PlayChannel(channel_, clip_->chunk(), loop_ ? -1 : 0) < 0) {
        sys->release(channel_, token_);
        channel_ = -1;
        started_ = false;
    }
}

void AudioVoice::stop() {
    started_ = false;
    if (channel_ < 0)
        return;
    if (AudioSystem* sys = AudioSystem::current())
        sys->release(channel_, token_);
    channel_ = -1;
}

bool AudioVoice::isPlaying() const {
    if (!started_ || !clip_)
        return false;
    if (channel_ >= 0) {
        const AudioSystem* sys = AudioSystem::current();
        return sys && sys->playing(channel_, token_);
    }
    return loop_ || elapsed() < clip_->length();
}

double AudioVoice::elapsed() const {
    return AudioSystem::now() - start_;
}

float AudioVoice::time() const {
    if (!isPlaying())
        return 0.0f;
    const double len = clip_->length();
    const double t = elapsed();
    if (len <= 0.0)
        return 0.0f;
    return static_cast<float>(loop_ ? std::fmod(t, len) : std::min(t, len));
}

} // namespace engine
