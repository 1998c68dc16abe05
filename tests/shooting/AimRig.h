#pragma once
// The aim controller on a small rig in a headless physics world: the body at
// the origin, the aim pivot under it with the eye at its centre and the scope
// one unit ahead, the 3D camera under a root of its own; touches injected
// through the engine's input on a 1080-pixel-wide screen, one physics step a
// frame. Targets are centre nodes handed out by a target manager double.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "src/shooting/AimController.h"
#include "src/shooting/PlayerInfo.h"
#include "src/shooting/TargetLookup.h"

namespace shootingtest {

class AimTarget : public IShotTarget {
public:
    explicit AimTarget(engine::GameObject* centre) : centre_(centre) {}
    int32_t ID() const override { return 0; }
    int32_t getScoreIndex(const engine::Collider*) const override { return -1; }
    int32_t getScore(int32_t) const override { return -1; }
    int32_t viewAttribute() const override { return 0; }
    bool isExplodingFruit() const override { return false; }
    engine::GameObject* transCenter() const override { return centre_; }

private:
    engine::GameObject* centre_;
};

class AimTargets : public ITargetLookup {
public:
    IShotTarget* foundTarget(int32_t, const engine::Collider*) override { return nullptr; }
    IShotTarget* FindObject(int32_t, int32_t) override { return nullptr; }
    std::vector<IShotTarget*> realTargets(int32_t round) override {
        ++asked;
        auto it = rounds.find(round);
        return it == rounds.end() ? std::vector<IShotTarget*>{} : it->second;
    }
    std::map<int32_t, std::vector<IShotTarget*>> rounds;
    int asked = 0;
};

class AimRig : public ::testing::Test {
protected:
    AimRig();
    ~AimRig() override;

    void frames(int n = 1);
    // A finger down at (x, y), moved by (dx, dy) pixels in each of `moves` frames, lifted.
    void down(float x = 540.0f, float y = 960.0f);
    void drag(float dx, float dy, int moves = 1);
    void hold(int n) { frames(n); }
    void up();
    // The shooter's start of a shot: BeginTouch and OnPull, then OnAim.
    void startAim();

    // A target of round 0 centred at `at` (its centre node only).
    AimTarget& target(const engine::vec3& at);
    // A box of edge `size` at `at` with that tag and layer.
    engine::BoxCollider& box(const engine::vec3& at, const std::string& tag, const std::string& layer,
                             float size = 1.0f);

    engine::World world;
    engine::Physics physics{world};
    double inputClock = 0.0;
    glm::vec2 finger{540.0f, 960.0f};
    engine::GameObject* body = nullptr;
    engine::GameObject* pivot = nullptr;
    engine::GameObject* eye = nullptr;
    engine::GameObject* scope = nullptr;
    engine::GameObject* cameraRoot = nullptr;
    engine::GameObject* camera3d = nullptr;
    AimController* aim = nullptr;
    AimTargets targets;
    PlayerInfo player;
    std::vector<std::unique_ptr<AimTarget>> owned;
};

} // namespace shootingtest
