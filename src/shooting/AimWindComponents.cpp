#include "src/shooting/AimWindComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/shooting/AimController.h"
#include "src/shooting/FingerControlTarget.h"
#include "src/shooting/WindEffect.h"

void registerAimWindComponents(engine::ComponentRegistry& registry) {
    registry.add<AimController>("AimController");
    registry.add<FingerControlTarget>("FingerControlTarget");
    registry.add<WindEffect>("WindEffect");
}
