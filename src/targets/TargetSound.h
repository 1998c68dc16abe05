#pragma once
// The target side's sound effects: played once, at volume 1, as sound
// effects through the game's sound manager (silent while the player has
// muted effects). Each call also writes a debug line naming what plays, and
// without a sound manager (bare test worlds) that line is all.

#include <memory>
#include <string_view>

namespace engine {
class AudioClip;
}

class TargetSound {
public:
    // A sound effect by name, from the sound cache.
    static void PlayCache(std::string_view name);
    // A loaded clip; nothing for none.
    static void PlayClip(const std::shared_ptr<engine::AudioClip>& clip);
    // Whether the player's stored mute setting includes sound effects (a
    // stored value that is no mute setting counts as none).
    static bool EffectsMuted();
};
