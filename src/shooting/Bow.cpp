/*
 * Supplies clip names, the bow's animation player, which is looked up afresh on each call, and
 * straight flight times.
 */
#include "src/shooting/Bow.h"

#include <glm/geometric.hpp>
#include <limits>

#include "engine/anim/Animation.h"
#include "engine/scene/FieldArchive.h"
#include "src/core/VexaUtils.h"

const char* Bow_AnimName(Bow_Anim anim) {
    switch (anim) {
    case Bow_Anim::idle:
        return "idle";
    case Bow_Anim::pull:
        return "pull";
    case Bow_Anim::shoot:
        return "shoot";
    case Bow_Anim::shake:
        return "shake";
    case Bow_Anim::intro:
        return "intro";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "";
}

engine::Animation* Bow::animNode() const {
    engine::GameObject* node = VexaUtils::FindChild(&gameObject(), "anim_node");
    return node ? node->get<engine::Animation>() : nullptr;
}

float Bow::GetTotalFlightTime(const engine::vec3& start, const engine::vec3& dest, float velocity) const {
    // Avoids a division by about 0, which for start equal to dest would not even give infinity.
    if (engine::approximately(velocity, 0.0f))
        return std::numeric_limits<float>::infinity();
    // A distance of 20 at velocity 40 takes 0.5 seconds.
    return glm::length(dest - start) / velocity;
}

void Bow::serialize(engine::FieldArchive& ar) {
    ar("mTransCrossHair", mTransCrossHair)("arrowObj", arrowObj)("MAX_DISTANCE", MAX_DISTANCE);
}
