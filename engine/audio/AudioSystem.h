#pragma once
// Opens the sound device through SDL2_mixer for as long as it lives, and
// hands out mixer channels to the sources that play. A device that cannot be
// opened (no sound card) leaves the system silent: everything keeps working,
// sources report playing for their clip's length, nothing is heard.
//
// One system lives at a time; sources find it through current(). A second
// one made while the first lives is refused (logged) and stays silent.
// Headless runs use SDL's dummy driver.
//
// Silent voices count their playing time on the system's clock: the wall
// clock by default; the game sets the frames' unscaled time, so a clip of L
// seconds frees its channel after L seconds of frames in every run (tests
// set their own clock). A mix hook receives the mixed output of an open
// device (on the mixer's thread).

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace engine {

class AudioSystem {
public:
    struct Options {
        bool headless = false; // use SDL's dummy driver unless SDL_AUDIODRIVER says otherwise
        bool silent = false;   // do not open a device at all
        int32_t frequency = 44100;
        int32_t channels = 16; // initial mixer channels; more are added when all are busy
    };

    AudioSystem();
    explicit AudioSystem(const Options& options);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem* current();

    using Clock = std::function<double()>; // monotonic seconds
    // Replaces the clock of silent voices; empty restores the wall clock.
    void clock(Clock c) { clock_ = std::move(c); }
    // The current system's clock, or the wall clock without a system.
    static double now();

    // Receives every mixed block (interleaved samples of the output format)
    // while the device is open; empty removes it. Called on the mixer's thread.
    using MixHook = std::function<void(std::span<const uint8_t> block)>;
    void mixHook(MixHook hook);

    bool silent() const { return !open_; }
    int32_t frequency() const { return frequency_; }
    int32_t outputChannels() const { return outputChannels_; }
    int32_t bytesPerSample() const { return bytesPerSample_; }
    int32_t mixerChannels() const { return static_cast<int32_t>(owners_.size()); }

    // Channel handling for sources. A token names one play of one source;
    // a channel belongs to the token that last took it until it finishes.
    static uint64_t newToken();
    int32_t acquire(uint64_t token); // a channel not playing, or -1 when none can be had
    bool owns(int32_t channel, uint64_t token) const;
    bool playing(int32_t channel, uint64_t token) const;
    void release(int32_t channel, uint64_t token); // halts the channel if the token still owns it

    static constexpr int32_t kMaxMixerChannels = 256;

private:
    void openDevice(const Options& options);
    bool grow();

    bool open_ = false;
    bool sdlAudio_ = false;
    int32_t frequency_ = 0;
    int32_t outputChannels_ = 0;
    int32_t bytesPerSample_ = 0;
    std::vector<uint64_t> owners_;
    bool current_ = false;
    Clock clock_;
    MixHook mixHook_;
};

} // namespace engine
