#pragma once
// A headless physics world for the hit tests: the game's layer names, boxes
// standing on the z axis, targets that own colliders with score zones, and
// a target manager double that knows the targets of each round.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "src/shooting/Shooter.h"
#include "src/shooting/TargetLookup.h"

namespace shootingtest {

// A target whose colliders are score zones 0, 1, ... in the order added.
class FakeTarget : public IShotTarget {
public:
    FakeTarget(int32_t id, bool penetrable, std::vector<int32_t> scores = {10, 9, 8})
        : id_(id), scores_(std::move(scores)), attributes_(penetrable ? IsPenetrative : 0) {}
    int32_t ID() const override { return id_; }
    int32_t getScoreIndex(const engine::Collider* c) const override {
        for (std::size_t i = 0; i < zones.size(); ++i)
            if (zones[i] == c)
                return static_cast<int32_t>(i);
        return -1;
    }
    int32_t getScore(int32_t index) const override {
        return index >= 0 && index < static_cast<int32_t>(scores_.size())
                   ? scores_[static_cast<std::size_t>(index)]
                   : -1;
    }
    int32_t viewAttribute() const override { return attributes_; }
    bool isExplodingFruit() const override { return fruit; }

    std::vector<const engine::Collider*> zones;
    bool fruit = false;

private:
    int32_t id_;
    std::vector<int32_t> scores_;
    int32_t attributes_;
};

class FakeTargets : public ITargetLookup {
public:
    IShotTarget* foundTarget(int32_t round, const engine::Collider* c) override {
        ++lookups;
        for (FakeTarget* t : rounds[round])
            if (t->getScoreIndex(c) >= 0)
                return t;
        return nullptr;
    }
    IShotTarget* FindObject(int32_t round, int32_t id) override {
        for (FakeTarget* t : rounds[round])
            if (t->ID() == id)
                return t;
        return nullptr;
    }
    std::map<int32_t, std::vector<FakeTarget*>> rounds;
    int lookups = 0;
};

class ShotScene : public ::testing::Test {
protected:
    ShotScene();
    ~ShotScene() override;

    // A box of edge `size` centred on (x, y, z), with that tag and layer name.
    engine::BoxCollider& box(const std::string& name, const engine::vec3& at, const std::string& tag,
                             const std::string& layer, float size = 1.0f);
    // A target of round 0 with one zone collider per depth (tag "target", layer "Target").
    FakeTarget& target(int32_t id, bool penetrable, std::vector<float> zoneDepths, float x = 0.0f);
    std::shared_ptr<ShootData> shot() const;

    engine::World world;
    engine::Physics physics{world};
    FakeTargets targets;
    Shooter* shooter = nullptr;
    std::vector<std::unique_ptr<FakeTarget>> owned;
};

} // namespace shootingtest
