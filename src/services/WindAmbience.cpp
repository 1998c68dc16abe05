/*
 * Fills the wind's two sound hooks with lambdas that look up the sound manager at the moment of
 * each fade.
 */
#include "src/services/WindAmbience.h"

#include "src/core/Core.h"
#include "src/services/SoundManager.h"
#include "src/shooting/WindManager.h"

namespace Services {

void installWindAmbience() {
    WindManager::sound.FadeInSound = [](SoundEnum se, bool loop, float fade) -> int32_t {
        auto* manager = TarvoCore::Core::Sound;
        // Without a manager the caller still gets a value, -1, from the fade-in.
        return manager ? manager->FadeInSound(se, loop, fade) : -1;
    };
    WindManager::sound.FadeOutSound = [](int32_t layer, float fade) {
        if (auto* manager = TarvoCore::Core::Sound)
            manager->FadeOutSound(layer, fade);
    };
}

} // namespace Services
