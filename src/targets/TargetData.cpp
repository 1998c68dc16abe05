/*
 * Hands the designer-set fields of the target components to the field archive, each under a key
 * equal to its member name. TargetData passes its node names as the nested "shape" entry, which
 * TargetShapeData lists itself.
 */
#include "src/targets/TargetData.h"

#include "src/targets/AnimationPlayer.h"

void TargetShapeData::serialize(engine::FieldArchive& ar) {
    ar("center", center)("HitDeathNode", HitDeathNode)("EventNodeName", EventNodeName)(
        "ShatterPosNode", ShatterPosNode)("aniPlayer", aniPlayer);
}

void TargetData::serialize(engine::FieldArchive& ar) {
    ar("shape", shape)("TargetEffectID", TargetEffectID)("TargetScoreAreaGroupID",
                                                         TargetScoreAreaGroupID)("colliders", colliders);
}

void TargetChild::serialize(engine::FieldArchive& ar) {
    ar("nodes", nodes)("roundTargetIds", roundTargetIds)("roundIntervals", roundIntervals);
}
