/*
 * Plays clips through the sound manager, its eight-channel engine and the clip loader on a stage
 * with hand-stepped frames, and checks which clip ends up on which channel and how loud. Channel 0
 * belongs to the music and channels 1 to 7 to the effects, so a play is judged by the channel it
 * returns, or by -1 when it is refused. Cached plays land at once, while Play and PlayBGM load
 * first and are looked at some frames later. Mute flags gate new plays, and the last two tests
 * reach the same manager through a component and a forwarding interface.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "src/services/AudioPlayer.h"
#include "src/services/ShootingSound.h"
#include "tests/support/SoundFixture.h"

using Tarvo::Loader::ResCacheMode;
using Tarvo::Sound::SoundEngine;
using Tarvo::Sound::SoundLoader;

namespace {

using SoundTest = SoundStage;

TEST(MuteTypeCls, FlagArithmeticAndStoredValues) {
    EXPECT_TRUE(MuteTypeCls::check(MuteType::ALL, MuteType::BG));
    EXPECT_FALSE(MuteTypeCls::check(MuteType::SoundEff, MuteType::ALL));
    // The empty mask is contained in every mask, so a clip in the group None counts as muted even
    // while nothing is muted.
    EXPECT_TRUE(MuteTypeCls::check(MuteType::None, MuteType::None));
    EXPECT_EQ(MuteTypeCls::set(MuteType::BG, MuteType::SoundEff), MuteType::ALL);
    EXPECT_EQ(MuteTypeCls::clear(MuteType::ALL, MuteType::BG), MuteType::SoundEff);
    // A stored value outside 0 to 3 is dropped whole instead of being masked: 7 holds both bits of
    // ALL, which is 3, and still becomes None.
    for (int32_t stored : {4, 7, -1, 0x7fff})
        EXPECT_EQ(MuteTypeCls::fromStored(stored), MuteType::None) << stored;
}

TEST_F(SoundTest, EffectsTakeTheSevenEffectChannelsAndAClipFreesItsChannelAfterItsLength) {
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(sound->PlaySoundfx(SoundEnum::SE_ARROW_NORMAL, false), i);
    EXPECT_EQ(sound->PlaySoundfx(7, false), -1); // channel 0 stays the music's
    EXPECT_FALSE(engine().isPlaying(0));
    EXPECT_FLOAT_EQ(engine().volume(1), 0.5f);
    // A frame is 0.1 s, so 9 frames leave the clip at 0.9 s of its length and 2 more take it to
    // 1.1 s.
    frames(9);
    EXPECT_TRUE(engine().isPlaying(1));
    frames(2); // the 1 s clip has run out on the frames' clock
    EXPECT_FALSE(engine().isPlaying(1));
    EXPECT_EQ(sound->PlaySoundfx(8, false), 1);
    EXPECT_FLOAT_EQ(engine().volume(1), 1.0f); // the row's 2.0 clamped
}

TEST_F(SoundTest, EngineMasksForceAndTheFadingPlayUseTheirChannels) {
    auto fx = SoundLoader::Instance()->Load("fx", ResCacheMode::Cache);
    auto music = SoundLoader::Instance()->Load("music", ResCacheMode::Cache);
    SoundEngine& e = engine();
    // The integer after the clip is a bit mask of allowed channels: 1 is bit 0, the music channel
    // alone.
    EXPECT_EQ(e.PlayClip(music, 1, true, 1.0f), 0);
    EXPECT_EQ(e.PlayClip(fx, 1, false, 1.0f), -1); // only channel 0 in the mask, and it plays
    // Force takes a channel of the mask even if it is busy, so fx replaces the looping music. An
    // empty mask leaves it nothing to take, hence the -1 below.
    EXPECT_EQ(e.PlayClipForce(fx, 1, false, 0.3f), 0);
    EXPECT_EQ(clipOn(0), "fx");
    EXPECT_EQ(e.PlayClipForce(fx, 0, false, 1.0f), -1);
    EXPECT_EQ(e.PlayClip(fx, false), 1); // the plain forms never land on the music channel
    EXPECT_EQ(e.PlayClip(fx, true, 1.0f), 2);
    EXPECT_EQ(e.PlayClip(nullptr, false), -1);
    // fx now sounds on channels 0, 1 and 2, and a single call has to stop all three.
    e.StopClip(fx);
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(e.isPlaying(i)) << i;
    e.PlayClip(music, 255, true, 1.0f);
    e.PlayClip(fx, 255, true, 1.0f);
    // The argument is a mask, not a channel number: 1 keeps channel 0 and stops channel 1.
    e.StopAllExcept(1);
    EXPECT_TRUE(e.isPlaying(0));
    EXPECT_FALSE(e.isPlaying(1));
    e.StopChannel(8); // ignored
    e.SetVolume(-1, 0.5f);
    EXPECT_TRUE(e.isPlaying(0));
}

TEST_F(SoundTest, FadesAreLerpsOnTheGameClock) {
    const int32_t ch = sound->FadeInSound(SoundEnum::SE_ARROW_NORMAL, true, 1.0f);
    ASSERT_EQ(ch, 1);
    EXPECT_FLOAT_EQ(engine().volume(ch), 0.0f); // a fading play starts silent
    // Half of the 1 s fade has passed. It climbs to full volume, not to the 0.5 that a plain play
    // of this row gets.
    frames(5);
    EXPECT_NEAR(engine().volume(ch), 0.5f, 0.01f);
    frames(6);
    EXPECT_FLOAT_EQ(engine().volume(ch), 1.0f);

    mute(MuteType::SoundEff); // fading out stays allowed under a mute
    sound->FadeOutSound(ch, 0.5f);
    // 0.3 s of a 0.5 s fade from 1.0 leaves 1 - 0.6 = 0.4; three more frames pass its end.
    frames(3);
    EXPECT_NEAR(engine().volume(ch), 0.4f, 0.01f);
    frames(3);
    EXPECT_FALSE(engine().isPlaying(ch)); // a fade to 0 stops the channel
    mute(MuteType::None);
    EXPECT_EQ(sound->PlaySoundfx(7, false), 1);
    EXPECT_FLOAT_EQ(engine().volume(1), 0.5f); // a later play sets its volume again
    // A finished fade must let go of its channel, or it would pull down the volume of the new clip
    // there.
    frames(2);
    EXPECT_FLOAT_EQ(engine().volume(1), 0.5f);

    sound->FadeOutSound(1, 0.0f); // no time: at once
    frames(1);
    EXPECT_FALSE(engine().isPlaying(1));
    // Channel numbers out of range are accepted and do nothing.
    sound->FadeOutSound(9, 1.0f);
    sound->FadeOutSound(-1, 1.0f);
}

// An effect is refused when its own flag is set, but a clip in the group ALL only when both flags
// are: stored 1 and 2 still let fx2 through, 3 does not.
TEST_F(SoundTest, MuteFlagsDecideWhatPlays) {
    struct Case {
        int32_t stored;
        bool effects, cached, playAll, music;
    };
    const Case cases[] = {
        {0, true, true, true, true},     {1, true, true, true, false}, {2, false, false, true, true},
        {3, false, false, false, false}, {7, true, true, true, true}, // no MuteType: None
    };
    for (const Case& c : cases) {
        sound->StopAll();
        player->MuteType(c.stored);
        EXPECT_EQ(sound->PlaySoundfx(7, false) >= 0, c.effects) << c.stored;
        EXPECT_EQ(sound->FadeInSoundFx(7, false, 1.0f) >= 0, c.effects) << c.stored;
        EXPECT_EQ(sound->PlayCache("fx", MuteType::SoundEff, false, 1.0f) >= 0, c.cached) << c.stored;
        // Empties the channels again so that the clips loaded next land on predictable ones.
        sound->StopAll();
        sound->Play("fx2", MuteType::ALL, false, 1.0f);
        sound->Play("fx", MuteType::None, false, 1.0f); // the empty group is always muted
        sound->PlayBGM(3, true);
        frames(3);
        EXPECT_EQ(clipOn(1), c.playAll ? "fx2" : "") << c.stored;
        // If fx were let through it would take channel 2 beside fx2, or channel 1 where fx2 is
        // muted, so this line and the one before catch it together.
        EXPECT_EQ(clipOn(2), "") << c.stored;
        EXPECT_EQ(clipOn(0), c.music ? "music" : "") << c.stored;
    }
}

TEST_F(SoundTest, MusicLoadsUncachedAndTheLastStartOnChannelZeroWins) {
    sound->PlayBGM(4, true);
    EXPECT_FALSE(engine().isPlaying(0)); // asynchronous
    frames(3);
    EXPECT_EQ(clipOn(0), "desert");
    EXPECT_FLOAT_EQ(engine().volume(0), 0.8f);
    EXPECT_FALSE(SoundLoader::Instance()->isCached("desert"));

    // Both loads are under way at once. The result of the earlier request must be thrown away even
    // if it arrives, or the music would replace the later choice.
    sound->PlayBGM(3, true); // replaces the ambience
    sound->PlayBGM(4, true);
    frames(3);
    EXPECT_EQ(clipOn(0), "desert");

    sound->PlayBGM(3, true);
    sound->Stop(0); // cancels the one still loading
    frames(3);
    EXPECT_EQ(clipOn(0), "");
    sound->PlayBGM(3, true);
    sound->StopAll();
    frames(3);
    EXPECT_EQ(clipOn(0), "");

    sound->PlayBGM(3, true);
    mute(MuteType::BG); // muted while it loads: it never starts
    frames(3);
    EXPECT_EQ(clipOn(0), "");
}

// Sets up one effect that is already fading in and one that is still loading. The handler must end
// both and leave the clip on channel 0 alone.
TEST_F(SoundTest, MutingEffectsStopsTheEffectsUnderWay) {
    sound->PlayCache("music", MuteType::BG, true, 1.0f);
    sound->FadeInSoundFx(7, true, 0.5f);
    sound->Play("fx2", MuteType::SoundEff, false, 1.0f);
    mute(MuteType::SoundEff);
    Tarvo::FSM::StateParam<Tarvo::FSM::GameState> p;
    p.NowGameState = Tarvo::FSM::GameState::MuteChanged;
    p.obj = static_cast<int16_t>(MuteType::SoundEff);
    sound->OnMuteChanged(p);
    mute(MuteType::None); // unmuted again before the load arrives: the load was dropped
    frames(3);
    EXPECT_EQ(clipOn(0), "music");
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ(clipOn(i), "") << i;
}

TEST_F(SoundTest, CachingMissingClipsAndWarnings) {
    SoundLoader* loader = SoundLoader::Instance();
    auto a = loader->Load("fx", ResCacheMode::Cache);
    ASSERT_TRUE(a);
    EXPECT_EQ(loader->Load("fx", ResCacheMode::Cache), a);
    std::filesystem::remove(dir / "res/Sound/fx.wav");
    EXPECT_EQ(loader->Load("fx", ResCacheMode::Cache), a); // no file work for a cached clip
    // No_Cache goes to the file even though a cached copy exists, so with the file gone it finds
    // nothing.
    EXPECT_EQ(loader->Load("fx", ResCacheMode::No_Cache), nullptr);

    // Nine refused plays and three length queries may log only one warning for each of the three
    // causes.
    engine::log::Capture cap;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sound->PlaySoundfx(9, false), -1);  // row with a missing clip
        EXPECT_EQ(sound->PlaySoundfx(10, false), -1); // a file that is no sound
        EXPECT_EQ(sound->PlaySoundfx(55, false), -1); // no row
        EXPECT_FLOAT_EQ(sound->getSoundTime(9), 0.0f);
    }
    // Asked before the container is indexed, because operator[] on a standard map would add the
    // entry itself.
    EXPECT_TRUE(loader->isCached("nope")); // the miss is remembered too
    EXPECT_EQ(loader->container["nope"], nullptr);
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(engine().isPlaying(i));
    EXPECT_EQ(cap.count(engine::log::Level::Warning), 3);
    EXPECT_NEAR(sound->getSoundTime(3), 10.0f, 0.01f);
    EXPECT_EQ(sound->PlaySoundfx(SoundEnum::None, false), -1);
    EXPECT_EQ(sound->FadeInSound(SoundEnum::None, false, 1.0f), -1);
}

TEST_F(SoundTest, ClipsByNameAndTheStops) {
    auto fx = SoundLoader::Instance()->Load("fx", ResCacheMode::Cache);
    EXPECT_EQ(sound->PlayClip(fx, false, MuteType::SoundEff), 1);
    mute(MuteType::SoundEff);
    EXPECT_EQ(sound->PlayClip(fx, false, MuteType::SoundEff), -1);
    EXPECT_EQ(sound->PlayCache("music", MuteType::BG, true, 1.0f), 0);
    // A cached play in the BG group takes channel 0 by force, where an effect without a free
    // channel gets -1.
    EXPECT_EQ(sound->PlayCache("fx", MuteType::BG, false, 1.0f), 0); // forced over the music
    EXPECT_EQ(sound->muteType(), MuteType::SoundEff);
    sound->Stop(1);
    EXPECT_FALSE(engine().isPlaying(1));
    EXPECT_TRUE(engine().isPlaying(0));
    sound->Stop(-3);
    sound->StopAll();
    EXPECT_FALSE(engine().isPlaying(0));
}

TEST_F(SoundTest, AudioPlayerKeepsLoopsByName) {
    auto& obj = engine::GameObject::create("Player");
    auto& ap = obj.add<Tarvo::Sound::AudioPlayer>();
    ap.PlaySoundfxLoop("fx");
    ASSERT_EQ(ap.soundLayers.at("fx"), 1);
    ap.PlaySoundfxLoop("fx"); // kept: nothing
    EXPECT_EQ(clipOn(2), "");
    ap.StopSoundfx("fx");
    EXPECT_EQ(clipOn(1), "");
    EXPECT_FALSE(ap.soundLayers.contains("fx"));
    ap.PlaySoundfxLoop("fx"); // plays again after the stop
    EXPECT_EQ(clipOn(1), "fx");

    // The component still remembers channel 1 for its loop. Stopping by name must check what the
    // channel plays now, or it would cut off a stranger's clip.
    sound->StopAll();
    sound->PlayCache("fx2", MuteType::SoundEff, false, 1.0f); // another clip took channel 1
    ap.StopSoundfx("fx");
    EXPECT_EQ(clipOn(1), "fx2");

    mute(MuteType::SoundEff);
    ap.PlaySoundfxLoop("fx");
    EXPECT_TRUE(ap.soundLayers.empty()); // a loop asked for while muted stores nothing
    mute(MuteType::None);
    EXPECT_TRUE(obj.sendMessage("PlaySoundfxOnce", std::string("fx2")));
    EXPECT_TRUE(obj.sendMessage("PlayBGM"));
    frames(3);
    EXPECT_EQ(clipOn(0), "music");
    // The cached fx2 still holds channel 1, so the clip played once goes to channel 2.
    EXPECT_EQ(clipOn(2), "fx2");
}

} // namespace

namespace {

// The shooting code's cues reach the sound manager once the forwarder is installed.
TEST_F(SoundTest, ShootingCuesGoThroughTheForwarderToTheManager) {
    Tarvo::Sound::ShootingSound::Install();
    ISoundFx* cues = ISoundFx::current();
    ASSERT_NE(cues, nullptr);
    EXPECT_EQ(cues->PlaySoundfx(SoundEnum::SE_ARROW_NORMAL, false), 1);
    EXPECT_TRUE(engine().isPlaying(1));
    EXPECT_NEAR(cues->getSoundTime(SoundEnum::SE_ARROW_NORMAL), sound->getSoundTime(7), 1e-6f);
    cues->Stop(1);
    EXPECT_FALSE(engine().isPlaying(1));
    cues->Play("fx", MuteType::SoundEff, false, 1.0f); // loaded in the next frames
    frames(3);
    EXPECT_TRUE(engine().isPlaying(1));
    // The current forwarder is shared by the whole process and would otherwise stay installed for
    // later tests.
    ISoundFx::current(nullptr);
}

} // namespace
