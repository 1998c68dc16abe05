#include "src/services/ServiceComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/services/AudioPlayer.h"
#include "src/services/SoundEngine.h"
#include "src/services/SoundManager.h"

namespace Services {

void registerServiceComponents(engine::ComponentRegistry& registry) {
    registry.add<Tarvo::Sound::AudioPlayer>("AudioPlayer");
    registry.add<Tarvo::Sound::SoundEngine>("SoundEngine");
}

void installServices() {
    Tarvo::Sound::SoundManager::Install();
}

} // namespace Services
