/*
 * Registers the startup components by name and connects the resource loader to the core services.
 */
#include "src/core/StartupComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/core/BGMusic.h"
#include "src/core/Core.h"
#include "src/core/FramerateController.h"
#include "src/core/Game.h"
#include "src/core/Global.h"
#include "src/core/ResLoaderMgr.h"

namespace TarvoCore {

void registerStartupComponents(engine::ComponentRegistry& registry) {
    registry.add<Global>("Global");
    registry.add<FramerateController>("FramerateController");
    registry.add<BGMusic>("BGMusic");
    registry.add<Game>("Game");
    registry.add<FullTurbo>("FullTurbo");
}

void installResLoader() {
    // Stores a function rather than the pointer, so the manager is not created until something
    // first asks for it.
    Core::services().resLoader = [] { return Tarvo::Loader::ResLoaderMgr::Instance(); };
}

}  // namespace TarvoCore
