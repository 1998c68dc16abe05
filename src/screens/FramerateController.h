#pragma once
// Frame rates per scene, on the persistent root: the menu scenes ("Game",
// "Splash") run at the engine config's SavePowerFR, the shooting fields at its
// FrameRate; other scenes keep the rate in force. Entering a shooting scene
// (a baked field, or "Shoot" for template and bundle fields) restarts the
// match's frame-rate sampler. A game-state receiver, registered by Global
// after BGMusic.
//
// FullTurbo forces 60 frames per second wherever it is placed.

#include <cstdint>

#include "engine/scene/Component.h"
#include "src/core/GameStates.h"

namespace Tarvo::Data {
class EngineCfg;
}

class FramerateController : public engine::Behaviour, public Tarvo::FSM::IGameState {
public:
    int32_t UIRate = 0;
    int32_t ShootRate = 0;

    void OnInit(const Tarvo::Data::EngineCfg& cfg);

    void OnLogin(Tarvo::FSM::StateParam<Tarvo::FSM::GameState>&) override {}
    void OnLevelChanged(Tarvo::FSM::StateParam<Tarvo::FSM::GameState>& param) override;
    void OnMuteChanged(Tarvo::FSM::StateParam<Tarvo::FSM::GameState>&) override {}
};

class FullTurbo : public engine::Behaviour {
public:
    static constexpr int32_t kRate = 60;
    void onStart() override;
};
