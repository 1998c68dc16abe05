/*
 * Plays generated WAV data through clips, voices and sources, either on a headless SDL_mixer
 * device or on a silent system that only keeps time. A test opens an AudioSystem before it loads a
 * clip, gives the clip to a voice or source, and then compares the engine's answers with those of
 * the mixer. Real playback is waited for with short sleeps, while some silent tests move a clock
 * of their own. The last tests cover the mix hook, the resampling behind pitch, and sources that
 * start when shown.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/Resample.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Appends the value with its lowest byte first, as WAV requires on any host: 0x01020304 becomes 04
// 03 02 01.
void put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

// A mono 16-bit PCM WAV of a quiet square wave.
std::vector<uint8_t> makeWav(double seconds, uint32_t rate = 22050) {
    // The count is rounded down: 0.25 s at 22050 Hz is 5512.5, so 5512 samples are written. Tests
    // of the length therefore need a small tolerance.
    const uint32_t samples = static_cast<uint32_t>(seconds * rate);
    const uint32_t dataBytes = samples * 2;
    std::vector<uint8_t> b;
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8
    // for the data chunk's header, then the samples.
    put32(b, 36 + dataBytes);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(b, 16);
    put16(b, 1); // PCM
    put16(b, 1); // mono
    put32(b, rate);
    // Bytes per second; one mono frame of 16 bits takes 2 bytes, which is also the block size
    // written next.
    put32(b, rate * 2);
    put16(b, 2);
    put16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put32(b, dataBytes);
    // The sign changes every 50 samples, so one wave takes 100 samples, about 220 Hz at the
    // default rate. The level of 1000 is low against the 16-bit limit of 32767 but well above the
    // threshold of the mix hook test.
    for (uint32_t i = 0; i < samples; ++i)
        put16(b, (i / 50) % 2 ? 1000 : static_cast<uint16_t>(-1000));
    return b;
}

void sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Only two mixer channels are asked for, so that a few voices are enough to make the system add
// more.
AudioSystem::Options headless(bool silent = false) {
    AudioSystem::Options o;
    o.headless = true;
    o.silent = silent;
    o.channels = 2;
    return o;
}

} // namespace

TEST(AudioClip, LengthIsTheSameWithAndWithoutADevice) {
    for (const bool silent : {false, true}) {
        AudioSystem sys(headless(silent));
        ASSERT_EQ(sys.silent(), silent);
        auto clip = AudioClip::loadMemory(makeWav(0.25), "quarter");
        ASSERT_TRUE(clip);
        EXPECT_NEAR(clip->length(), 0.25f, 0.002f) << "silent=" << silent;
        // A silent system still reads the length from the data but makes no mixer chunk, so code
        // that uses chunk() must expect null there.
        EXPECT_EQ(clip->chunk() != nullptr, !silent);
        EXPECT_EQ(clip->name(), "quarter");
    }
}

TEST(AudioClip, UnreadableSoundsGiveNothingAndALoggedError) {
    AudioSystem sys(headless());
    // The capture starts after the system is open, so the count of 3 holds just the errors of the
    // three loads below.
    log::Capture cap;
    const std::vector<uint8_t> junk(64, 7);
    EXPECT_EQ(AudioClip::loadMemory(junk, "junk"), nullptr);
    EXPECT_EQ(AudioClip::loadMemory({}, "empty"), nullptr);
    EXPECT_EQ(AudioClip::loadFile("/nonexistent/Sound/none.wav"), nullptr);
    EXPECT_EQ(cap.count(log::Level::Error), 3);
    EXPECT_TRUE(cap.contains("none.wav"));
}

TEST(AudioVoice, PlaysStopsLoopsAndSetsVolumeOnTheDummyDevice) {
    AudioSystem sys(headless());
    ASSERT_FALSE(sys.silent());
    auto clip = AudioClip::loadMemory(makeWav(0.1), "short");
    ASSERT_TRUE(clip);

    AudioVoice once;
    once.play(); // no clip yet: nothing
    EXPECT_FALSE(once.isPlaying());
    once.clip(clip);
    once.volume(0.5f);
    once.play();
    ASSERT_TRUE(once.isPlaying());
    // A volume of -1 asks SDL_mixer for the current value without changing it. The mixer's scale
    // ends at 128, so 0.5 gives 64.
    EXPECT_EQ(Mix_Volume(once.channel(), -1), 64);
    // Values above 1 are clamped, and the change reaches the channel while the sound is playing.
    once.volume(2.0f);
    EXPECT_EQ(once.volume(), 1.0f);
    EXPECT_EQ(Mix_Volume(once.channel(), -1), 128);

    AudioVoice looped;
    looped.clip(clip);
    looped.loop(true);
    looped.play();
    EXPECT_NE(looped.channel(), once.channel());

    // The wait is more than three times the clip's 0.1 s: the single play must have ended, and the
    // loop must have started over and still be running.
    sleepMs(350);
    EXPECT_FALSE(once.isPlaying());
    // A voice that has finished reports time 0, not the clip's length.
    EXPECT_EQ(once.time(), 0.0f);
    EXPECT_TRUE(looped.isPlaying());
    // The time of a loop starts again with each round, so it stays below the clip's length even
    // after 350 ms.
    EXPECT_LT(looped.time(), clip->length());
    looped.stop();
    EXPECT_FALSE(looped.isPlaying());
}

TEST(AudioVoice, ChannelsAreSharedOutAndGrowWhenAllAreBusy) {
    AudioSystem sys(headless());
    auto clip = AudioClip::loadMemory(makeWav(0.5), "long");
    ASSERT_TRUE(clip);
    std::vector<std::unique_ptr<AudioVoice>> voices;
    // Five voices on a system opened with two channels; the clip lasts 0.5 s so that the first is
    // still playing when the last one starts.
    for (int i = 0; i < 5; ++i) {
        voices.push_back(std::make_unique<AudioVoice>());
        voices.back()->clip(clip);
        voices.back()->play();
        EXPECT_TRUE(voices.back()->isPlaying()) << i;
    }
    EXPECT_GE(sys.mixerChannels(), 5);
    // A stopped voice's channel goes to the next player; the old owner stays stopped.
    const int32_t freed = voices[0]->channel();
    voices[0]->stop();
    AudioVoice next;
    next.clip(clip);
    next.play();
    EXPECT_EQ(next.channel(), freed);
    // The mixer channel is busy again by now, with the sound of next. Asking the mixer about the
    // old channel number alone would wrongly make the stopped voice look as if it played.
    EXPECT_FALSE(voices[0]->isPlaying());
    // Destroying a playing voice halts its sound.
    const int32_t ch = voices[1]->channel();
    // The channel number was read beforehand because the voice is gone after this, and only the
    // mixer can still be asked.
    voices[1].reset();
    EXPECT_EQ(Mix_Playing(ch), 0);
}

TEST(AudioVoice, SilentSystemKeepsTheTimingOfSounds) {
    AudioSystem sys(headless(true));
    auto clip = AudioClip::loadMemory(makeWav(0.05), "blip");
    ASSERT_TRUE(clip);
    AudioVoice once, looped;
    once.clip(clip);
    looped.clip(clip);
    looped.loop(true);
    once.play();
    looped.play();
    EXPECT_TRUE(once.isPlaying());
    // Without a device there is no mixer channel, and -1 says so although the voice counts as
    // playing.
    EXPECT_EQ(once.channel(), -1);
    // 120 ms is past the end of the 50 ms clip, so the single play is over; the loop goes on until
    // stop().
    sleepMs(120);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(looped.isPlaying());
    looped.stop();
    EXPECT_FALSE(looped.isPlaying());
}

TEST(AudioSystem, OnlyOneIsOpenAtATime) {
    AudioSystem first(headless());
    log::Capture cap;
    // The first system still holds the device, so the second falls back to silence, logs one error
    // and does not replace the first as current().
    AudioSystem second(headless());
    EXPECT_TRUE(second.silent());
    EXPECT_EQ(AudioSystem::current(), &first);
    EXPECT_EQ(cap.count(log::Level::Error), 1);
}

TEST(AudioSystem, NoSoundDeviceRunsSilentWithAWarning) {
    const char* saved = SDL_getenv("SDL_AUDIODRIVER");
    // The text is copied before setenv, which may invalidate the pointer that was returned. After
    // that, saved only tells whether the variable was set at all.
    const std::string keep = saved ? saved : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    log::Capture cap;
    {
        // Opened with default options, so the driver named in the environment is tried. The inner
        // scope closes the system before the variable is put back.
        AudioSystem sys;
        EXPECT_TRUE(sys.silent());
        auto clip = AudioClip::loadMemory(makeWav(0.1), "tone");
        ASSERT_TRUE(clip);
        AudioVoice v;
        v.clip(clip);
        v.play();
        EXPECT_TRUE(v.isPlaying());
    }
    EXPECT_TRUE(cap.contains("running silent"));
    if (saved)
        setenv("SDL_AUDIODRIVER", keep.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

TEST(AudioSource, StopsWithItsObjectAndCopiesKeepTheirSettings) {
    AudioSystem sys(headless());
    World world;
    world.time().fixedFrameDelta(1.0 / 60.0);
    auto clip = AudioClip::loadMemory(makeWav(0.5), "loop");
    ASSERT_TRUE(clip);
    GameObject& o = GameObject::create("speaker");
    auto& src = o.add<AudioSource>();
    src.clip(clip);
    src.loop(true);
    src.volume(0.25f);
    src.pitch(1.2f);
    src.play();
    ASSERT_TRUE(src.isPlaying());
    // A volume of 0.25 on the mixer's scale of 128 is 32.
    EXPECT_EQ(Mix_Volume(src.channel(), -1), 32);

    // The copy takes over clip, loop and pitch but not the playing state; once started, it gets a
    // channel of its own.
    GameObject& copy = GameObject::instantiate(o);
    auto* c = copy.get<AudioSource>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->clip(), clip);
    EXPECT_TRUE(c->loop());
    EXPECT_FLOAT_EQ(c->pitch(), 1.2f);
    EXPECT_FALSE(c->isPlaying()); // a copy does not take over the sound
    c->play();
    EXPECT_NE(c->channel(), src.channel());

    o.setActive(false);
    EXPECT_FALSE(src.isPlaying());
    src.play(); // switched off with its object: does not play
    EXPECT_FALSE(src.isPlaying());
    // Read before the object is destroyed, since the component goes with it.
    const int32_t ch = c->channel();
    GameObject::destroyImmediate(&copy);
    EXPECT_EQ(Mix_Playing(ch), 0);
}

TEST(AudioVoice, SilentVoicesTimeClipsOnTheSystemsClock) {
    AudioSystem sys(headless(true));
    // The clock starts at 100 rather than 0, so a voice must measure from the moment of play() and
    // not take the clock's value as its position.
    double t = 100.0;
    sys.clock([&t] { return t; });
    auto clip = AudioClip::loadMemory(makeWav(0.5), "half");
    ASSERT_TRUE(clip);
    AudioVoice v;
    v.clip(clip);
    v.play();
    sleepMs(20); // the wall clock does not count
    EXPECT_TRUE(v.isPlaying());
    t += 0.25;
    EXPECT_NEAR(v.time(), 0.25f, 1e-4f);
    // The total is now 0.51 s, just past the clip's 0.5 s.
    t += 0.26;
    EXPECT_FALSE(v.isPlaying());
}

TEST(AudioSystem, TheMixHookHearsWhatPlays) {
    AudioSystem sys(headless());
    if (sys.silent())
        GTEST_SKIP() << "no dummy audio device";
    // Atomic because SDL runs its mixing on an audio thread while the test polls the counter here.
    std::atomic<int> loudBlocks{0};
    sys.mixHook([&](std::span<const uint8_t> block) {
        const auto* samples = reinterpret_cast<const int16_t*>(block.data());
        for (std::size_t i = 0; i < block.size() / 2; ++i)
            if (samples[i] > 200 || samples[i] < -200) {
                // Leaving at the first loud sample means a block counts once, however many samples
                // pass the threshold.
                ++loudBlocks;
                return;
            }
    });
    auto clip = AudioClip::loadMemory(makeWav(1.0), "tone");
    AudioVoice v;
    v.clip(clip);
    v.play();
    // Waits at most about one second, 100 times 10 ms, and stops early once something was heard.
    for (int i = 0; i < 100 && loudBlocks == 0; ++i)
        sleepMs(10);
    // The hook refers to loudBlocks, which is destroyed before sys, so it has to be removed while
    // the counter still exists.
    sys.mixHook({});
    EXPECT_GT(loudBlocks.load(), 0);
}

TEST(Resample, PitchReadsTheFramesFasterOrSlower) {
    const std::vector<int16_t> mono = {0, 100, 200, 300, 400, 500, 600, 700};
    struct Case {
        float pitch;
        std::vector<int16_t> out;
    };
    // Pitch 2 takes every second sample. Pitch 0.5 puts the middle value between neighbours, such
    // as 50 between 0 and 100, and repeats the final 700, which has no successor. Pitch 1, zero
    // and negative values return the input unchanged.
    for (const Case& c :
         {Case{2.0f, {0, 200, 400, 600}},
          Case{0.5f, {0, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 700}},
          Case{1.0f, mono}, Case{0.0f, mono}, Case{-1.0f, mono}})
        EXPECT_EQ(audio::resampleS16(mono, 1, c.pitch), c.out) << c.pitch;
    // stereo frames keep their channels apart
    const std::vector<int16_t> stereo = {1, -1, 2, -2, 3, -3, 4, -4};
    // Four frames of two samples at pitch 2 keep frames 0 and 2 whole; stepping by samples would
    // give 1, 2, 3, 4 and lose the right channel.
    EXPECT_EQ(audio::resampleS16(stereo, 2, 2.0f), (std::vector<int16_t>{1, -1, 3, -3}));
}

TEST(AudioVoice, PitchShortensAPlayAndASourceCanStartWhenShown) {
    AudioSystem sys(headless(true));
    double t = 10.0;
    sys.clock([&t] { return t; });
    auto clip = AudioClip::loadMemory(makeWav(0.5), "half");
    AudioVoice v;
    v.clip(clip);
    // At double speed the 0.5 s clip lasts 0.25 s, so it still plays at 0.24 s and has ended at
    // 0.26 s.
    v.pitch(2.0f);
    v.play();
    t += 0.24;
    EXPECT_TRUE(v.isPlaying());
    t += 0.02;
    EXPECT_FALSE(v.isPlaying());

    World world;
    GameObject& go = GameObject::create("crate");
    // The object is switched off before the source is added, so neither adding it nor setting
    // playOnShow can start the sound; setActive(true) does.
    go.setActive(false);
    auto& source = go.add<AudioSource>();
    source.clip(clip);
    source.playOnShow(true);
    EXPECT_FALSE(source.isPlaying());
    go.setActive(true);
    EXPECT_TRUE(source.isPlaying());
    auto& copy = GameObject::instantiate(go).get<AudioSource>()->gameObject();
    EXPECT_TRUE(copy.get<AudioSource>()->playOnShow());
}
