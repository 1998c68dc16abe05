#pragma once
// What the targets read of the shooting screen that hosts them: the match's
// seeded generator, the player's match state (rounds, per-round intervals,
// the latest shot) and the root the targets hang under. The shooting
// screen's mediator implements it; tests use a small fake.

#include <cstdint>

#include "src/core/RandomGenerator.h"
#include "src/shooting/PlayerInfo.h"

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

// A host of its own, for tools and tests: a seeded generator drawn ahead as
// the shooting screen draws it (50 values), a fresh player state, and the
// target root it is given.
class StandInTargetHost : public TargetHost {
public:
    static constexpr int32_t kDrawn = 50;

    explicit StandInTargetHost(int32_t seed, engine::GameObject* targetRoot = nullptr)
        : rng(seed), root(targetRoot) {
        rng.Init(kDrawn);
    }
    RandomGenerator* globalRandom() override { return &rng; }
    PlayerInfo* playerInfo() override { return &info; }
    engine::GameObject* transTarget() override { return root; }

    RandomGenerator rng;
    PlayerInfo info;
    engine::GameObject* root = nullptr;
};
