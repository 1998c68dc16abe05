// The game's sound in a window: the real (dummy-driver) device, heard
// through the audio system's mix hook.

#include <atomic>
#include <chrono>
#include <thread>

#include "RoadFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/device/PublisherSdkStub.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "src/core/Core.h"
#include "src/core/GamePlayFSM.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/services/SoundEngine.h"
#include "src/services/SoundManager.h"

namespace apptest {
namespace {

using TarvoCore::Core;

// Counts the mixed blocks that can be heard. The counter is atomic so that the hook can raise it
// while the test reads or clears it. The hook keeps a pointer to this object, so it must be taken
// out before the Ear goes.
struct Ear {
    std::atomic<int> loud{0};
    void listen(engine::AudioSystem& audio) {
        audio.mixHook([this](std::span<const uint8_t> block) {
            // The block is read as signed 16-bit samples, two bytes each, hence size() / 2.
            const auto* s = reinterpret_cast<const int16_t*>(block.data());
            for (std::size_t i = 0; i < block.size() / 2; ++i)
                if (s[i] > 300 || s[i] < -300) {
                    // A block counts once, at its first sample beyond 300 either way, about 1% of
                    // full scale: samples 0, 12, -450, 900 add one, not two.
                    ++loud;
                    return;
                }
        });
    }
};

// Gives the name of the clip that is sounding on the channel. With no sound engine, no source, a
// stopped source or no clip it gives an empty string, so callers can compare without checking
// first.
std::string clipOn(int channel) {
    auto* engine = Tarvo::Sound::SoundEngine::Instance_noneCreate();
    engine::AudioSource* s = engine ? engine->source(channel) : nullptr;
    return s && s->isPlaying() && s->clip() ? s->clip()->name() : std::string();
}

// The effect channels (all but the music's 0) that play `name`; an effect
// takes the first free one, so which it is depends on what else is playing.
int effectChannelsPlaying(const std::string& name) {
    int n = 0;
    for (int c = 1; c < Tarvo::Sound::SoundEngine::AUDIO_SOURCE_MAX_COUNT; ++c)
        n += clipOn(c) == name ? 1 : 0;
    return n;
}

TEST_F(RoadFixture, InAWindowTheLobbyMusicPlaysAnEffectMixesInAndMutingSilencesIt) {
    start(true);
    engine::AudioSystem* audio = engine::AudioSystem::current();
    ASSERT_NE(audio, nullptr);
    if (audio->silent())
        GTEST_SKIP() << "no sound device, not even the dummy driver";
    Ear ear;
    ear.listen(*audio);
    ASSERT_TRUE(stepUntil([&] { return recorder->count("cred") == 1; }));
    // A tap on the login button, which leads to the game scene and its lobby music.
    engine::Input::injectTouchDown(1, {640.0f, 220.0f});
    world->step();
    engine::Input::injectTouchUp(1, {640.0f, 220.0f});
    ASSERT_TRUE(stepUntil([] { return clipOn(0) == "BGM_LOBBY"; }, 240));
    // Cleared once the music is on, so that sound from the splash cannot satisfy the wait below.
    ear.loud = 0;
    ASSERT_TRUE(stepUntil(
        [&] {
            // The device runs on real time while steps take as long as they take. The pause gives
            // it at least 200 x 5 ms = 1 s to ask for blocks before the limit is reached.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return ear.loud > 0;
        },
        200));

    Core::Sound->Play("UI_BUTTON", MuteType::SoundEff, false, 1.0f);
    ASSERT_TRUE(stepUntil([] { return effectChannelsPlaying("UI_BUTTON") == 1; }, 30));
    EXPECT_EQ(clipOn(0), "BGM_LOBBY"); // both at once

    // Muting takes two steps: the setting is stored with the player, then the game's state machine
    // is told of the change with the same value.
    auto* player = Core::DCore->getNetworkProxy<Tarvo::Data::PlayerProxy>();
    player->MuteType(static_cast<int32_t>(MuteType::BG));
    Tarvo::FSM::StateParam<Tarvo::FSM::GameState> mute;
    mute.obj = static_cast<int16_t>(MuteType::BG);
    Core::GameFSM->handleStateChg(mute, Tarvo::FSM::GameState::MuteChanged);
    // Checked without a step in between: the music has to stop within the state change itself.
    EXPECT_EQ(clipOn(0), "");
    ASSERT_TRUE(stepUntil( // the click and the title cue are over (device clock)
        [] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return effectChannelsPlaying("UI_BUTTON") == 0 && effectChannelsPlaying("SE_TITLE") == 0;
        },
        200));
    // Lets blocks that were already mixed run out. Only then is the count cleared, and the
    // following 300 ms must bring no loud block at all.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ear.loud = 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(ear.loud.load(), 0);
    // The hook points at the local `ear`, so it is removed before the test returns.
    audio->mixHook({});
}

TEST_F(RoadFixture, InAWindowAFirstStartShowsThePrivacyPromptOverTheSplash) {
    // SetUp has switched the prompt off; the stub's default settings bring it back, and they have
    // to be in place before the start.
    engine::device::PublisherSdkStub::Configure({}); // the prompt is needed
    start(true);
    ASSERT_TRUE(stepUntil([&] { return recorder->count("cred") == 1; }));
    steps(2);
    const fs::path shot = dataDir / "privacy.png";
    EXPECT_TRUE(systems->display().screenshot(shot.string()));
    EXPECT_GT(fs::file_size(shot), 0u);
    // An optional copy for looking at, taken before TearDown deletes the folder.
    if (const char* keep = std::getenv("ROAD_SCREENSHOTS"))
        fs::copy_file(shot, fs::path(keep) / "privacy.png", fs::copy_options::overwrite_existing);
}

} // namespace
} // namespace apptest
