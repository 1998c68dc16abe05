/*
 * Feeds scene changes and mute switches through the game state machine and reads back which clip
 * is playing. Setup registers the music component as a state receiver, so both helpers reach it
 * through handleStateChg and not by direct calls. Each helper then runs three frames before the
 * test looks at the result.
 */
#include <gtest/gtest.h>

#include "src/screens/BGMusic.h"
#include "tests/support/SoundFixture.h"

namespace {

using Tarvo::FSM::GameState;
using Tarvo::FSM::StateParam;

struct BGMusicTest : SoundStage {
    BGMusic* music = nullptr;
    void SetUp() override {
        SoundStage::SetUp();
        addRow(1, "harbour", 0.8f); // no clip: the harbour stays silent
        music = &engine::GameObject::findWithTag("Global")->add<BGMusic>();
        TarvoCore::Core::GameFSM = Tarvo::FSM::GamePlayFSM::Instance();
        TarvoCore::Core::GameFSM->registerStateReceiver(music);
    }
    void enter(const std::string& scene) {
        StateParam<GameState> p;
        p.obj = Tarvo::FSM::LevelChanged{TarvoCore::Core::GameFSM->CurScene(), scene};
        TarvoCore::Core::GameFSM->handleStateChg(p, GameState::LevelChanged);
        frames(3);
    }
    void switchMute(MuteType m) {
        mute(m);
        StateParam<GameState> p;
        p.obj = static_cast<int16_t>(m);
        TarvoCore::Core::GameFSM->handleStateChg(p, GameState::MuteChanged);
        frames(3);
    }
};

TEST_F(BGMusicTest, ScenesPickTheMusicAndTheMuteSwitchFollows) {
    enter("Bake_Military");
    EXPECT_EQ(clipOn(0), "desert");
    switchMute(MuteType::BG);
    EXPECT_EQ(clipOn(0), "");
    switchMute(MuteType::None); // the military field restarts its ambience
    EXPECT_EQ(clipOn(0), "desert");
    enter("Bake_Harbour");
    // Row 1 becomes current although it has no clip to play, so current() and the audible clip are
    // checked separately. Muting and unmuting then leaves current() at kNone.
    EXPECT_EQ(music->current(), 1);
    switchMute(MuteType::BG);
    switchMute(MuteType::None); // unmuting in the harbour starts nothing
    EXPECT_EQ(clipOn(0), "");
    EXPECT_EQ(music->current(), BGMusic::kNone);
    enter("Game");
    EXPECT_EQ(clipOn(0), "music");
}

TEST_F(BGMusicTest, AfterAMatchTheResultKeepsTheLobbyMusicOffOnce) {
    enter("Bake_Military");
    // The leftover medal keeps the desert clip running on the first entry to Game and is set back
    // to None there, so the second entry starts the lobby music.
    player->forBGPhase = Tarvo::Data::ShootPhase::Gold;
    enter("Game");
    EXPECT_EQ(clipOn(0), "desert"); // the result screen's own cue takes over
    EXPECT_EQ(player->forBGPhase, Tarvo::Data::ShootPhase::None);
    enter("Game");
    EXPECT_EQ(clipOn(0), "music");
    enter("Bake_Military");
    player->forBGPhase = Tarvo::Data::ShootPhase::Gold;
    enter("Rec"); // the replay always has the lobby music
    EXPECT_EQ(clipOn(0), "music");
}

} // namespace
