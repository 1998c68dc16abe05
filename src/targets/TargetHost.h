#pragma once
// What the targets read of the shooting screen that hosts them: the match's
// seeded generator, the player's match state (rounds, per-round intervals,
// the latest shot) and the root the targets hang under. The shooting
// screen's mediator implements it; tests use a small fake.

class RandomGenerator;
class PlayerInfo;

namespace engine {
class GameObject;
}

class TargetHost {
public:
    virtual ~TargetHost() = default;
    virtual RandomGenerator* globalRandom() = 0;
    virtual PlayerInfo* playerInfo() = 0;
    // The view's target root (transTarget).
    virtual engine::GameObject* transTarget() = 0;
};
