#pragma once
// A headless world for the target tests: a fixed frame delta, physics,
// animation and tweens, the target components, built-in resources in a
// temporary folder (templates and clips written by the test), a data core
// whose target tables the test fills in code, a player with match
// parameters, and a fake shooting-screen host with a seeded generator, a
// player state and a target root.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "src/core/RandomGenerator.h"
#include "src/data/proto/ProConfigRows.h"
#include "src/shooting/PlayerInfo.h"
#include "src/targets/TargetHost.h"
#include "tests/support/TempDir.h"

namespace targettest {

using Json = nlohmann::json;
using Row = std::shared_ptr<Tarvo::Protobuf::ProTargetDataCfg>;

struct FakeHost : StandInTargetHost {
    explicit FakeHost(int32_t seed) : StandInTargetHost(seed) {}
};

class TargetWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Files under the built-in resources ("Prefabs/Targets/ring.template").
    void writeResource(const std::string& path, const Json& content);
    void writeTemplate(const std::string& name, const Json& node,
                       const std::string& folder = "Prefabs/Targets/");
    // A clip moving its node's local x from 0 to `dx` over `length` seconds.
    void writeClip(const std::string& name, float length, float dx = 0.0f,
                   const std::string& folder = "Prefabs/AnimationClips/");

    // A ring target: rings "1".."rings" under "score" (colliders), "root",
    // "bullet" (inactive), a hit/death node "body" and a control node "ctrl".
    static Json ringTarget(const std::string& name, int rings);
    // A plain node template with nothing but its name and TargetData.
    static Json plainTarget(const std::string& name);

    // Table rows, filled in code.
    Row addRow(int32_t id, const std::string& res, int32_t attrib = 2, int32_t life = 1);
    void addScores(int32_t group, const std::vector<int32_t>& scores);
    void addEffectRow(int32_t id);
    void addGroup(int32_t group, const std::vector<int32_t>& targetIds);
    void addRoundFactor(int32_t group, int32_t round, const std::string& targetGroups);
    Tarvo::Protobuf::ProFieldDataCfg field(int32_t id, int32_t roundGroup, const std::string& mark = "");
    // Shatter points on (the default aim row's ShatterSys) and the chosen field id.
    void shatterMode(bool on, int32_t chosenField = 1);
    void capital(bool on);
    void variant(int32_t k);

    // Advances the world by n frames of 1/60 s.
    void step(int frames = 1);
    void stepSeconds(float seconds);

    TempDir dir{"tarvo_targets_"};
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::Physics> physics;
    std::unique_ptr<engine::Assets> assets;
    FakeHost host{1234};
    int greenEye = 15;

private:
    void aimRow(bool shatter, bool capital);
    bool shatter_ = false;
    bool capital_ = false;
};

} // namespace targettest
