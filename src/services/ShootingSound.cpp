/*
 * Forwards the shooting code's sound calls to the SoundManager instance, fetched anew for each
 * call.
 */
#include "src/services/ShootingSound.h"

#include "src/services/SoundManager.h"

namespace Tarvo::Sound {

void ShootingSound::Install() {
    // Static, because ISoundFx keeps a pointer to it after Install returns.
    static ShootingSound forwarder;
    ISoundFx::current(&forwarder);
}

int32_t ShootingSound::PlaySoundfx(SoundEnum se, bool loop) {
    return SoundManager::Instance()->PlaySoundfx(se, loop);
}

void ShootingSound::Stop(int32_t channel) {
    // A negative number stands for no channel, as with the -1 of a failed start, so there is
    // nothing to stop.
    if (channel >= 0)
        SoundManager::Instance()->Stop(channel);
}

float ShootingSound::getSoundTime(SoundEnum se) {
    return SoundManager::Instance()->getSoundTime(static_cast<int32_t>(se));
}

void ShootingSound::Play(const std::string& name, MuteType musk, bool loop, float vol) {
    SoundManager::Instance()->Play(name, musk, loop, vol);
}

} // namespace Tarvo::Sound
