/*
 * Makes WindEffect available to the component registry under its own name.
 */
#include "src/shooting/AimWindComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/shooting/WindEffect.h"

void registerAimWindComponents(engine::ComponentRegistry& registry) {
    registry.add<WindEffect>("WindEffect");
}
