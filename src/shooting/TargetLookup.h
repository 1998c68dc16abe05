#pragma once
// What the shooting code asks of the match's targets. The targets library is
// built on top of this one, so the shot records and the hit tests reach the
// targets through these two small interfaces: the target manager implements
// ITargetLookup and registers itself as the match's single instance (tm),
// every target object implements IShotTarget.

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Collider;
class GameObject;
} // namespace engine
class ArrowObject;
class PlayerInfo;
class ShootData;
class ShootResult;
class ITargetLookup;

// One target as a shot sees it.
class IShotTarget {
public:
    // The view attribute bit of a target that arrows pass through.
    static constexpr int32_t IsPenetrative = 1 << 4;

    virtual ~IShotTarget() = default;
    // The identity of the target's shape object; 0 when it has none.
    virtual int32_t ID() const = 0;
    // The score zone registered for the collider; -1 for a missing collider
    // or one that is not a score zone.
    virtual int32_t getScoreIndex(const engine::Collider* collider) const = 0;
    // The score of that zone; -1 when the target has no score list or the
    // index lies outside it.
    virtual int32_t getScore(int32_t scoreIndex) const = 0;
    // The target's attribute flags as shown now.
    virtual int32_t viewAttribute() const = 0;
    // True when the target's shape plays the exploding-fruit animation.
    virtual bool isExplodingFruit() const = 0;

    bool isPenetrative() const { return (viewAttribute() & IsPenetrative) != 0; }

    // What the aim asks of a target: its centre node (none when it has
    // none) and its radius in world units (the same for every target).
    virtual engine::GameObject* transCenter() const { return nullptr; }
    virtual float targetRadius() const { return 1.8f; }

    // What the flying arrow and the following camera ask of the target; the
    // target layer gives them their effect, this base does nothing.
    // The arrow has reached `sr`, the `sequence`-th result of the shot.
    virtual void OnCollider(ShootData& data, ShootResult& sr, int32_t sequence, ITargetLookup* tarMgr) {
        (void)data;
        (void)sr;
        (void)sequence;
        (void)tarMgr;
    }
    // Makes the arrow a child of the target where it struck (the collider's
    // node when given).
    virtual void attachArrow(ArrowObject* arrowObj, engine::Collider* collider) {
        (void)arrowObj;
        (void)collider;
    }
    // True unless arrows pass through the target.
    virtual bool IsStopArrowMoving() const { return !isPenetrative(); }
    // Lets the score zone `hitScoreIndex` sparkle briefly.
    virtual void sparkleOnCollision(ArrowObject* arrow, int32_t hitScoreIndex) {
        (void)arrow;
        (void)hitScoreIndex;
    }
    // Calls OnHit of the treasure component on the target's shape object;
    // false (and nothing done) when the shape carries none.
    virtual bool hitTreasure() { return false; }
};

// The targets of a match, by round.
class ITargetLookup {
public:
    ITargetLookup();
    virtual ~ITargetLookup();
    ITargetLookup(const ITargetLookup&) = delete;
    ITargetLookup& operator=(const ITargetLookup&) = delete;

    // The first target of the round that owns the collider; none when the
    // round has no targets or none owns it.
    virtual IShotTarget* foundTarget(int32_t round, const engine::Collider* collider) = 0;
    // The target of the round with that ID; none when there is no such target.
    virtual IShotTarget* FindObject(int32_t round, int32_t id) = 0;
    // The round's real targets that are not dead, in list order; empty when
    // the round has no list (the aim's projection and head test).
    virtual std::vector<IShotTarget*> realTargets(int32_t round) {
        (void)round;
        return {};
    }

    // What the shooter asks of a round; a manager that knows no round acts
    // as a round without targets.
    // True when some target of the round is penetrable.
    virtual bool isInteractive(int32_t round) {
        (void)round;
        return false;
    }
    // Switches the colliders of the round's penetrable targets on or off.
    virtual void roundInteractiveCollision(int32_t round, bool enable) {
        (void)round;
        (void)enable;
    }
    // Pause or resume the animations of the round's living targets.
    virtual void PauseRoundAnim(int32_t round) { (void)round; }
    virtual void ResumeRoundAnim(int32_t round) { (void)round; }

    // What the flying arrow and the following camera ask of the match.
    // Releases the physical parts of every target.
    virtual void UnFreezeTargets() {}
    // The explosion of a bomb at (x, y, z) on the player's current round.
    virtual void BumbExplode(float x, float y, float z, float distance, PlayerInfo* info) {
        (void)x;
        (void)y;
        (void)z;
        (void)distance;
        (void)info;
    }
    // Does nothing; the callers rely on nothing.
    virtual void roundCollision(int32_t round, bool enable) {
        (void)round;
        (void)enable;
    }
    // The farthest depth the following camera tracks to (the farthest target
    // depth plus 20) and the nearest target depth.
    virtual float get_Max_Tractor_Z() const { return 0.0f; }
    virtual float Min_Target_Z() const { return 0.0f; }

    // The match's single target manager, or none. Setting another (a test
    // double, the next match's manager) replaces it; a manager that dies
    // while registered unregisters itself.
    static ITargetLookup* tm();
    static void tm(ITargetLookup* manager);

    // Expires when this manager dies, so a holder can tell it is gone.
    std::weak_ptr<const void> lifetime() const { return life_; }

private:
    std::shared_ptr<const int> life_;
};
