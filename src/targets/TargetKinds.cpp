/*
 * Gives a terrorist component its death check and its serialized fields.
 */
#include "src/targets/TargetKinds.h"

#include "engine/scene/FieldArchive.h"
#include "src/targets/TargetObject.h"

// Asks the target itself; once that target is gone the answer is false.
bool TargetTerrorist::IsDead() const {
    auto t = targetObj.lock();
    return t && t->IsDead();
}

void TargetTerrorist::serialize(engine::FieldArchive& ar) {
    ar("type", type)("explodeHitScore", explodeHitScore)("bullet", bullet);
}
