#pragma once
// The background music, on the persistent root: a game-state receiver that
// picks the music of each scene and follows the music mute switch. Menu
// scenes play music 3 (unless a match result is being shown, whose own cue
// takes over), each shooting field its own track, looping on channel 0
// through Core::Sound.

#include <cstdint>
#include <string_view>

#include "engine/scene/Component.h"
#include "src/core/GameStates.h"

class BGMusic : public engine::Behaviour, public Tarvo::FSM::IGameState {
public:
    static constexpr int32_t kMenuMusic = 3;
    static constexpr int32_t kMusicChannel = 0;
    static constexpr int32_t kNone = -1;

    void OnLogin(Tarvo::FSM::StateParam<Tarvo::FSM::GameState>&) override {}
    void OnLevelChanged(Tarvo::FSM::StateParam<Tarvo::FSM::GameState>& param) override;
    void OnMuteChanged(Tarvo::FSM::StateParam<Tarvo::FSM::GameState>& param) override;

    // The music of a shooting field, kNone for a scene without one.
    static int32_t fieldMusic(std::string_view scene);
    // The music last started (kNone after a stop or before any).
    int32_t current() const { return current_; }

private:
    void play(int32_t music);
    void stop();

    int32_t current_ = kNone;
};
