#include "app/GameSetup.h"

#include "src/core/CoreComponents.h"
#include "src/core/StartupComponents.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/screens/ScreenRegistry.h"

namespace app {

void registerGame(engine::ComponentRegistry& registry) {
    TarvoCore::registerCoreComponents(registry);
    TarvoCore::registerStartupComponents(registry);
    Screens::registerScreens(registry);
    TarvoCore::installResLoader();
    Tarvo::Data::DataCore::Install();
    Tarvo::Data::PlayerProxy::Install();
}

}  // namespace app
