/*
 * Turns sound bytes into clips, choosing the route by the state of the current AudioSystem at load
 * time. With an open device SDL_mixer decodes the sound into a chunk, and the length follows from
 * the chunk's size. Otherwise only the length is measured and the chunk stays null. Each
 * successful load makes a new clip that owns its chunk.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <stb_vorbis.h>

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// The size test comes first so that memcmp cannot read past a shorter input. In the measuring
// route, anything without this signature is tried as WAV.
bool isOgg(std::span<const uint8_t> b) {
    return b.size() >= 4 && std::memcmp(b.data(), "OggS", 4) == 0;
}

// Length of a sound without a mixer to decode it into.
bool measureWithoutMixer(std::span<const uint8_t> bytes, float& seconds) {
    if (isOgg(bytes)) {
        int error = 0;
        stb_vorbis* v = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
        if (!v)
            return false;
        seconds = stb_vorbis_stream_length_in_seconds(v);
        stb_vorbis_close(v);
        return true;
    }
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL close rw whether or not the load succeeds, so neither path frees it here.
    if (!SDL_LoadWAV_RW(rw, 1, &format, &buffer, &length))
        return false;
    // This is bytes per second: 2 channels of 16-bit samples at 44100 Hz give 176400, so 352800
    // bytes last 2 seconds. A zero rate gives length 0 instead of a division by zero.
    const double frame = format.channels * (SDL_AUDIO_BITSIZE(format.format) / 8.0) * format.freq;
    seconds = frame > 0 ? static_cast<float>(length / frame) : 0.0f;
    SDL_FreeWAV(buffer);
    return true;
}

// The mixer converts a sound to the output format while loading it, so the length is worked out
// from the system's figures and not from the file's own rate or channel count.
float chunkSeconds(const Mix_Chunk& chunk, const AudioSystem& sys) {
    const double perSecond =
        static_cast<double>(sys.frequency()) * sys.outputChannels() * sys.bytesPerSample();
    return perSecond > 0 ? static_cast<float>(chunk.alen / perSecond) : 0.0f;
}

} // namespace

AudioClip::AudioClip(Key, std::string name, Mix_Chunk* chunk, float length)
    : name_(std::move(name)), chunk_(chunk), length_(length) {}

AudioClip::~AudioClip() {
    if (chunk_)
        Mix_FreeChunk(chunk_); // also halts any channel still playing it
}

std::shared_ptr<AudioClip> AudioClip::loadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::error("audio: cannot open sound file \"" + path + "\"");
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return loadMemory(bytes, path);
}

std::shared_ptr<AudioClip> AudioClip::loadMemory(std::span<const uint8_t> bytes, std::string name) {
    if (bytes.empty()) {
        log::error("audio: sound \"" + name + "\" is empty");
        return nullptr;
    }
    AudioSystem* sys = AudioSystem::current();
    if (sys && !sys->silent()) {
        // The stream borrows the bytes, but the decoded chunk has its own buffer, so the caller
        // may drop the bytes after this call.
        Mix_Chunk* chunk =
            Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!chunk) {
            log::error("audio: cannot decode sound \"" + name + "\": " + Mix_GetError());
            return nullptr;
        }
        const float seconds = chunkSeconds(*chunk, *sys);
        return std::make_shared<AudioClip>(Key{}, std::move(name), chunk, seconds);
    }
    float seconds = 0.0f;
    if (!measureWithoutMixer(bytes, seconds)) {
        log::error("audio: cannot decode sound \"" + name + "\"");
        return nullptr;
    }
    return std::make_shared<AudioClip>(Key{}, std::move(name), nullptr, seconds);
}

} // namespace engine
