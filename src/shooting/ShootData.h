#pragma once
// The record of one shot (ShootData) and of each target it passes or stops
// in (ShootResult). The shooter fills them before and during the flight; the
// arrow, the following camera, the round scoring and the match statistics
// read them afterwards, so they are shared and outlive the targets they name
// (colliders are held as engine::Ref).

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"
#include "engine/scene/Ref.h"
#include "src/data/CommonDefines.h"

class ITargetLookup;

// One target hit by a shot.
class ShootResult {
public:
    int32_t id = 0;             // the target's ID
    glm::vec3 hitNormal{0.0f};  // surface normal at the hit point
    glm::vec3 hitRay{0.0f};     // unit direction of the segment that found the hit
    glm::vec3 hitRealPos{0.0f}; // the hit point
    float hitTime = 0.0f;       // seconds along the flight when the arrow gets there
    int32_t hitScoreIndex = -1; // the score zone, -1 when the collider is none
    int32_t hitScore = -1;      // the zone's score, -1 when it has none
    engine::Ref<engine::Collider> hitCollider;
    bool bShatter = false; // set by the target when it shows the hit shattered

    static std::shared_ptr<ShootResult> GetData(int32_t target_id, int32_t hit_score_index, int32_t score,
                                                engine::Collider* collider, const glm::vec3& hit_normal,
                                                const glm::vec3& hit_ray, const glm::vec3& hit_real_pos,
                                                float hit_time);
};

// One shot: its path, timing, what it ends in and the targets it met.
class ShootData {
public:
    float hitTime = 0.0f;   // seconds along the flight when the arrow stops
    float totalTime = 0.0f; // flight time of the whole path
    float exitAngle = 0.0f; // launch angle of a parabolic shot, radians
    int32_t round = 0;
    glm::vec3 firePos{0.0f};
    glm::vec3 fireDirectDestPos{0.0f}; // the nearer aim point
    glm::vec3 fireDestPos{0.0f};       // the wind-corrected aim point, the end of the path
    glm::vec3 controlPos{0.0f};        // the path's control point
    EnvMaterials targetMat = EnvMaterials::None;
    HitObjectType targetType = HitObjectType::None;
    engine::Ref<engine::Collider> collider; // of the last hit the tests handled
    bool containPenetrative = false;
    bool containUnPenetrative = false;
    // In the order the targets were met; never two results for one target.
    std::vector<std::shared_ptr<ShootResult>> listResults;
    bool mIsFruitHitted = false;

    static std::shared_ptr<ShootData> GetData(const glm::vec3& fire_pos,
                                              const glm::vec3& fire_direct_dest_pos,
                                              const glm::vec3& fire_dest_pos, const glm::vec3& mid_pos,
                                              float end_time, EnvMaterials hit_mat, HitObjectType type,
                                              int32_t hit_round, float angle);

    bool getHited() const { return !listResults.empty(); }
    bool isFriutHitted() const { return mIsFruitHitted; }
    // Whether a result for that target is already listed.
    bool hasResultFor(int32_t targetId) const;
    // Recomputes mIsFruitHitted: true when the target of some result, looked
    // up in the shot's round, is an exploding fruit. Results whose target is
    // not found are passed over.
    void anaylise(ITargetLookup* targetMgr);
    // The last result, or none.
    std::shared_ptr<ShootResult> getFinalHitTarget() const;
};
