/*
 * Hands the given registry to each area of the game in turn, then runs the install calls, which
 * take no argument and so do not depend on which registry was passed. The Systems constructor
 * calls it just before it creates the assets, so the component types are known by the time
 * templates are read.
 */
#include "app/GameSetup.h"

#include "src/core/CoreComponents.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/screens/PointerOverUI.h"
#include "src/screens/ScreenRegistry.h"
#include "src/screens/StartupComponents.h"
#include "src/services/ServiceComponents.h"
#include "src/services/WindAmbience.h"
#include "src/shooting/ShootingComponents.h"
#include "src/targets/FieldPlugins.h"
#include "src/targets/TargetComponents.h"

namespace app {

void registerGame(engine::ComponentRegistry& registry) {
    TarvoCore::registerCoreComponents(registry);
    Screens::registerStartupComponents(registry);
    Shooting::registerShootingComponents(registry);
    Tarvo::Fields::registerFieldComponents(registry);
    Screens::registerScreens(registry);
    Targets::registerTargetComponents(registry);
    Services::registerServiceComponents(registry);
    Screens::installResLoader();
    Screens::installPointerRaycaster();
    Tarvo::Data::DataCore::Install();
    Tarvo::Data::PlayerProxy::Install();
    Services::installServices();
    Services::installWindAmbience();
}

} // namespace app
