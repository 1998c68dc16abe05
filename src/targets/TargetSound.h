#pragma once
// The target side's sound effects: played once, at volume 1, on the effects
// channel. Until the game's sound manager is in, each call writes a debug
// line naming what would play, and nothing sounds.

#include <memory>
#include <string_view>

namespace engine {
class AudioClip;
}

class TargetSound {
public:
    static constexpr int kEffectsChannel = 1;

    // A sound effect by name, from the sound cache.
    static void PlayCache(std::string_view name);
    // A loaded clip; nothing for none.
    static void PlayClip(const std::shared_ptr<engine::AudioClip>& clip);
};
