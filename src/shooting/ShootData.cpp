/*
 * Fills shot and result records and answers questions about the listed results. The two GetData
 * factories only copy their arguments; the result list starts empty and is filled elsewhere. The
 * queries depend on its order and accept null entries, and anaylise must run again after the list
 * changes, because its answer is stored.
 */
#include "src/shooting/ShootData.h"

#include <algorithm>

#include "src/shooting/TargetLookup.h"

std::shared_ptr<ShootResult> ShootResult::GetData(int32_t target_id, int32_t hit_score_index, int32_t score,
                                                  engine::Collider* collider, const glm::vec3& hit_normal,
                                                  const glm::vec3& hit_ray, const glm::vec3& hit_real_pos,
                                                  float hit_time) {
    auto r = std::make_shared<ShootResult>();
    r->id = target_id;
    r->hitScoreIndex = hit_score_index;
    r->hitScore = score;
    r->hitCollider.reset(collider);
    r->hitNormal = hit_normal;
    r->hitRay = hit_ray;
    r->hitRealPos = hit_real_pos;
    r->hitTime = hit_time;
    return r;
}

std::shared_ptr<ShootData> ShootData::GetData(const glm::vec3& fire_pos,
                                              const glm::vec3& fire_direct_dest_pos,
                                              const glm::vec3& fire_dest_pos, const glm::vec3& mid_pos,
                                              float end_time, EnvMaterials hit_mat, HitObjectType type,
                                              int32_t hit_round, float angle) {
    auto d = std::make_shared<ShootData>();
    d->firePos = fire_pos;
    d->fireDirectDestPos = fire_direct_dest_pos;
    d->fireDestPos = fire_dest_pos;
    d->controlPos = mid_pos;
    // Both times start as the duration of the whole path; hitTime is the one that tells when the
    // arrow stops.
    d->hitTime = end_time;
    d->totalTime = end_time;
    d->targetMat = hit_mat;
    d->targetType = type;
    d->round = hit_round;
    d->exitAngle = angle;
    return d;
}

bool ShootData::hasResultFor(int32_t targetId) const {
    return std::any_of(listResults.begin(), listResults.end(),
                       [targetId](const auto& r) { return r && r->id == targetId; });
}

void ShootData::anaylise(ITargetLookup* targetMgr) {
    // Cleared before the lookup check, so a null targetMgr leaves false rather than an earlier
    // answer.
    mIsFruitHitted = false;
    if (!targetMgr)
        return;
    for (const auto& r : listResults) {
        // The ID is looked up together with this shot's round, so round must be set correctly
        // before the call.
        IShotTarget* target = r ? targetMgr->FindObject(round, r->id) : nullptr;
        if (target && target->isExplodingFruit()) {
            mIsFruitHitted = true;
            return;
        }
    }
}

std::shared_ptr<ShootResult> ShootData::getFinalHitTarget() const {
    // Results are listed in the order met, so the last one is the farthest along the flight.
    return listResults.empty() ? nullptr : listResults.back();
}
