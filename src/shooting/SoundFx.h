#pragma once
// The sound cues the shooter plays, as the sound manager of the services
// layer offers them. That layer stands above this one, so the shooter reaches
// it through this interface; until something is registered no cue plays and
// every clip counts as missing.

#include <cstdint>
#include <string>

#include "src/services/MuteType.h"
#include "src/services/SoundEnum.h"

class ISoundFx {
public:
    virtual ~ISoundFx() = default;
    // Plays the cue; the channel used, or -1 when nothing plays (muted, no clip).
    virtual int32_t PlaySoundfx(SoundEnum se, bool loop) = 0;
    // Stops a channel; a negative channel is ignored.
    virtual void Stop(int32_t channel) = 0;
    // Length in seconds of the cue's clip; 0 without a clip.
    virtual float getSoundTime(SoundEnum se) = 0;
    // Plays the clip of that name on a channel of the mute group `musk`.
    virtual void Play(const std::string& name, MuteType musk, bool loop, float vol) {
        (void)name;
        (void)musk;
        (void)loop;
        (void)vol;
    }

    // The registered sound manager, or none.
    static ISoundFx* current();
    static void current(ISoundFx* sound);
};
