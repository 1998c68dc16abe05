#include "src/shooting/WindManager.h"

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "src/core/RandomGenerator.h"
#include "src/data/proto/ProConfigRows.h"

using Tarvo::Protobuf::ProRoundFactorGCfg;

namespace {

// The first values of the generator seeded with 1 (50 drawn):
//   v0 = 0.12727876  v1 = 0.238688454  v2 = 0.435565919
//   v3 = 0.896546304 v4 = 0.434106529  v5 = 0.526096284
constexpr int32_t kSeed = 1;

int32_t flags(std::initializer_list<WindAttri> list) {
    int32_t f = 0;
    for (WindAttri a : list)
        f |= static_cast<int32_t>(a);
    return f;
}

ProRoundFactorGCfg row(int32_t windRate, int32_t minPower, int32_t maxPower) {
    ProRoundFactorGCfg r;
    r.WindRate = windRate;
    r.MinWindPower = minPower;
    r.MaxWindPower = maxPower;
    return r;
}

struct SoundCall {
    std::string what; // "in" or "out"
    int32_t arg;      // the sound id faded in, or the channel faded out
    bool operator==(const SoundCall&) const = default;
};

class WindManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        WindManager::Instance(nullptr);
        wind = &WindManager::Instance();
        WindManager::sound.FadeInSound = [this](SoundEnum se, bool loop, float fade) {
            EXPECT_TRUE(loop);
            EXPECT_FLOAT_EQ(fade, 1.0f);
            calls.push_back({"in", static_cast<int32_t>(se)});
            return nextChannel++;
        };
        WindManager::sound.FadeOutSound = [this](int32_t layer, float fade) {
            EXPECT_FLOAT_EQ(fade, 1.0f);
            calls.push_back({"out", layer});
        };
        newMatch();
    }
    void TearDown() override {
        WindManager::Instance(nullptr);
        WindManager::sound = {};
    }

    // A match's generator, moved on by `skip` values first.
    void newMatch(int skip = 0) {
        random = std::make_shared<RandomGenerator>(kSeed);
        random->Init(50);
        for (int i = 0; i < skip; ++i)
            random->GetValue();
        wind->Init(random);
    }

    WindManager* wind = nullptr;
    std::shared_ptr<RandomGenerator> random;
    std::vector<SoundCall> calls;
    int32_t nextChannel = 1;
};

constexpr int32_t kWeek = static_cast<int32_t>(SoundEnum::INGAME_AMB_WEEKWIND);
constexpr int32_t kHard = static_cast<int32_t>(SoundEnum::INGAME_AMB_HARDWIND);

TEST_F(WindManagerTest, ListedDirectionsAndPowerSteps) {
    struct Case {
        const char* what;
        int32_t windRate, minPower, maxPower;
        int skip;
        engine::vec3 real;
        WindPower power;
    };
    const int32_t leftUp = flags({WindAttri::Left, WindAttri::Up});
    const int32_t step = flags({WindAttri::Right, WindAttri::PowerStep_0_5});
    const Case cases[] = {
        // power 10 + floor(1 x v0) = 10 always; index floor(1 x v1) = 0: Left.
        {"fixed power", flags({WindAttri::Left}), 10, 11, 0, {-0.05f, 0.0f, 0.0f}, WindPower::Weak},
        // index floor(2 x v1 = 0.477) = 0: Left; power 10 + floor(10 x v0) = 11.
        {"Left | Up, index 0", leftUp, 10, 20, 0, {-0.055f, 0.0f, 0.0f}, WindPower::Weak},
        // power from v2: 14; index floor(2 x v3 = 1.79) = 1: Up.
        {"Left | Up, index 1", leftUp, 10, 20, 2, {0.0f, 0.07f, 0.0f}, WindPower::Weak},
        // power 10 + floor(10 x v2 = 4.36) = 14, stepped down to 10.
        {"step of 5 from 14", step, 10, 20, 2, {0.05f, 0.0f, 0.0f}, WindPower::Weak},
        // power 10 + floor(10 x v5 = 5.26) = 15 stays 15: shown length 1.5 (1.4999999 in
        // single precision), strong.
        {"step of 5 from 15", step, 10, 20, 5, {0.075f, 0.0f, 0.0f}, WindPower::Strong},
        // Up | Down: index floor(2 x v1) = 0 is Up; Down comes second.
        {"Up | Down",
         flags({WindAttri::Up, WindAttri::Down}),
         10,
         11,
         0,
         {0.0f, 0.05f, 0.0f},
         WindPower::Weak},
    };
    for (const Case& c : cases) {
        newMatch(c.skip);
        const ProRoundFactorGCfg r = row(c.windRate, c.minPower, c.maxPower);
        wind->CalcWind(&r);
        const engine::vec3 w = wind->realWind();
        EXPECT_NEAR(w.x, c.real.x, 1e-6f) << c.what;
        EXPECT_NEAR(w.y, c.real.y, 1e-6f) << c.what;
        EXPECT_EQ(w.z, 0.0f) << c.what;
        EXPECT_EQ(wind->curWindPower, c.power) << c.what;
        EXPECT_EQ(random->index(), c.skip + 2) << c.what << ": power and index drawn";
    }
}

TEST_F(WindManagerTest, AnyAngleDrawsPowerAngleAndSideAndLogsTheWind) {
    const ProRoundFactorGCfg r = row(flags({WindAttri::AnyAngle}), 10, 20);
    {
        // power 10 + floor(10 x v0) = 11; angle 60 x v1 - 30 = -15.6787;
        // side floor(2 x v2 = 0.87) = 0: turned by 164.3213 about +z.
        // x = cos(164.3213) x 11 x 0.005 = -0.0529536, y = sin(..) x 0.055 = 0.0148633.
        engine::log::Capture log;
        wind->CalcWind(&r);
        const engine::vec3 w = wind->realWind();
        EXPECT_NEAR(w.x, -0.0529536f, 2e-6f);
        EXPECT_NEAR(w.y, 0.0148633f, 2e-6f);
        EXPECT_NEAR(w.z, 0.0f, 1e-7f);
        EXPECT_EQ(random->index(), 3);
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.entries()[0].text, fmt::format("m_activatedWindForce x = {}  y = {} r = 11", w.x, w.y));
        // Shortest round-trip form: the text reads back as the same floats.
        const std::string& text = log.entries()[0].text;
        EXPECT_EQ(std::stof(text.substr(text.find("x = ") + 4)), w.x);
    }
    // From v3: power 10 + floor(8.97) = 18; angle 60 x v4 - 30 = -3.9536;
    // side floor(2 x v5 = 1.05) = 1: turned by -3.9536.
    // x = cos(-3.9536) x 0.09 = 0.0897858, y = sin(-3.9536) x 0.09 = -0.0062054.
    newMatch(3);
    wind->CalcWind(&r);
    EXPECT_NEAR(wind->realWind().x, 0.0897858f, 2e-6f);
    EXPECT_NEAR(wind->realWind().y, -0.0062054f, 2e-6f);
    EXPECT_EQ(random->index(), 6);
    EXPECT_EQ(wind->curWindPower, WindPower::Strong); // shown length 1.8
}

TEST_F(WindManagerTest, SameSeedGivesTheSameWindBitForBit) {
    const ProRoundFactorGCfg r = row(flags({WindAttri::AnyAngle}), 3, 40);
    for (int skip : {0, 7, 21}) {
        newMatch(skip);
        wind->CalcWind(&r);
        const engine::vec3 first = wind->realWind();
        newMatch(skip);
        wind->CalcWind(&r);
        EXPECT_EQ(wind->realWind(), first) << skip;
    }
}

TEST_F(WindManagerTest, NoWindDrawsNothing) {
    struct Case {
        const char* what;
        bool hasRow;
        ProRoundFactorGCfg r;
        int drawn;
    };
    const Case cases[] = {
        {"MaxWindPower 0", true, row(flags({WindAttri::AnyAngle}), 0, 0), 0},
        {"MaxWindPower below 0", true, row(flags({WindAttri::Left}), -5, -1), 0},
        {"no row", false, {}, 0},
        // Neither AnyAngle nor a direction: the power and an index from {} are drawn.
        {"no direction", true, row(flags({WindAttri::PowerStep_0_5}), 10, 20), 2},
    };
    for (const Case& c : cases) {
        newMatch();
        wind->CalcWind(c.hasRow ? &c.r : nullptr);
        EXPECT_EQ(wind->realWind(), engine::vec3(0.0f)) << c.what;
        EXPECT_EQ(wind->curWindPower, WindPower::None) << c.what;
        EXPECT_EQ(random->index(), c.drawn) << c.what;
    }
    EXPECT_TRUE(calls.empty()) << "no wind leaves the sounds alone";
}

TEST_F(WindManagerTest, ShownWindAndStrengthClasses) {
    const ProRoundFactorGCfg r = row(flags({WindAttri::Right}), 10, 11);
    wind->CalcWind(&r);
    EXPECT_EQ(wind->getActivatedWind(), wind->realWind() * 20.0f);
    EXPECT_NEAR(wind->getActivatedWind().x, 1.0f, 1e-6f); // power 10: shown length 1
    struct Case {
        engine::vec3 shown;
        WindPower power;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, WindPower::None},    {{1e-3f, 0.0f, 0.0f}, WindPower::Weak},
        {{1.499f, 0.0f, 0.0f}, WindPower::Weak},  {{0.0f, 1.5f, 0.0f}, WindPower::Strong},
        {{-1.2f, 0.9f, 0.0f}, WindPower::Strong},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindManager::getWindPower(c.shown), c.power) << c.shown.x << "," << c.shown.y;
}

TEST_F(WindManagerTest, FadesFollowTheStrengthClass) {
    const ProRoundFactorGCfg weak = row(flags({WindAttri::Left}), 10, 11);
    const ProRoundFactorGCfg strong = row(flags({WindAttri::Left}), 20, 21);
    const ProRoundFactorGCfg none = row(0, 0, 0);

    wind->CalcWind(&strong); // after nothing: fades out the weak channel (none yet)
    EXPECT_EQ(calls, (std::vector<SoundCall>{{"out", -1}, {"in", kHard}}));
    EXPECT_EQ(wind->strong_Layer, 1);
    calls.clear();
    wind->CalcWind(&weak); // weak after strong: the strong channel goes
    EXPECT_EQ(calls, (std::vector<SoundCall>{{"out", 1}, {"in", kWeek}}));
    EXPECT_EQ(wind->week_layer, 2);
    calls.clear();
    wind->CalcWind(&weak); // weak after weak: the first weak channel goes
    EXPECT_EQ(calls, (std::vector<SoundCall>{{"out", 2}, {"in", kWeek}}));
    EXPECT_EQ(wind->week_layer, 3);
    calls.clear();
    wind->CalcWind(&none); // no wind: sounds left alone
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(wind->lastWindPower, WindPower::None);

    // The class carries over to the next match, the channels do not: the
    // match end stopped and freed every sound.
    wind->CalcWind(&weak);
    EXPECT_EQ(wind->lastWindPower, WindPower::Weak);
    newMatch();
    EXPECT_EQ(wind->lastWindPower, WindPower::Weak);
    calls.clear();
    wind->CalcWind(&weak);
    EXPECT_EQ(calls, (std::vector<SoundCall>{{"out", -1}, {"in", kWeek}}));
}

TEST_F(WindManagerTest, ClearEmptiesWindAndGeneratorAndInitRebinds) {
    const ProRoundFactorGCfg r = row(flags({WindAttri::Right}), 10, 11);
    wind->CalcWind(&r);
    wind->currPlayRate(0.5f);
    wind->Clear();
    EXPECT_EQ(wind->realWind(), engine::vec3(0.0f));
    EXPECT_TRUE(random->values().empty());
    EXPECT_FLOAT_EQ(wind->currPlayRate(), 0.5f) << "stored, never applied";
    {
        // An emptied generator gives 0 with a logged error: power 10 + 0, index 0.
        engine::log::Capture log;
        wind->CalcWind(&r);
        EXPECT_GE(log.count(engine::log::Level::Error), 1);
        EXPECT_NEAR(wind->realWind().x, 0.05f, 1e-6f);
    }
    auto next = std::make_shared<RandomGenerator>(kSeed);
    next->Init(50);
    wind->Init(next);
    EXPECT_EQ(wind->globalRandom(), next);
    wind->CalcWind(&r);
    EXPECT_EQ(next->index(), 2);
}

TEST_F(WindManagerTest, WithoutASoundManagerTheFadesAreLogged) {
    WindManager::sound = {};
    engine::log::Capture log;
    const ProRoundFactorGCfg r = row(flags({WindAttri::Right}), 10, 11);
    wind->CalcWind(&r);
    EXPECT_TRUE(log.contains("not faded in"));
    EXPECT_EQ(wind->week_layer, -1);
}

TEST(WindDirAttriExt, EveryBitOfTheTestMustBeSet) {
    const int32_t f = flags({WindAttri::Left, WindAttri::Up});
    EXPECT_TRUE(WindDirAttriExt::check(f, WindAttri::Left));
    EXPECT_FALSE(WindDirAttriExt::check(f, WindAttri::Right));
    EXPECT_TRUE(WindDirAttriExt::check(f, f));
    EXPECT_FALSE(WindDirAttriExt::check(f, flags({WindAttri::Left, WindAttri::Down})));
}

} // namespace
