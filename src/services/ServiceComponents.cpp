#include "src/services/ServiceComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/data/DataCore.h"
#include "src/services/AudioPlayer.h"
#include "src/services/BrindelPrivacyPrompt.h"
#include "src/services/BrindelSdk.h"
#include "src/services/SoundEngine.h"
#include "src/services/SoundManager.h"

namespace Services {

void registerServiceComponents(engine::ComponentRegistry& registry) {
    registry.add<Tarvo::Sound::AudioPlayer>("AudioPlayer");
    registry.add<Tarvo::Sound::SoundEngine>("SoundEngine");
    registry.add<BrindelSdk>("BrindelSdk");
    registry.add<BrindelPrivacyPrompt>("BrindelPrivacyPrompt");
}

void installServices() {
    Tarvo::Sound::SoundManager::Install();
    Tarvo::Data::DataCore::plugs().userUuid = [] { return BrindelSdk::GetUserUuid(); };
}

} // namespace Services
