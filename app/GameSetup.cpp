#include "app/GameSetup.h"

#include "src/core/CoreComponents.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/shooting/ShootingComponents.h"
#include "src/screens/PointerOverUI.h"
#include "src/screens/ScreenRegistry.h"
#include "src/screens/StartupComponents.h"

namespace app {

void registerGame(engine::ComponentRegistry& registry) {
    TarvoCore::registerCoreComponents(registry);
    Screens::registerStartupComponents(registry);
    Screens::registerScreens(registry);
    Screens::installResLoader();
    Screens::installPointerRaycaster();
    Tarvo::Shooting::registerShootingComponents(registry);
    Tarvo::Data::DataCore::Install();
    Tarvo::Data::PlayerProxy::Install();
}

} // namespace app
