#pragma once
// The game's sound facade, reached as Core::Sound: plays sounds by sound-table
// id or by clip name on the engine's channels and honours the player's mute
// flags. A group m counts as muted when every bit of m is set in the flags,
// so the empty group is always muted. Music and ambience go to channel 0,
// effects to channels 1..7.
//
// Sounds played by name or as music load asynchronously and uncached; a clip
// that arrives plays only while its group is still not muted, and on channel
// 0 only the last start asked for plays (Stop(0) and StopAll cancel one still
// loading). Effects played by id load synchronously and stay cached.
// A missing table row or clip plays nothing (-1 where a channel is returned),
// warned about once per run. Main thread only.

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Ref.h"
#include "src/core/GameStates.h"
#include "src/core/Singleton.h"
#include "src/services/MuteType.h"
#include "src/services/SoundEnum.h"

namespace Tarvo::Data {
class SoundProxy;
class PlayerProxy;
} // namespace Tarvo::Data

namespace Tarvo::Sound {

class SoundEngine;
class SoundLoader;

class SoundManager : public FSM::IGameState {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    static SoundManager* Instance() { return Singleton<SoundManager>::Instance(); }
    // Sets the service locator's factory: Core::Initialize then makes the
    // manager (after the data core) and registers it for mute changes.
    static void Install();

    void Play(const std::string& name, MuteType musk, bool loop, float vol);
    int32_t PlayCache(const std::string& name, MuteType musk, bool loop, float vol);
    void PlayBGM(int32_t ID, bool loop);
    int32_t PlaySoundfx(int32_t ID, bool loop);
    int32_t PlaySoundfx(SoundEnum se, bool loop);
    int32_t FadeInSound(SoundEnum se, bool loop, float fade);
    int32_t FadeInSoundFx(int32_t id, bool loop, float fade);
    // Fades a channel to silence (it stops at 0); allowed whatever the mute flags.
    void FadeOutSound(int32_t layer, float fade);
    // Plays c once on the first free effect channel unless flag counts as muted.
    int32_t PlayClip(const Clip& c, bool loop, MuteType flag);
    void Stop(int32_t layer);
    void StopAll();
    // The length in seconds of the row's clip; 0 without one.
    float getSoundTime(int32_t ID);
    MuteType muteType();

    // With effects muted the effect channels stop (a looping wind would
    // otherwise play on).
    void OnLogin(FSM::StateParam<FSM::GameState>&) override {}
    void OnLevelChanged(FSM::StateParam<FSM::GameState>&) override {}
    void OnMuteChanged(FSM::StateParam<FSM::GameState>& param) override;

    // Looked up from the data core when empty.
    Data::SoundProxy* soundProxy = nullptr;
    Data::PlayerProxy* playerProxy = nullptr;
    SoundLoader* loader = nullptr;
    engine::Ref<SoundEngine> engine;

private:
    friend class ::Singleton<SoundManager>;
    SoundManager();

    struct Row {
        std::string name;
        float vol = 1.0f;
    };
    bool muted(MuteType group);
    bool row(int32_t id, Row& out);
    SoundEngine* soundEngine();
    // Plays a loaded clip on the group's channels; -1 when it has neither bit.
    int32_t playInGroup(const Clip& clip, MuteType musk, bool loop, float vol);
    void playLoaded(const std::string& name, MuteType musk, bool loop, float vol);

    std::set<int32_t> warnedIds_;
    uint64_t musicTicket_ = 0;  // the last start asked for on channel 0
    uint64_t effectTicket_ = 0; // bumped by StopAll: loads in flight are dropped
};

} // namespace Tarvo::Sound
