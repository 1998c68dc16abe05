#pragma once
// The application facade: the one instance of the MVC framework's facade.
// Every notification of the game is sent through VexaFacade::Instance().

#include <memory>

#include "engine/mvc/Command.h"
#include "engine/mvc/Facade.h"
#include "src/core/Singleton.h"

namespace Tarvo::Data {
class EngineCfg;
}

class VexaFacade : public engine::mvc::Facade {
public:
    // The single facade, made on first use.
    static engine::mvc::Facade* Instance() { return Singleton<VexaFacade>::Instance(); }

    // The factory of the start-up command ("startup"), set by the module that
    // owns the command before start-up; a fresh command per notification.
    static engine::mvc::CommandFactory& StartupCommandFactory();

    // Runs Core::Initialize, then registers the start-up command under "startup".
    static void Initialize(std::shared_ptr<Tarvo::Data::EngineCfg> cfg);

private:
    friend class ::Singleton<VexaFacade>;
    VexaFacade() = default;
};
