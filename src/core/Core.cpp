/*
 * Fills the static service fields in two phases. defaultRun makes the mediator registry;
 * Initialize then creates the rest in a fixed order, between the container's initialize and
 * deInitialize, and skips factories that are not set. Once phase_finish is reached both return at
 * once, until resetForTests clears it.
 */
#include "src/core/Core.h"

#include "engine/base/Log.h"
#include "src/core/AsyncTask.h"
#include "src/core/DeviceFSM.h"
#include "src/core/GamePlayFSM.h"
#include "src/core/IocContainer.h"
#include "src/core/MediatorManager.h"
#include "src/core/MonoAsyncTask.h"

namespace TarvoCore {

Core::Services& Core::services() {
    // Built on first use, so a module can set its factories whatever the order of static
    // initialization.
    static Services s;
    return s;
}

void Core::defaultRun() {
    if (phase == Init_Phase::phase_finish) return;
    MediatorMgr = std::make_shared<Tarvo::Entity::MediatorManager>();
    phase = Init_Phase::phase_default;
}

void Core::Initialize(std::shared_ptr<Tarvo::Data::EngineCfg> engCfg) {
    if (phase == Init_Phase::phase_finish) return;
    Services& s = services();
    iocContainer::initialize();
    if (s.dataCore) DCore = s.dataCore(std::move(engCfg));
    DevFSM = Tarvo::FSM::DeviceFSM::Instance();
    GameFSM = Tarvo::FSM::GamePlayFSM::Instance();
    MonoTask = Tarvo::Util::MonoAsyncTask::Instance();
    ThreadTask = Tarvo::Util::AsyncTask::Instance();
    if (s.resLoader) ResLoader = s.resLoader();
    if (s.sound) Sound = s.sound();
    iocContainer::deInitialize();
    // Set before the hardware factory runs, so code called from it already sees start-up as
    // finished.
    phase = Init_Phase::phase_finish;
    if (s.hardware) hardware = s.hardware();
}

void Core::resetForTests() {
    DevFSM = nullptr;
    GameFSM = nullptr;
    DCore = nullptr;
    MonoTask = nullptr;
    ThreadTask = nullptr;
    MediatorMgr.reset();
    ResLoader = nullptr;
    Sound = nullptr;
    phase = Init_Phase::none;
    hardware = nullptr;
}

}  // namespace TarvoCore
