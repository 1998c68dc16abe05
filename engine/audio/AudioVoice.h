#pragma once
// Plays one clip at a time on a mixer channel: the working part of an audio
// source. It takes a free channel of the current AudioSystem when it plays
// and gives it back when it stops or is destroyed. With a silent system (or
// none) it plays without sound: it reports playing for the clip's length, or
// for ever when looping (timed on the system's clock), so game logic that waits for sounds runs the same.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

struct Mix_Chunk;

namespace engine {

class AudioVoice {
public:
    AudioVoice() = default;
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void clip(std::shared_ptr<AudioClip> c); // stops what plays when the clip changes

    bool loop() const { return loop_; }
    void loop(bool on) { loop_ = on; }

    float volume() const { return volume_; }
    void volume(float v); // clamped to 0..1, applied at once while playing

    // Applied from the next play by resampling the clip (higher and shorter
    // above 1); a pitch that is not positive plays the clip as it is.
    float pitch() const { return pitch_; }
    void pitch(float p) { pitch_ = p; }

    void play(); // restarts from the beginning; without a clip does nothing
    void stop();
    bool isPlaying() const;
    float time() const; // seconds into the clip; 0 when not playing

    int32_t channel() const { return channel_; } // -1 when not on a mixer channel

private:
    double elapsed() const;
    void applyVolume() const;
    // The clip's length at the current play's pitch.
    double playLength() const;
    // The chunk to play: the clip's own, or a resampled copy kept while it plays.
    Mix_Chunk* chunkAtPitch();
    void freePitched();

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool started_ = false; // play() ran and stop() did not
    int32_t channel_ = -1;
    uint64_t token_ = 0;
    double start_ = 0.0; // on AudioSystem::now()
    float playPitch_ = 1.0f;
    Mix_Chunk* pitched_ = nullptr;
    std::vector<int16_t> pitchedSamples_;
};

} // namespace engine
