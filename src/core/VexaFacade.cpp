#include "src/core/VexaFacade.h"

#include "engine/base/Log.h"
#include "src/core/Core.h"
#include "src/core/EventsEnum.h"

engine::mvc::CommandFactory& VexaFacade::StartupCommandFactory() {
    static engine::mvc::CommandFactory factory;
    return factory;
}

void VexaFacade::Initialize(std::shared_ptr<Tarvo::Data::EngineCfg> cfg) {
    TarvoCore::Core::Initialize(std::move(cfg));
    if (!StartupCommandFactory()) {
        engine::log::warning("VexaFacade: no start-up command factory set; \"startup\" does nothing");
        return;
    }
    Instance()->RegisterCommand(EventsEnum::STARTUP, StartupCommandFactory());
}
