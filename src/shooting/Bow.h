#pragma once
// The component on a loaded bow model: the crosshair anchor, the arrow
// nocked on it, how far the aim rays reach and how long a straight flight
// takes. Bow_Anim names the bow's (and the arm's and crosshair's) clips.

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "src/shooting/ArrowObject.h"

namespace engine {
class Animation;
}

enum class Bow_Anim : int32_t { idle = 0, pull = 1, shoot = 2, shake = 3, intro = 4 };

// The clip name of an animation: the name of the value ("idle", "pull", ...).
const char* Bow_AnimName(Bow_Anim anim);

class Bow : public engine::Behaviour {
public:
    Bow() = default;
    Bow(const Bow&) = default;

    engine::Ref<engine::GameObject> mTransCrossHair; // set by the shooter
    engine::Ref<ArrowObject> arrowObj;               // the arrow nocked, or none
    float MAX_DISTANCE = 100.0f;                     // length of the aim rays

    engine::GameObject* trans_CrossFire() const { return mTransCrossHair.get(); }
    // The animation player of the child "anim_node", or none.
    engine::Animation* animNode() const;
    // Seconds of a straight flight from start to dest at velocity; positive
    // infinity at a velocity of about 0.
    float GetTotalFlightTime(const engine::vec3& start, const engine::vec3& dest, float velocity) const;

    void serialize(engine::FieldArchive& ar) override;
};
