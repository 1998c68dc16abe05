#pragma once
// A decoded sound (WAV or OGG), ready for the mixer. Clips are shared: every
// source playing one holds it. When the mixer is silent (no sound device) a
// clip still knows its length, so timing logic runs the same.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/scene/Asset.h"

struct Mix_Chunk;

namespace engine {

class AudioClip : public Asset {
public:
    // Nullptr, with a logged error, when the bytes are not a sound we can read.
    static std::shared_ptr<AudioClip> loadFile(const std::string& path);
    static std::shared_ptr<AudioClip> loadMemory(std::span<const uint8_t> bytes, std::string name);

    struct Key { // only the loaders make clips
    private:
        Key() = default;
        friend class AudioClip;
    };
    AudioClip(Key, std::string name, Mix_Chunk* chunk, float length);
    ~AudioClip() override;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    float length() const { return length_; }    // seconds
    Mix_Chunk* chunk() const { return chunk_; } // nullptr when decoded without a mixer

private:
    std::string name_;
    Mix_Chunk* chunk_ = nullptr;
    float length_ = 0.0f;
};

} // namespace engine
