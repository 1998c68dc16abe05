#pragma once
// The shooter: the component that turns the player's touches into drawing,
// aiming and loosing arrows. This part holds what the shot records and the
// flights stand on: the match's player, the target manager and the two hit
// tests that walk one path segment through the physics world.
//
// Both tests cast one ray along the segment into the shooter's reused buffer
// of 30 hits, order the hits by distance (stable), turn each "target"-tagged
// collider of a target of the current round into one result per target (its
// zone, score and linearly interpolated hit time), pass through penetrable
// targets and stop at the first other target. The path test (run over a
// tracked shot's path before the arrow flies) marks the ground and ignores
// other scenery; the real-time test (run for each frame of a projectile
// flight) stops at any scenery and records what the shot last touched.

#include <array>
#include <memory>

#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "src/shooting/PlayerInfo.h"
#include "src/shooting/ShootData.h"
#include "src/shooting/TargetLookup.h"

class Shooter : public engine::Behaviour {
public:
    static constexpr int kHitSlots = 30;

    Shooter() = default;
    Shooter(const Shooter&) = default;

    // Path test of one segment, from prev_pos (reached at `time`) to curr_pos
    // (delta_time later); true when the shot stops in it. hit_diff_pos is not used.
    bool CheckValidCollision(ShootData& sdata, const engine::vec3& curr_pos, const engine::vec3& prev_pos,
                             float time, float delta_time,
                             const engine::vec3& hit_diff_pos = engine::vec3(0.0f));
    // Real-time test of one segment; true when the shot stops in it, after
    // moving fireDestPos to the stopping point. hit_diff_pos is not used.
    bool CheckValidCollisionRealTime(ShootData& sdata, const engine::vec3& curr_pos,
                                     const engine::vec3& prev_pos, float time, float delta_time,
                                     const engine::vec3& hit_diff_pos = engine::vec3(0.0f));

    // The match's target manager, taken from its single instance the first
    // time it is needed and kept while it lives; none without one.
    ITargetLookup* targetMgr();

    // The match's player.
    std::shared_ptr<PlayerInfo> mCurPlayer;

    // The ray hits of the hit tests, reused by every test.
    std::array<engine::physics::RaycastHit, kHitSlots> preAlloc{};

private:
    // What one slot meant for the shot (Scenery: no target of the round owns it).
    enum class TargetHit { Duplicate, PassedThrough, Stopped, Scenery };
    struct Segment {
        engine::vec3 from{0.0f};
        engine::vec3 dir{0.0f};
        float len = 0.0f;
        float time = 0.0f;
        float duration = 0.0f;
    };

    static Segment segmentOf(const engine::vec3& curr_pos, const engine::vec3& prev_pos, float time,
                             float delta_time);
    // Clears the buffer, casts the segment and orders the slots; the number of hits.
    int castSegment(const Segment& seg);
    // Walks the ordered slots of the segment; `rule(hit, met)` says whether
    // the shot stops at a slot. Ends with the fruit test.
    template <class SlotRule> bool walkSegment(ShootData& sdata, const Segment& seg, SlotRule rule);
    TargetHit takeTarget(ShootData& sdata, IShotTarget& to, const engine::physics::RaycastHit& hit,
                         const Segment& seg) const;
    // The target of the current round that owns the slot's "target"-tagged
    // collider, or none (a warning names a tagged collider without a target).
    IShotTarget* targetOf(const engine::physics::RaycastHit& hit);
    int32_t currentRound() const;

    ITargetLookup* _targetMgr = nullptr;
    std::weak_ptr<const void> targetMgrLife_;
};
