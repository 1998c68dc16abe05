#pragma once
// The static service locator of the game: every subsystem reaches the
// long-lived services through these fields. It also records how far start-up
// has gone. Main thread only.
//
// Services owned by modules that stand on the core (the data core, the sound
// manager, the hardware probe) are created through the factories in
// Core::Services, which those modules set before start-up; the core itself
// never links them. Until a factory is set its field stays empty.

#include <cstdint>
#include <functional>
#include <memory>

namespace Tarvo::Data {
class DataCore;
class EngineCfg;
}  // namespace Tarvo::Data
namespace Tarvo::FSM {
class DeviceFSM;
class GamePlayFSM;
}  // namespace Tarvo::FSM
namespace Tarvo::Util {
class AsyncTask;
class MonoAsyncTask;
}  // namespace Tarvo::Util
namespace Tarvo::Loader {
class ResLoaderMgr;
}
namespace Tarvo::Entity {
class MediatorManager;
}
namespace Tarvo::Sound {
class SoundManager;
}
class DetectHardware;

namespace TarvoCore {

enum class Init_Phase : int32_t { none = 0, phase_default = 1, phase_finish = 2 };

class Core {
public:
    // The factories of the services that live in modules above the core. Each
    // returns the service's single instance (made on first call).
    struct Services {
        // Creates DataCore::Instance and hands it the engine config.
        std::function<Tarvo::Data::DataCore*(std::shared_ptr<Tarvo::Data::EngineCfg>)> dataCore;
        std::function<Tarvo::Loader::ResLoaderMgr*()> resLoader;
        // Must come after the data core: it reads the player data and the sound table.
        std::function<Tarvo::Sound::SoundManager*()> sound;
        std::function<DetectHardware*()> hardware;
    };
    static Services& services();

    static inline Tarvo::FSM::DeviceFSM* DevFSM = nullptr;
    static inline Tarvo::FSM::GamePlayFSM* GameFSM = nullptr;
    static inline Tarvo::Data::DataCore* DCore = nullptr;
    static inline Tarvo::Util::MonoAsyncTask* MonoTask = nullptr;
    static inline Tarvo::Util::AsyncTask* ThreadTask = nullptr;
    static inline std::shared_ptr<Tarvo::Entity::MediatorManager> MediatorMgr;
    static inline Tarvo::Loader::ResLoaderMgr* ResLoader = nullptr;
    static inline Tarvo::Sound::SoundManager* Sound = nullptr;
    static inline Init_Phase phase = Init_Phase::none;
    static inline DetectHardware* hardware = nullptr;

    // Phase 1: a new (empty) mediator registry, unless start-up has finished.
    static void defaultRun();

    // Phase 2: creates the services in their fixed order, then the hardware
    // probe. Ignored once finished. A failing constructor propagates and
    // leaves the phase below phase_finish. Called through VexaFacade::Initialize.
    static void Initialize(std::shared_ptr<Tarvo::Data::EngineCfg> engCfg);

    // Empties every field and the phase. For tests only: the game never
    // clears them.
    static void resetForTests();
};

}  // namespace TarvoCore
