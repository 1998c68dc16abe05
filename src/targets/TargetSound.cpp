/*
 * Passes effect names and loaded clips on to the sound manager and reads the player's mute setting
 * from the data core. Both are looked up anew on each call and either may be absent: playback is
 * then skipped, and the mute setting counts as MuteType::None.
 */
#include "src/targets/TargetSound.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "src/core/Core.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/services/SoundManager.h"

namespace {

void note(std::string_view what) {
    // A literal and a string_view cannot be joined with +, so the name is copied into a string
    // first.
    engine::log::debug("targets: sound " + std::string(what));
}

} // namespace

void TargetSound::PlayCache(std::string_view name) {
    note(name);
    if (auto* sound = TarvoCore::Core::Sound)
        sound->PlayCache(std::string(name), MuteType::SoundEff, false, 1.0f);
}

void TargetSound::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip)
        return;
    note(clip->name());
    if (auto* sound = TarvoCore::Core::Sound)
        sound->PlayClip(clip, false, MuteType::SoundEff);
}

bool TargetSound::EffectsMuted() {
    auto* core = TarvoCore::Core::DCore;
    auto* player = core ? core->getNetworkProxy<Tarvo::Data::PlayerProxy>() : nullptr;
    const MuteType mute = player ? MuteTypeCls::fromStored(player->MuteType()) : MuteType::None;
    return MuteTypeCls::check(mute, MuteType::SoundEff);
}
