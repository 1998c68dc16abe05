/*
 * Binds each component class to the string that field data gives as its "type", as in
 * "FieldSkySettings"; a changed string here no longer matches data written with the old one,
 * whatever the class is called.
 */
#include "src/targets/FieldPlugins.h"

#include "src/targets/FieldSkySettings.h"
#include "src/targets/PrefabLightmapData.h"

namespace Tarvo::Fields {

void registerFieldComponents(engine::ComponentRegistry& registry) {
    registry.add<MilitaryPlugin>("MilitaryPlugin");
    registry.add<OutFactoryPlugin>("OutFactoryPlugin");
    registry.add<FactoryIIPlugin>("FactoryIIPlugin");
    registry.add<GaragePlugin>("GaragePlugin");
    registry.add<HarbourPlugin>("HarbourPlugin");
    registry.add<PrefabLightmapData>("PrefabLightmapData");
    registry.add<BaseChallenge>("BaseChallenge");
    registry.add<FieldSkySettings>("FieldSkySettings");
}

} // namespace Tarvo::Fields
