/*
 * Casts one ray per path segment and turns what it meets into results in a ShootData. Both public
 * tests build a Segment and hand walkSegment a stop rule; walkSegment has castSegment fill and
 * sort preAlloc, then resolves the slots through targetOf and takeTarget until the rule ends the
 * walk. The buffer belongs to the shooter and is overwritten by the next cast, so the tests must
 * not run inside one another.
 */
#include "src/shooting/Shooter.h"

#include <glm/geometric.hpp>
#include <string>

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "src/data/CommonDefines.h"

namespace {

constexpr const char* kTargetTag = "target";

float squaredDistance(const engine::vec3& a, const engine::vec3& b) {
    const engine::vec3 d = b - a;
    return glm::dot(d, d);
}

bool onGround(const engine::Collider& c) {
    // A negative index means there is no such layer, and then nothing counts as ground.
    const int ground = engine::World::current().layers().toLayerIgnoreCase("ground");
    return ground >= 0 && c.gameObject().layer() == ground;
}

} // namespace

ITargetLookup* Shooter::targetMgr() {
    // The manager is held as a plain pointer, so its lifetime token is checked before the pointer
    // is handed out. While no manager is found, the next call asks again.
    if (_targetMgr && targetMgrLife_.expired())
        _targetMgr = nullptr;
    if (!_targetMgr) {
        _targetMgr = ITargetLookup::tm();
        targetMgrLife_ = _targetMgr ? _targetMgr->lifetime() : std::weak_ptr<const void>();
    }
    return _targetMgr;
}

Shooter::Segment Shooter::segmentOf(const engine::vec3& curr_pos, const engine::vec3& prev_pos, float time,
                                    float delta_time) {
    const engine::vec3 span = curr_pos - prev_pos;
    const float len = glm::length(span);
    // Two equal points give a zero direction instead of a division by zero; castSegment then
    // reports no hit.
    return Segment{prev_pos, len > 0.0f ? span / len : engine::vec3(0.0f), len, time, delta_time};
}

int32_t Shooter::currentRound() const {
    return mCurPlayer ? mCurPlayer->curRound : 0;
}

int Shooter::castSegment(const Segment& seg) {
    // walkSegment reads all 30 slots whatever the count, so hits of an earlier cast must not
    // linger.
    preAlloc.fill(engine::physics::RaycastHit{});
    if (!(seg.len > 0.0f))
        return 0;
    const int count = engine::Physics::raycastAll(seg.from, seg.dir, seg.len, preAlloc,
                                                  engine::Physics::defaultRaycastLayers,
                                                  engine::physics::QueryTriggers::UseGlobal);
    if (count <= 0)
        return 0;
    // A stable insertion sort of every slot (empty ones too, which are
    // skipped later) by squared distance: no allocation per segment.
    for (int i = 1; i < kHitSlots; ++i) {
        // The hit is copied out first because the shift below overwrites its slot. Only strictly
        // farther slots move, so equal distances keep their order.
        const engine::physics::RaycastHit hit = preAlloc[static_cast<std::size_t>(i)];
        const float key = squaredDistance(seg.from, hit.point);
        int j = i - 1;
        while (j >= 0 && squaredDistance(seg.from, preAlloc[static_cast<std::size_t>(j)].point) > key) {
            preAlloc[static_cast<std::size_t>(j + 1)] = preAlloc[static_cast<std::size_t>(j)];
            --j;
        }
        preAlloc[static_cast<std::size_t>(j + 1)] = hit;
    }
    return count;
}

IShotTarget* Shooter::targetOf(const engine::physics::RaycastHit& hit) {
    ITargetLookup* mgr = targetMgr();
    IShotTarget* to = mgr ? mgr->foundTarget(currentRound(), hit.collider) : nullptr;
    // An untagged collider is scenery even when the manager knows it, and it causes no warning.
    if (!hit.collider->gameObject().compareTag(kTargetTag))
        return nullptr;
    if (!to)
        engine::log::warning("Shooter: \"" + hit.collider->gameObject().name() +
                             "\" is tagged target but belongs to no target of round " +
                             std::to_string(currentRound()) + "; taken as scenery");
    return to;
}

Shooter::TargetHit Shooter::takeTarget(ShootData& sdata, IShotTarget& to,
                                       const engine::physics::RaycastHit& hit, const Segment& seg) const {
    const int32_t id = to.ID();
    // Neither stop rule ends the walk on Duplicate, so a second collider of the same target is
    // passed without scoring again.
    if (sdata.hasResultFor(id))
        return TargetHit::Duplicate;
    const float d = glm::distance(seg.from, hit.point);
    const int32_t zone = to.getScoreIndex(hit.collider);
    const int32_t score = to.getScore(zone);
    // For a segment that starts at 2.0 s, lasts 0.1 s and is 5 long, a hit 1 along it is timed 2.0
    // + 1 / 5 * 0.1 = 2.02. The length is above zero here, or castSegment would have reported no
    // hits.
    sdata.listResults.push_back(ShootResult::GetData(id, zone, score, hit.collider, hit.normal, seg.dir,
                                                     hit.point, seg.time + d / seg.len * seg.duration));
    if (to.isPenetrative()) {
        sdata.containPenetrative = true;
        return TargetHit::PassedThrough;
    }
    sdata.containUnPenetrative = true;
    return TargetHit::Stopped;
}

template <class SlotRule> bool Shooter::walkSegment(ShootData& sdata, const Segment& seg, SlotRule rule) {
    if (castSegment(seg) == 0)
        return false;
    bool stopped = false;
    // Empty slots were sorted in among the hits, so the hit count cannot bound this loop.
    for (const auto& hit : preAlloc) {
        if (!hit.collider)
            continue;
        IShotTarget* to = targetOf(hit);
        sdata.collider.reset(hit.collider);
        const TargetHit met = to ? takeTarget(sdata, *to, hit, seg) : TargetHit::Scenery;
        if (rule(hit, met)) {
            stopped = true;
            break;
        }
    }
    // Runs after the walk, stopped or not, but is skipped for a segment without hits.
    sdata.anaylise(targetMgr());
    return stopped;
}

bool Shooter::CheckValidCollision(ShootData& sdata, const engine::vec3& curr_pos,
                                  const engine::vec3& prev_pos, float time, float delta_time,
                                  const engine::vec3& /*hit_diff_pos*/) {
    return walkSegment(sdata, segmentOf(curr_pos, prev_pos, time, delta_time),
                       [&sdata](const engine::physics::RaycastHit& hit, TargetHit met) {
                           // The ground marks the shot but does not end the path
                           // test: the path ends at the aim point anyway.
                           if (met == TargetHit::Scenery && onGround(*hit.collider))
                               sdata.containUnPenetrative = true;
                           return met == TargetHit::Stopped;
                       });
}

bool Shooter::CheckValidCollisionRealTime(ShootData& sdata, const engine::vec3& curr_pos,
                                          const engine::vec3& prev_pos, float time, float delta_time,
                                          const engine::vec3& /*hit_diff_pos*/) {
    const engine::Layers& layers = engine::World::current().layers();
    return walkSegment(sdata, segmentOf(curr_pos, prev_pos, time, delta_time),
                       [&sdata, &layers](const engine::physics::RaycastHit& hit, TargetHit met) {
                           const bool stop = met == TargetHit::Stopped || met == TargetHit::Scenery;
                           if (met == TargetHit::Scenery && onGround(*hit.collider))
                               sdata.containUnPenetrative = true;
                           const engine::GameObject& go = hit.collider->gameObject();
                           // Rewritten at each slot reached, duplicates and penetrated targets
                           // included, so the values of the last one remain.
                           sdata.targetMat = Tarvo::Data::CommonDefines::getMaterial(go.tag());
                           sdata.targetType = Tarvo::Data::CommonDefines::getHitType(layers.name(go.layer()));
                           if (stop)
                               sdata.fireDestPos = hit.point;
                           return stop;
                       });
}
