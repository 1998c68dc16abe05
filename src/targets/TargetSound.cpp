#include "src/targets/TargetSound.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

namespace {

void wouldPlay(std::string_view what) {
    engine::log::debug("targets: sound " + std::string(what) + " on channel " +
                       std::to_string(TargetSound::kEffectsChannel));
}

} // namespace

void TargetSound::PlayCache(std::string_view name) {
    wouldPlay(name);
}

void TargetSound::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip)
        wouldPlay(clip->name());
}
