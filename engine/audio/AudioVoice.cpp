/*
 * Plays one clip at a time, on a mixer channel when there is a device and by timing alone
 * otherwise. play() ends the previous run, notes the start time and pitch, and takes a channel
 * under a new token; stop() gives the channel back before freeing the resampled samples it may be
 * reading. The position is always counted on the AudioSystem clock, while a held channel's playing
 * state comes from the mixer.
 */
#include "engine/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>

#include <SDL_mixer.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Resample.h"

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
    // NaN becomes 0 first, because clamp would let it through.
    volume_ = std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f);
    applyVolume();
}

void AudioVoice::applyVolume() const {
    AudioSystem* sys = AudioSystem::current();
    if (sys && !sys->silent() && sys->owns(channel_, token_))
        Mix_Volume(channel_, static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
}

namespace {

bool changesPitch(float p) {
    return p > 0.0f && std::isfinite(p) && std::abs(p - 1.0f) > 1e-3f;
}

} // namespace

// Needs a clip. It uses the pitch captured by play(): a 3 second clip at 1.5 lasts 2 seconds.
double AudioVoice::playLength() const {
    return changesPitch(playPitch_) ? clip_->length() / playPitch_ : clip_->length();
}

// The chunk points into pitchedSamples_, so it is freed before the buffer is cleared.
void AudioVoice::freePitched() {
    if (pitched_)
        Mix_FreeChunk(pitched_); // the samples stay ours
    pitched_ = nullptr;
    pitchedSamples_.clear();
}

// Falls back to the clip's own chunk when the output is not native 16-bit or when resampling
// fails, so the sound still plays, at its normal pitch. play() has already checked that this chunk
// exists.
Mix_Chunk* AudioVoice::chunkAtPitch() {
    Mix_Chunk* own = clip_->chunk();
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!changesPitch(playPitch_) || !Mix_QuerySpec(&freq, &format, &channels) || format != AUDIO_S16SYS)
        return own;
    const std::span<const int16_t> in(reinterpret_cast<const int16_t*>(own->abuf),
                                      own->alen / sizeof(int16_t));
    pitchedSamples_ = audio::resampleS16(in, channels, playPitch_);
    if (pitchedSamples_.empty())
        return own;
    pitched_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pitchedSamples_.data()),
                                 static_cast<Uint32>(pitchedSamples_.size() * sizeof(int16_t)));
    if (!pitched_)
        return own;
    pitched_->volume = own->volume;
    return pitched_;
}

void AudioVoice::play() {
    if (!clip_)
        return;
    stop();
    started_ = true;
    start_ = AudioSystem::now();
    playPitch_ = pitch_;
    AudioSystem* sys = AudioSystem::current();
    // started_ stays true on this path, so isPlaying() and time() run on the clock.
    if (!sys || sys->silent() || !clip_->chunk())
        return; // plays silently
    token_ = AudioSystem::newToken();
    channel_ = sys->acquire(token_);
    if (channel_ < 0) {
        started_ = false; // dropped: every channel is busy
        return;
    }
    // Set before the sound starts, so it does not begin at the volume the channel's last user
    // left.
    applyVolume();
    // The last argument counts repeats: -1 loops until halted, 0 plays once.
    if (Mix_PlayChannel(channel_, chunkAtPitch(), loop_ ? -1 : 0) < 0) {
        sys->release(channel_, token_);
        channel_ = -1;
        started_ = false;
    }
}

void AudioVoice::stop() {
    started_ = false;
    if (channel_ >= 0) {
        if (AudioSystem* sys = AudioSystem::current())
            sys->release(channel_, token_);
        channel_ = -1;
    }
    freePitched();
}

bool AudioVoice::isPlaying() const {
    if (!started_ || !clip_)
        return false;
    if (channel_ >= 0) {
        const AudioSystem* sys = AudioSystem::current();
        // False once the sound has ended or another token has taken the channel.
        return sys && sys->playing(channel_, token_);
    }
    return loop_ || elapsed() < playLength();
}

double AudioVoice::elapsed() const {
    return AudioSystem::now() - start_;
}

float AudioVoice::time() const {
    if (!isPlaying())
        return 0.0f;
    const double len = playLength();
    const double t = elapsed();
    if (len <= 0.0)
        return 0.0f;
    // Five seconds into a 2 second clip, a looping voice reads 1; without looping the value is
    // capped at 2.
    return static_cast<float>(loop_ ? std::fmod(t, len) : std::min(t, len));
}

} // namespace engine
