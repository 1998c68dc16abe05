// The wind's ambience through the sound manager on a headless stage.

#include <gtest/gtest.h>

#include "src/core/RandomGenerator.h"
#include "src/data/proto/ProConfigRows.h"
#include "src/services/WindAmbience.h"
#include "src/shooting/WindManager.h"
#include "tests/support/SoundFixture.h"

namespace {

class WindAmbienceTest : public SoundStage {
protected:
    void SetUp() override {
        SoundStage::SetUp();
        writeClip("weak", 10.0);
        writeClip("hard", 10.0);
        addRow(static_cast<int32_t>(SoundEnum::INGAME_AMB_HARDWIND), "hard", 1.0f);
        addRow(static_cast<int32_t>(SoundEnum::INGAME_AMB_WEEKWIND), "weak", 1.0f);
        Services::installWindAmbience();
        WindManager::Instance(nullptr);
        random = std::make_shared<RandomGenerator>(1);
        random->Init(50);
        WindManager::Instance().Init(random);
    }
    void TearDown() override {
        WindManager::sound = {};
        WindManager::Instance(nullptr);
        SoundStage::TearDown();
    }
    // A wind of `power` to the left.
    void blow(int32_t power) {
        Tarvo::Protobuf::ProRoundFactorGCfg row;
        row.WindRate = static_cast<int32_t>(WindAttri::Left);
        row.MinWindPower = power;
        row.MaxWindPower = power + 1;
        WindManager::Instance().CalcWind(&row);
    }
    std::shared_ptr<RandomGenerator> random;
};

TEST_F(WindAmbienceTest, AStrongThenAWeakWindFadeTheirLayersInAndOut) {
    blow(20); // shown length 2: strong
    WindManager& wind = WindManager::Instance();
    ASSERT_GE(wind.strong_Layer, 1);
    EXPECT_EQ(clipOn(wind.strong_Layer), "hard");
    EXPECT_FLOAT_EQ(engine().volume(wind.strong_Layer), 0.0f);
    frames(11); // faded in over 1 s
    EXPECT_FLOAT_EQ(engine().volume(wind.strong_Layer), 1.0f);
    blow(10); // weak after strong: the strong layer fades out, the weak one in
    ASSERT_GE(wind.week_layer, 1);
    EXPECT_EQ(clipOn(wind.week_layer), "weak");
    frames(11);
    EXPECT_FALSE(engine().isPlaying(wind.strong_Layer));
    EXPECT_TRUE(engine().isPlaying(wind.week_layer));
    // The match ends: every sound stops; the next match forgets the layers.
    sound->StopAll();
    wind.Init(random);
    blow(10);
    frames(11);
    EXPECT_EQ(clipOn(wind.week_layer), "weak");
    EXPECT_TRUE(engine().isPlaying(wind.week_layer));
}

} // namespace
