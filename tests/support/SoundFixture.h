/*
 * Builds everything a sound test needs without a device or real time. SetUp writes generated
 * clips, then creates the audio system, the world and the assets, fills the sound table and links
 * the manager to the table and the player record. A test then plays sounds through the manager,
 * moves time on with frames() and asks clipOn() what a channel is playing. TearDown takes the
 * parts down and clears the singletons, so the next test starts afresh.
 */
#pragma once
// A headless sound stage: a world on a settable clock (0.1 s frames), a
// silent audio system timed by the frames, built-in resources holding the
// clips under "Sound/", a sound table, a real player record for the mute
// flags, and the sound manager bound to them.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "src/core/Core.h"
#include "src/core/GamePlayFSM.h"
#include "src/data/LocalIOManager.h"
#include "src/data/PlayerProxy.h"
#include "src/data/SoundProxy.h"
#include "src/services/SoundEngine.h"
#include "src/services/SoundLoader.h"
#include "src/services/SoundManager.h"
#include "tests/support/TempDir.h"

// A mono 16-bit PCM WAV of a square wave.
inline std::vector<uint8_t> squareWav(double seconds, uint32_t rate = 8000) {
    const auto samples = static_cast<uint32_t>(seconds * rate);
    std::vector<uint8_t> b;
    // Appends the low bytes of v, lowest first, as the WAV format wants: put(8000, 4) gives 40 1F
    // 00 00.
    auto put = [&b](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts what follows it: 36 bytes of headers and two per sample. One second at
    // 8000 Hz is 8000 samples, so 16036 here and 16000 for the data chunk.
    put(36 + samples * 2, 4);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put(samples * 2, 4);
    // The sign flips after 20 samples, so a period is 40 samples: a 200 Hz tone at the default
    // rate.
    for (uint32_t i = 0; i < samples; ++i)
        put((i / 20) % 2 ? 6000u : static_cast<uint16_t>(-6000), 2);
    return b;
}

class SoundStage : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.1;
    using Manager = Tarvo::Sound::SoundManager;

    void SetUp() override {
        writeClip("music", 10.0);
        writeClip("desert", 10.0);
        writeClip("fx", 1.0);
        writeClip("fx2", 1.0);
        writeFile("Sound/broken.wav", "not a sound");
        resetSingletons();
        audio = std::make_unique<engine::AudioSystem>(silent());
        world = std::make_unique<engine::World>();
        // World time follows the `clock` member and the audio reads world time in turn, so a
        // clip's progress depends on frames() and not on how fast the test runs.
        world->time().clock([this] { return clock; });
        world->time().fixedFrameDelta(kFrame);
        audio->clock([this] { return static_cast<double>(world->time().unscaledTime()); });
        assets = std::make_unique<engine::Assets>(
            *world, engine::Assets::Folders{dir / "res", dir / "streaming", dir / "persist"});
        world->scenes().add("Splash", [](engine::Scene&) {});
        world->scenes().load("Splash");
        engine::GameObject& global = engine::GameObject::create("Global");
        global.tag("Global");
        global.keepAcrossLoads();

        addRow(3, "music", 0.7f);
        addRow(4, "desert", 0.8f);
        addRow(7, "fx", 0.5f);
        addRow(8, "fx2", 2.0f); // clamped to 1
        // Two rows for failing loads: no file is written for "nope", and the one for "broken"
        // holds plain text instead of a WAV.
        addRow(9, "nope", 1.0f);
        addRow(10, "broken", 1.0f);
        io = Tarvo::Data::LocalIOManager::getInstance((dir / "persist").string());
        // Jobs the record hands over are accepted but not run: the callback just reports true.
        player = std::make_unique<Tarvo::Data::PlayerProxy>(
            io, [](Tarvo::Data::PlayerProxy::Job) { return true; });
        sound = Manager::Instance();
        // These point at fixture members; TearDown destroys the manager before those members go.
        sound->soundProxy = &table;
        sound->playerProxy = player.get();
        TarvoCore::Core::Sound = sound;
    }
    void TearDown() override {
        world->shutdown();
        // The assets were built on the world, so they go before it.
        assets.reset();
        world.reset();
        audio.reset();
        resetSingletons();
        Tarvo::Data::LocalIOManager::resetForTests();
    }

    static engine::AudioSystem::Options silent() {
        engine::AudioSystem::Options o;
        o.headless = true;
        o.silent = true;
        return o;
    }
    static void resetSingletons() {
        Singleton<Manager>::DestroyInstance();
        Singleton<Tarvo::Sound::SoundLoader>::DestroyInstance();
        Singleton<Tarvo::FSM::GamePlayFSM>::DestroyInstance();
        TarvoCore::Core::resetForTests();
    }

    void writeFile(const std::string& rel, const std::string& bytes) {
        const auto path = dir / "res" / rel;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    void writeClip(const std::string& name, double seconds) {
        const auto wav = squareWav(seconds);
        writeFile("Sound/" + name + ".wav", std::string(wav.begin(), wav.end()));
    }
    void addRow(int32_t id, const std::string& name, float vol) {
        auto row = std::make_shared<Tarvo::Protobuf::ProSoundCfg>();
        row->ID = id;
        row->name = name;
        row->vol = vol;
        table.instance.set(id, row);
    }
    void mute(MuteType m) { player->MuteType(static_cast<int32_t>(m)); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The clock moves first so that the step sees the new time: frames(10) covers one
            // second, the length of "fx".
            clock += kFrame;
            world->step();
        }
    }
    Tarvo::Sound::SoundEngine& engine() { return *Tarvo::Sound::SoundEngine::Instance(); }
    // Empty when the channel has no source, is not playing or has no clip, so one comparison
    // checks both that something plays and what it is.
    std::string clipOn(int32_t channel) {
        engine::AudioSource* s = engine().source(channel);
        return s && s->isPlaying() && s->clip() ? s->clip()->name() : std::string();
    }

    // Declared first and so destroyed last: the folder outlasts the members built on it.
    TempDir dir;
    double clock = 0.0;
    std::unique_ptr<engine::AudioSystem> audio;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::Assets> assets;
    Tarvo::Data::SoundProxy table;
    Tarvo::Data::LocalIOManager* io = nullptr;
    std::unique_ptr<Tarvo::Data::PlayerProxy> player;
    Manager* sound = nullptr;
};
