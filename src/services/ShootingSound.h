#pragma once
// The sound manager as the shooting code hears it: the shooter, the arrows,
// the following camera and the shields play their cues through ISoundFx,
// which this forwards to SoundManager.

#include "src/shooting/SoundFx.h"

namespace Tarvo::Sound {

class ShootingSound : public ISoundFx {
public:
    // Registers the one forwarder as the shooting code's sound.
    static void Install();

    int32_t PlaySoundfx(SoundEnum se, bool loop) override;
    void Stop(int32_t channel) override;
    float getSoundTime(SoundEnum se) override;
    void Play(const std::string& name, MuteType musk, bool loop, float vol) override;
};

} // namespace Tarvo::Sound
