// The aim controller's questions about the round's targets: the head under
// the aim line, the target nearest to it, and the turn onto that target.

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "src/shooting/AimController.h"
#include "src/shooting/Math3d.h"
#include "src/shooting/PlayerInfo.h"
#include "src/shooting/TargetLookup.h"

namespace {

constexpr const char* kHeadTag = "target";
constexpr const char* kHeadLayer = "Head";
// The tag of the colliders that hide a target from the projection.
constexpr const char* kOccluderTag = "Target";

// Judges the single hit that the raycast returns and does not look past it when the tag differs. A
// negative `layer`, the default, leaves the layer unchecked.
bool hits(const glm::vec3& origin, const glm::vec3& dir, float length, const char* tag, int layer = -1) {
    const auto hit = engine::Physics::raycast(origin, dir, length);
    if (!hit || !hit->collider)
        return false;
    const engine::GameObject& obj = hit->collider->gameObject();
    return obj.compareTag(tag) && (layer < 0 || obj.layer() == layer);
}

} // namespace

// Uses round 0 while there is no current player and gives an empty list without a target manager.
// The callers here check the entries for null before using them.
std::vector<IShotTarget*> AimController::roundTargets() const {
    if (!targetMgr)
        return {};
    return targetMgr->realTargets(curPlayer ? curPlayer->curRound : 0);
}

// Casts along the line from the eye through the scope. Each target merely sets how far the ray
// reaches, so the head that is hit need not belong to the target being looped over.
bool AimController::hitTargetHead() const {
    if (!targetMgr || !eye || !scope)
        return false;
    const glm::vec3 eyePos = eye->transform().position();
    const glm::vec3 dir = engine::normalized(scope->transform().position() - eyePos);
    const int headLayer = engine::World::current().layers().toLayer(kHeadLayer);
    // An unknown layer must stop here: passed on, its negative number would switch off the layer
    // check in `hits`, and any collider with the head tag would count.
    if (headLayer < 0)
        return false;
    for (IShotTarget* target : roundTargets()) {
        const engine::GameObject* centre = target ? target->transCenter() : nullptr;
        if (!centre)
            continue;
        // Reaches 5 units past the centre's distance, so a target 20 away gets a ray of 25.
        const float length = engine::distance(eyePos, centre->transform().position()) + 5.0f;
        if (hits(eyePos, dir, length, kHeadTag, headLayer))
            return true;
    }
    return false;
}

// Measures how far the aim line passes from the target's centre, within the plane through that
// centre that faces along the forward axis. There is no value for a target without a centre, a
// hidden one, or a line for which no intersection is found.
std::optional<float> AimController::projectionDistance(IShotTarget& target, const glm::vec3& eyePos,
                                                       const glm::vec3& axis) const {
    const engine::GameObject* centre = target.transCenter();
    if (!centre)
        return std::nullopt;
    const glm::vec3 c = centre->transform().position();
    // A target whose centre looks out onto a "Target" collider away from the eye is skipped.
    if (hits(c, engine::normalized(c - eyePos), engine::distance(c, eyePos), kOccluderTag))
        return std::nullopt;
    glm::vec3 intersection;
    if (!Math3d::LinePlaneIntersection(intersection, eyePos, engine::normalized(axis), engine::axis::forward,
                                       c))
        return std::nullopt;
    return engine::distance(intersection, c);
}

// Returns a reference to the stored result, which a later call may overwrite. With `cal` false, or
// without a manager, eye or scope, the last result is returned unchanged.
const AimController::TargetPlan_Projection& AimController::findMiniProjection(bool cal) {
    if (!_projRound)
        _projRound.emplace();
    if (!targetMgr || !cal || !eye || !scope)
        return *_projRound;
    const glm::vec3 eyePos = eye->transform().position();
    const glm::vec3 axis = eyePos - scope->transform().position(); // the aim line, pointing back
    float best = std::numeric_limits<float>::max();
    IShotTarget* nearest = nullptr;
    for (IShotTarget* target : roundTargets()) {
        if (!target)
            continue;
        const std::optional<float> d = projectionDistance(*target, eyePos, axis);
        if (d && *d < best) { // the first one wins a tie
            best = *d;
            nearest = target;
        }
    }
    // When no target qualifies, the earlier result stays, its target pointer included. That
    // pointer may be out of date, which is why autoAiming looks it up in the current list first.
    if (nearest)
        *_projRound = {best, nearest, nearest->targetRadius()};
    return *_projRound;
}

glm::vec3 AimController::autoAiming(const TargetPlan_Projection& proj) const {
    if (!proj.nearTarObj || !eye || !scope)
        return glm::vec3(0.0f);
    // Only a target still among the round's real ones is asked for its centre.
    const std::vector<IShotTarget*> live = roundTargets();
    // Compares addresses only, so a pointer to a target that has gone is never followed.
    if (std::find(live.begin(), live.end(), proj.nearTarObj) == live.end())
        return glm::vec3(0.0f);
    const engine::GameObject* centre = proj.nearTarObj->transCenter();
    if (!centre)
        return glm::vec3(0.0f);
    const glm::vec3 eyePos = eye->transform().position();
    // Both directions point back towards the eye, so the rotation between them equals the one from
    // the aim line to the line onto the target's centre.
    const glm::quat turn = engine::fromToRotation(eyePos - scope->transform().position(),
                                                  eyePos - centre->transform().position());
    const glm::vec3 e = engine::eulerFromQuat(turn);
    // The roll is dropped, leaving a turn in pitch and yaw.
    return {wrap(e.x), wrap(e.y), 0.0f};
}
