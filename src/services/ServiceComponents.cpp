/*
 * Connects the services to the engine and the game at start-up: one function makes the component
 * classes known to the registry by name, the other installs the sound and hardware services and
 * gives the data layer its source for the user id.
 */
#include "src/services/ServiceComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/data/DataCore.h"
#include "src/services/AudioPlayer.h"
#include "src/services/BrindelPrivacyPrompt.h"
#include "src/services/BrindelSdk.h"
#include "src/services/CrashReportMgr.h"
#include "src/services/DetectHardware.h"
#include "src/services/SdkPageOverlay.h"
#include "src/services/ShootingSound.h"
#include "src/services/SoundEngine.h"
#include "src/services/SoundManager.h"
#include "src/services/VibratorManager.h"

namespace Services {

// Each string is tied to the class beside it, so renaming a class does not change the name it is
// registered under.
void registerServiceComponents(engine::ComponentRegistry& registry) {
    registry.add<Tarvo::Sound::AudioPlayer>("AudioPlayer");
    registry.add<Tarvo::Sound::SoundEngine>("SoundEngine");
    registry.add<BrindelSdk>("BrindelSdk");
    registry.add<BrindelPrivacyPrompt>("BrindelPrivacyPrompt");
    registry.add<CrashReportMgr>("CrashReportMgr");
    registry.add<SdkPageOverlay>("SdkPageOverlay");
    registry.add<VibratorAndroid>("VibratorAndroid");
}

void installServices() {
    Tarvo::Sound::SoundManager::Install();
    Tarvo::Sound::ShootingSound::Install();
    DetectHardware::Install();
    // The id is asked for at each use of the plug, not captured here.
    Tarvo::Data::DataCore::plugs().userUuid = [] { return BrindelSdk::GetUserUuid(); };
}

} // namespace Services
