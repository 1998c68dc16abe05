/*
 * Ties three component classes to the names that scene data uses for them; a changed string no
 * longer matches scenes holding the old one.
 */
#include "src/core/CoreComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/core/CoroutineProvider.h"
#include "src/core/MediatorPlug.h"
#include "src/core/MonoAsyncTask.h"

namespace TarvoCore {

void registerCoreComponents(engine::ComponentRegistry& registry) {
    registry.add<Tarvo::Entity::MediatorPlug>("MediatorPlug");
    registry.add<Tarvo::Util::MonoAsyncTask>("MonoAsyncTask");
    registry.add<Tarvo::Util::CoroutineProvider>("CoroutineProvider");
}

}  // namespace TarvoCore
