#pragma once
// The root of the scene "Game": every time the scene is loaded it instantiates
// the game screen's interface root "UnPack/GameRoot" and then sends "ready",
// so the game screen's mediator is registered before "ready" goes out.

#include "engine/scene/Component.h"
#include "src/core/ResLoaderInterfaces.h"
#include "src/core/UMessage.h"

class Game : public engine::Behaviour {
public:
    static constexpr const char* kGameRoot = "UnPack/GameRoot";
    static constexpr const char* kReady = UMessage::GameUI;

    void onCreate() override;
    void loadFinished(const Tarvo::Loader::ResObject& obj);
};
