/*
 * Connects start-up code to the engine by registering component types under their scene names and
 * giving the service locator its loader.
 */
#include "src/screens/StartupComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/core/Core.h"
#include "src/core/ResLoaderMgr.h"
#include "src/screens/BGMusic.h"
#include "src/screens/FramerateController.h"
#include "src/screens/Game.h"
#include "src/screens/Global.h"

namespace Screens {

void registerStartupComponents(engine::ComponentRegistry& registry) {
    registry.add<Global>("Global");
    registry.add<FramerateController>("FramerateController");
    registry.add<BGMusic>("BGMusic");
    registry.add<Game>("Game");
    registry.add<FullTurbo>("FullTurbo");
}

void installResLoader() {
    // A callable is stored, not the loader itself, so Instance() runs when the service is
    // requested.
    TarvoCore::Core::services().resLoader = [] { return Tarvo::Loader::ResLoaderMgr::Instance(); };
}

} // namespace Screens
