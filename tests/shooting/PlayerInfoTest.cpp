// The match's player state: made from the stored match parameters and the
// built content's tables, item effects, limits, totals and the shot record.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/PackageTables.h"

#include <filesystem>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/device/Paths.h"
#include "src/core/DeviceFSM.h"
#include "src/data/ChallengeProxy.h"
#include "src/data/LocalIOManager.h"
#include "src/data/PlayerProxy.h"
#include "src/shooting/PlayerInfo.h"
#include "src/shooting/ShootTables.h"

namespace shootingtest {
namespace {

namespace fs = std::filesystem;
using Tarvo::Data::DataCore;
using Tarvo::Data::GameMode;
using Tarvo::Data::Hand;
using Tarvo::Protobuf::Enum_ConstraintType;
using Tarvo::Protobuf::Enum_EffectType;
using Tarvo::Protobuf::ProItemEffect;

// Registering during static initialisation puts the environment in place before the first test
// runs. GoogleTest owns and deletes it, so the pointer must not be freed here.
[[maybe_unused]] const auto* const kTables =
    ::testing::AddGlobalTestEnvironment(new PackageTables("tarvo-shooting"));

// Behaves like the normal tables except that it has no data core, which lets a test reach that
// failure without tearing down the singleton.
class NoDataCore : public ShootTables {
public:
    DataCore* dataCore() const override { return nullptr; }
};

class MatchPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        // The plugs, the proxy and the user id are set before ReadLocalFile loads the data, and
        // the proxy is fetched only once the data is ready.
        DataCore::plugs() = {};
        Tarvo::Data::PlayerProxy::Install();
        DataCore::plugs().userUuid = [] { return std::string("ab"); };
        DataCore::Instance()->ReadLocalFile();
        ASSERT_TRUE(DataCore::Instance()->DataReady());
        stored = DataCore::Instance()->getNetworkProxy<Tarvo::Data::PlayerProxy>();
        ASSERT_NE(stored, nullptr);
    }
    void TearDown() override {
        // The singletons, the plugs and the static reward count outlive a test. Without this
        // clean-up, one test's player data or extra arrows would show up in the next one's totals.
        Singleton<DataCore>::DestroyInstance();
        Singleton<Tarvo::FSM::DeviceFSM>::DestroyInstance();
        DataCore::plugs() = {};
        Tarvo::Data::LocalIOManager::resetForTests();
        PlayerInfo::rewardArrowCnt = 0;
    }
    std::shared_ptr<PlayerInfo> playerFor(int32_t level) {
        // The ids 2, 3, 4 and 5 all differ, so two swapped fields would show in the test that
        // reads them back. CreateSimulate takes its values from this stored record, so create has
        // to come first.
        stored->create(2, 3, 4, 5, level, Hand::RightHand, 77, GameMode::Play);
        return PlayerInfo::CreateSimulate(tables);
    }

    ShootTables tables;
    // Borrowed from the data core and not deleted here.
    Tarvo::Data::PlayerProxy* stored = nullptr;
};

TEST_F(MatchPlayer, TakesTheStoredParametersAndTheLevelsArrowCount) {
    auto p = playerFor(1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->arm_id, 2);
    EXPECT_EQ(p->bow_id, 3);
    EXPECT_EQ(p->crosshair_id, 4);
    EXPECT_EQ(p->arrow_id, 5);
    EXPECT_EQ(p->choosenFieldID, 1);
    EXPECT_EQ(p->curHand, Hand::RightHand);
    EXPECT_EQ(p->seed, 77);
    EXPECT_EQ(p->mode, GameMode::Play);
    EXPECT_EQ(p->curRound, 0);
    EXPECT_EQ(p->curArrow, 0);
    EXPECT_EQ(p->curScore, 0);
    EXPECT_EQ(p->curLife, 0);
    EXPECT_EQ(p->ConstraintType(), Enum_ConstraintType::Count);
    // Level 1 is limited by arrow count, so its value of 5 goes here while lives and seconds stay
    // at 0.
    EXPECT_EQ(p->initedArrowCnt, 5);
    EXPECT_EQ(p->initedLife, 0);
    EXPECT_EQ(p->initedSeconds(), 0);
    EXPECT_EQ(p->curShoot(), nullptr);
}

TEST_F(MatchPlayer, TheLevelsLimitGoesToLivesOrSeconds) {
    // The tests' own rows: a level with lives and one against the clock.
    auto addRow = [&](int32_t id, Enum_ConstraintType type, int32_t value) {
        auto row = std::make_shared<Tarvo::Protobuf::ProChallengeData>();
        row->ID = id;
        row->ConstraintType = type;
        row->ConstraintValue = value;
        // The rows must be in the proxy before playerFor runs, because the limit is read while the
        // player is being made.
        tables.Proxy<Tarvo::Data::ChallengeProxy>()->instance.set(id, row);
    };
    addRow(91, Enum_ConstraintType::TimeRound, 60);
    addRow(90, Enum_ConstraintType::Time, 45);
    auto lives = playerFor(91);
    ASSERT_NE(lives, nullptr);
    EXPECT_EQ(lives->ConstraintType(), Enum_ConstraintType::TimeRound);
    // A TimeRound value fills the lives, not the seconds; only the Time row below sets
    // initedSeconds.
    EXPECT_EQ(lives->initedLife, 60);
    EXPECT_EQ(lives->initedArrowCnt, 0);

    auto seconds = playerFor(90);
    ASSERT_NE(seconds, nullptr);
    EXPECT_EQ(seconds->ConstraintType(), Enum_ConstraintType::Time);
    EXPECT_EQ(seconds->initedSeconds(), 45);
    EXPECT_EQ(seconds->initedLife, 0);
}

TEST_F(MatchPlayer, ALevelWithoutARowHasNoLimitAndIsNamed) {
    engine::log::Capture log;
    auto p = playerFor(42);
    // A missing row does not stop the player from being made. The limit type and the totals fall
    // back to 0, and the log names the level so that the gap can be found.
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(static_cast<int32_t>(p->ConstraintType()), 0);
    EXPECT_EQ(p->totalArrowCnt(), 0);
    EXPECT_EQ(p->totalLife(), 0);
    EXPECT_EQ(p->initedSeconds(), 0);
    EXPECT_TRUE(log.contains("42"));
}

TEST_F(MatchPlayer, ItemEffectsCoverEveryTypeWithTheRowsThatExist) {
    auto p = playerFor(1);
    ASSERT_NE(p, nullptr);
    // Each of the ten effect types gets an entry even when no row exists for it, so a lookup by
    // type finds a list, possibly an empty one.
    ASSERT_EQ(p->applied.size(), 10u);
    for (int t = 0; t <= 9; ++t)
        EXPECT_TRUE(p->applied.count(static_cast<Enum_EffectType>(t))) << t;
    EXPECT_EQ(p->applied[Enum_EffectType::ReduceWind].size(), 1u);
    EXPECT_EQ(p->applied[Enum_EffectType::Zoom].size(), 1u);
    EXPECT_EQ(p->applied[Enum_EffectType::Power].size(), 1u);
    EXPECT_EQ(p->applied[Enum_EffectType::AimingSpeed].size(), 1u);
    // The content's rows are neutral: full wind, no zoom, the bow's own draw speed.
    EXPECT_FLOAT_EQ(p->WindPowerRate(), 1.0f);
    EXPECT_EQ(p->getItemEffectValue(Enum_EffectType::Zoom), 0);
    EXPECT_FLOAT_EQ(p->DrawBowSpeed(), 1.0f);
}

TEST_F(MatchPlayer, WithoutADataCoreThereIsNoPlayer) {
    engine::log::Capture log;
    EXPECT_EQ(PlayerInfo::CreateSimulate(NoDataCore()), nullptr);
    EXPECT_TRUE(log.contains("no data core"));
    // The second way to have no data core: the ordinary tables are used, but the singleton is
    // gone.
    Singleton<DataCore>::DestroyInstance();
    EXPECT_EQ(PlayerInfo::CreateSimulate(tables), nullptr);
}

std::shared_ptr<ProItemEffect> effect(Enum_EffectType type, int32_t value) {
    auto row = std::make_shared<ProItemEffect>();
    row->EffectType = type;
    row->Value = value;
    return row;
}

TEST(PlayerEffects, DerivedValuesFollowTheItems) {
    using E = Enum_EffectType;
    PlayerInfo p;
    // With no entry for a type the value is -1. The rates have their own fallbacks: the wind rate
    // is 0 and the draw speed is 1.
    EXPECT_EQ(p.getItemEffectValue(E::Power), -1);
    EXPECT_FLOAT_EQ(p.WindPowerRate(), 0.0f);
    EXPECT_FLOAT_EQ(p.DrawBowSpeed(), 1.0f);

    p.applied[E::Power] = {effect(E::Power, 20)};
    p.ArrowSpeedFactor(100.0f);
    // Power is a percentage on top of the base speed: 100 * (1 + 20 / 100) = 120.
    EXPECT_FLOAT_EQ(p.ArrowSpeed(), 120.0f);
    p.applied[E::Power] = {effect(E::Power, 3), effect(E::Power, 5)};
    // Several Power rows add up, 3 + 5 = 8, whereas the same two values for Zoom give 5, and a
    // negative Zoom gives 0.
    EXPECT_EQ(p.getItemEffectValue(E::Power), 8);
    p.applied[E::Zoom] = {effect(E::Zoom, 3), effect(E::Zoom, 5)};
    EXPECT_EQ(p.getItemEffectValue(E::Zoom), 5);
    p.applied[E::Zoom] = {effect(E::Zoom, -4)};
    EXPECT_EQ(p.getItemEffectValue(E::Zoom), 0);
    p.applied[E::ReduceWind] = {effect(E::ReduceWind, 30)};
    // 30 percent less wind leaves 1 - 0.3 = 0.7.
    EXPECT_FLOAT_EQ(p.WindPowerRate(), 0.7f);

    const struct {
        std::vector<int32_t> values;
        float speed;
    } draws[] = {{{50}, 0.8f}, {{100}, 1.6f}, {{}, 1.0f}, {{-10}, 1.0f}, {{0}, 1.0f}};
    for (const auto& c : draws) {
        p.applied[E::AimingSpeed].clear();
        for (int32_t v : c.values)
            p.applied[E::AimingSpeed].push_back(effect(E::AimingSpeed, v));
        EXPECT_FLOAT_EQ(p.DrawBowSpeed(), c.speed) << (c.values.empty() ? 0 : c.values[0]);
    }
}

TEST(PlayerEffects, TheRewardCountAddsToBothTotals) {
    PlayerInfo p;
    p.initedArrowCnt = 10;
    // The count is static and shared by all players. It is added when a total is read, so raising
    // it later changes the totals of a player that already exists.
    PlayerInfo::rewardArrowCnt = 2;
    EXPECT_EQ(p.totalArrowCnt(), 12);
    EXPECT_EQ(p.totalLife(), 2);
    PlayerInfo::rewardArrowCnt += 3; // a continue
    EXPECT_EQ(p.totalArrowCnt(), 15);
    EXPECT_EQ(p.totalLife(), 5);
    // This test has no fixture to reset the static count, so it does so itself.
    PlayerInfo::rewardArrowCnt = 0;
}

std::shared_ptr<ShootData> shotScoring(std::vector<int32_t> scores) {
    auto d = ShootData::GetData({}, {}, {}, {}, 1.0f, EnvMaterials::None, HitObjectType::None, 0, 0.0f);
    int32_t id = 1;
    // Results get the ids 1, 2 and so on in the order of the scores, which makes the last score
    // the final result.
    for (int32_t s : scores)
        d->listResults.push_back(ShootResult::GetData(id++, 0, s, nullptr, {}, {}, {}, 0.0f));
    return d;
}

TEST(ShotRecord, TheComboCountsSingleHitsAboveNineUntilAShotHitsTwo) {
    PlayerInfo p;
    EXPECT_EQ(p.getFinalShoot(), nullptr);
    const struct {
        std::vector<int32_t> scores;
        int32_t combo;
        bool multi;
    } shots[] = {
        {{10}, 1, false}, {{10}, 2, false},   {{9}, 0, false}, {{10}, 1, false}, {{}, 0, false},
        {{10}, 1, false}, {{10, 8}, 1, true}, {{10}, 1, true}, {{}, 1, true},
    };
    for (const auto& s : shots) {
        auto d = shotScoring(s.scores);
        // The setter also adds the shot to the round's record, so it must be called once per shot.
        // Empty shots are stored too, which the size check at the end confirms.
        p.curShoot(d);
        EXPECT_EQ(p.curShoot(), d);
        EXPECT_EQ(p.roundRecorder().x10Combo(), s.combo);
        EXPECT_EQ(p.roundRecorder().multiTarget(), s.multi);
        EXPECT_EQ(p.getFinalShoot(), s.scores.empty() ? nullptr : d->listResults.back());
    }
    EXPECT_EQ(p.roundRecorder().roundShootResult.size(), std::size(shots));
}

} // namespace
} // namespace shootingtest
