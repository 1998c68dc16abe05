/*
 * Opens SDL_mixer and hands out its channels, recording in owners_ which token last took each one.
 * A voice acquires a channel with a fresh token and shows the same token to query or release it,
 * so a late release cannot halt a channel that has passed to another play. Without a device the
 * same table is used, but an entry then stays busy until it is released.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Log.h"

namespace engine {

namespace {
AudioSystem* g_current = nullptr;
// Incremented before use, so the first token is 1 and 0 can mark a channel without an owner.
std::atomic<uint64_t> g_nextToken{0};
} // namespace

AudioSystem::AudioSystem() : AudioSystem(Options{}) {}

AudioSystem::AudioSystem(const Options& options) {
    // Returning early leaves current_ false, so destroying this object does not clear the first
    // system's registration.
    if (g_current) {
        log::error("audio: a second audio system was made while one is open; it stays silent");
        return;
    }
    g_current = this;
    current_ = true;
    if (!options.silent)
        openDevice(options);
    // openDevice fills the table itself when it succeeds. At least one entry is needed because
    // grow() doubles the count and could never leave zero.
    if (!open_)
        owners_.assign(static_cast<std::size_t>(std::max(options.channels, 1)), 0);
}

AudioSystem::~AudioSystem() {
    if (open_) {
        // The hook goes first, so the mixer thread no longer reaches mixHook_ while the device and
        // the members are torn down.
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
    }
    // Kept apart from open_, since the SDL subsystem may have started even though the device then
    // failed to open.
    if (sdlAudio_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (current_)
        g_current = nullptr;
}

AudioSystem* AudioSystem::current() {
    return g_current;
}

void AudioSystem::openDevice(const Options& options) {
    if (options.headless)
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy"); // the environment still wins
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warning(std::string("audio: no sound system, running silent: ") + SDL_GetError());
        return;
    }
    sdlAudio_ = true;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(options.frequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::warning(std::string("audio: cannot open the sound device, running silent: ") + Mix_GetError());
        Mix_Quit();
        return;
    }
    int freq = 0;
    int channels = 0;
    Uint16 format = 0;
    // The device may run at another rate or channel count than requested; clip lengths depend on
    // the values really in use.
    Mix_QuerySpec(&freq, &format, &channels);
    frequency_ = freq;
    outputChannels_ = channels;
    bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
    const int n = Mix_AllocateChannels(std::max(options.channels, 1));
    owners_.assign(static_cast<std::size_t>(n), 0);
    open_ = true;
}

double AudioSystem::now() {
    if (g_current && g_current->clock_)
        return g_current->clock_();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

namespace {
void postMix(void* udata, Uint8* stream, int len) {
    auto* hook = static_cast<AudioSystem::MixHook*>(udata);
    if (hook && *hook && len > 0)
        (*hook)(std::span<const uint8_t>(stream, static_cast<std::size_t>(len)));
}
} // namespace

void AudioSystem::mixHook(MixHook hook) {
    if (!open_) {
        mixHook_ = std::move(hook);
        return;
    }
    Mix_SetPostMix(nullptr, nullptr); // the mixer holds its lock while replacing the hook
    mixHook_ = std::move(hook);
    // The mixer keeps the address of mixHook_, so this object must not move while the hook is set.
    if (mixHook_)
        Mix_SetPostMix(&postMix, &mixHook_);
}

uint64_t AudioSystem::newToken() {
    return ++g_nextToken;
}

// Takes the lowest free channel. With a device the mixer decides what is busy, so a finished sound
// gives up its channel although its old token is still in the table. After growing, the scan
// repeats and reaches the added entries.
int32_t AudioSystem::acquire(uint64_t token) {
    for (;;) {
        for (std::size_t c = 0; c < owners_.size(); ++c) {
            const int ch = static_cast<int>(c);
            const bool busy = open_ ? Mix_Playing(ch) != 0 : owners_[c] != 0;
            if (!busy) {
                owners_[c] = token;
                return ch;
            }
        }
        if (!grow()) {
            log::warning("audio: every mixer channel is busy; a sound is dropped");
            return -1;
        }
    }
}

bool AudioSystem::grow() {
    const std::size_t n = owners_.size();
    if (n >= static_cast<std::size_t>(kMaxMixerChannels))
        return false;
    // From 16 the table grows to 32, 64, 128 and 256, then refuses; 200 would go straight to 256.
    const std::size_t wanted = std::min<std::size_t>(n * 2, kMaxMixerChannels);
    if (open_)
        Mix_AllocateChannels(static_cast<int>(wanted));
    owners_.resize(wanted, 0);
    return true;
}

bool AudioSystem::owns(int32_t channel, uint64_t token) const {
    return channel >= 0 && static_cast<std::size_t>(channel) < owners_.size() &&
           owners_[static_cast<std::size_t>(channel)] == token;
}

// Ownership alone is not enough, because a token stays in the table after its sound ends, until
// release or reuse.
bool AudioSystem::playing(int32_t channel, uint64_t token) const {
    return owns(channel, token) && open_ && Mix_Playing(channel) != 0;
}

void AudioSystem::release(int32_t channel, uint64_t token) {
    if (!owns(channel, token))
        return;
    if (open_)
        Mix_HaltChannel(channel);
    owners_[static_cast<std::size_t>(channel)] = 0;
}

} // namespace engine
