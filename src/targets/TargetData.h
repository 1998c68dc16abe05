#pragma once
// What a target's object template carries for the game: the data component
// on its root (named nodes, effect and score groups, the colliders that hold
// its rings) and, for targets that spawn others round by round, the child
// component beside it. Designers fill them in the template.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class AnimationPlayer;

// The named nodes of a template ("" paths from its root in the template).
struct TargetShapeData {
    engine::Ref<engine::GameObject> center;         // centre for aiming; the root when unset
    engine::Ref<engine::GameObject> HitDeathNode;   // receives the hit and death clips
    engine::Ref<engine::GameObject> EventNodeName;  // receives the control clip
    engine::Ref<engine::GameObject> ShatterPosNode; // parent of the shatter gauge
    engine::Ref<AnimationPlayer> aniPlayer;         // the template's own reaction player

    void serialize(engine::FieldArchive& ar);
};

class TargetData : public engine::Component {
public:
    TargetShapeData shape;
    int32_t TargetEffectID = 1;
    int32_t TargetScoreAreaGroupID = 1;
    // The colliders scanned for rings; empty: every collider of the template.
    std::vector<engine::Ref<engine::Collider>> colliders;

    void serialize(engine::FieldArchive& ar) override;
};

class TargetChild : public engine::Component {
public:
    // Parents of the spawned targets, used one after another.
    std::vector<engine::Ref<engine::GameObject>> nodes;
    // Entry k: a '#' list of target row ids spawned k rounds after the owner's round.
    std::vector<std::string> roundTargetIds;
    // Handed to the player's per-round intervals when the owner is loaded.
    std::vector<float> roundIntervals;

    void serialize(engine::FieldArchive& ar) override;
};
