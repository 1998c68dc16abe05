#pragma once
// Sounds started from scene events (animation and control events call these
// by name). A looping sound is kept by name while it plays, so asking for
// the same loop again does nothing until StopSoundfx removed it.

#include <cstdint>
#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace Tarvo::Sound {

class AudioPlayer : public engine::Behaviour {
public:
    AudioPlayer() = default;
    AudioPlayer(const AudioPlayer& other) : engine::Behaviour(other) {}

    void PlaySoundfxOnce(const std::string& audioName);
    // Nothing while the name is kept, or while effects are muted (no entry is made).
    void PlaySoundfxLoop(const std::string& audioName);
    // Removes the name; stops its channel only while that channel still plays the name's clip.
    void StopSoundfx(const std::string& audioName);
    void PlayBGM();

    std::map<std::string, int32_t> soundLayers;

protected:
    void bindMethods() override;
};

} // namespace Tarvo::Sound
