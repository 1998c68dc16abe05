/*
 * Brings the game up and passes pause and quit events to the device state machine. Start-up is a
 * chain of callbacks: onCreate asks for the config, ReadFinished sets up the facade, the ads and
 * the install, and Installed sends STARTUP. A config that cannot be read or a data folder that
 * cannot be written stops the chain and leaves its reason in failure_; without a window it also
 * ends the process. The splash screen is requested in onStart, apart from that chain.
 */
#include "src/screens/Global.h"

#include "engine/base/Log.h"
#include "engine/device/AndroidBridge.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "src/core/Core.h"
#include "src/core/DeviceFSM.h"
#include "src/core/EventsEnum.h"
#include "src/core/GamePlayFSM.h"
#include "src/core/MonoAsyncTask.h"
#include "src/core/ResInstantiate.h"
#include "src/core/ResLoaderMgr.h"
#include "src/core/VexaFacade.h"
#include "src/data/ABVersion.h"
#include "src/data/CopyOnInstall.h"
#include "src/data/DataCore.h"
#include "src/data/EngineCfgReader.h"
#include "src/data/StringProxy.h"
#include "src/screens/BGMusic.h"
#include "src/screens/FramerateController.h"
#include "src/services/AdPlacements.h"

using Tarvo::Loader::ResCacheMode;
using Tarvo::Loader::ResLoaderMgr;
using TarvoCore::Core;

namespace {

constexpr ResCacheMode kTemplateNoCache = ResCacheMode::No_Cache | ResCacheMode::Prefab;

// A run without a window (or without a renderer at all) cannot show the
// splash screen's wait, so a start-up that cannot go on ends it.
bool runsWithoutWindow() {
    engine::RenderPipeline* pipeline = engine::RenderPipeline::current();
    return pipeline == nullptr || pipeline->display().isHeadless();
}

} // namespace

Global::Global() = default;
// Copies the base part only: the running install has a single owner and is not shared, so a copy
// starts without one.
Global::Global(const Global& other) : engine::Behaviour(other) {}
Global::~Global() = default;

void Global::onCreate() {
    const std::string& language = engine::World::current().application().language();
    // A language name that is not recognised falls back to English.
    Tarvo::Data::StringProxy::systemLanguage(
        Tarvo::Data::StringProxy::languageByName(language).value_or(Tarvo::Data::SystemLanguage::English));
    engine::Screen::sleepTimeout(engine::Screen::neverSleep);
    // The start-up callbacks hold this object, and pause and quit events arrive in later scenes
    // too, so it has to survive scene loads.
    gameObject().keepAcrossLoads();
    Core::defaultRun();
    Tarvo::Data::EngineCfgReader::instance()->ReadCfg(
        this, [this](std::shared_ptr<Tarvo::Data::EngineCfg> cfg) { ReadFinished(std::move(cfg)); },
        [this](const std::string& reason) { ReadFailed(reason); });
}

void Global::bindMethods() {
    bindMethod("OnGameVideoFinished", [this](const std::any& arg) {
        // The pointer form of any_cast gives null for another type and does not throw, so such an
        // argument becomes an empty string.
        const auto* text = std::any_cast<std::string>(&arg);
        OnGameVideoFinished(text ? *text : std::string());
    });
}

void Global::OnGameVideoFinished(const std::string&) {
    engine::log::info("Global: the watched match has ended, loading \"Game\"");
    ResLoaderMgr::Instance()->LoadSceneAsync(kGameScene, ResCacheMode::Prefab, {}, {});
}

void Global::onStart() {
    ResLoaderMgr::Instance()->LoadAsync(
        kSplashRoot, "", kTemplateNoCache, {},
        [](Tarvo::Loader::ResObject obj, const std::string& name, const std::string&) {
            // A missing splash screen is only logged; start-up goes on without it.
            if (!Tarvo::Loader::InstantiateInScene(obj))
                engine::log::error("Global: no splash screen \"" + name + "\"");
        });
}

void Global::ReadFinished(std::shared_ptr<Tarvo::Data::EngineCfg> cfg) {
    // The facade is set up before the data core is read below for the variant.
    engine::mvc::Facade* facade = Initializing(std::move(cfg));
    Tarvo::Data::DataCore* dc = Core::DCore;
    // The publisher's SDK starts with the A/B variant's user group.
    const int32_t group = dc && dc->abVer() ? dc->abVer()->kindOfVersion() + 1 : 1;
    AdPlacements::InitWithUserGroup(group);

    if (!Core::MonoTask) {
        engine::log::error("Global: no main-thread queue; the install cannot run");
        return;
    }
    // Held in a member because the install reports through callbacks, which can come after this
    // method has returned.
    install_ = std::make_unique<Tarvo::Data::CopyOnInstall>();
    // Installing the archives and finding nothing to install both count as success and lead to
    // Installed.
    install_->ApplicationOn(
        Core::MonoTask->Scheduler(), dc, [] {},
        [facade] {
            engine::log::info("Global: the package archives are installed");
            Installed(facade);
        },
        [facade] {
            engine::log::info("Global: nothing to install");
            Installed(facade);
        },
        [this] { showRoomIsFull(); }, [](float) {});
}

engine::mvc::Facade* Global::Initializing(std::shared_ptr<Tarvo::Data::EngineCfg> cfg) {
    engine::mvc::Facade* facade = VexaFacade::Instance();
    // A second owner of the config: the next line moves cfg away, and the frame rate controller
    // still needs it afterwards.
    const std::shared_ptr<Tarvo::Data::EngineCfg> kept = cfg;
    VexaFacade::Initialize(std::move(cfg));
    auto* framerate = gameObject().get<FramerateController>();
    if (framerate && kept)
        framerate->OnInit(*kept);
    // The receivers are looked up on this same object, and one that is absent is left out.
    if (Core::GameFSM) {
        if (auto* music = gameObject().get<BGMusic>())
            Core::GameFSM->registerStateReceiver(music);
        if (framerate)
            Core::GameFSM->registerStateReceiver(framerate);
    }
    return facade;
}

void Global::Installed(engine::mvc::Facade* facade) {
    facade->SendNotification(EventsEnum::STARTUP);
}

void Global::ReadFailed(const std::string& reason) {
    failure_ = "the engine config could not be read: " + reason;
    engine::log::error("Global: start-up stopped: " + failure_);
    // With a window the process stays open after the failure; without one it ends with an exit
    // code of its own for config errors.
    if (runsWithoutWindow())
        engine::World::current().application().quit(kConfigErrorExit);
}

void Global::showRoomIsFull() {
    failure_ = "the data folder cannot be written";
    engine::log::error("Global: " + failure_ + "; showing the storage-full screen");
    // Loaded with the blocking call, so the screen is in place, or its absence logged, before the
    // quit test below.
    if (!Tarvo::Loader::InstantiateInScene(
            ResLoaderMgr::Instance()->Load(kRoomIsFullRoot, "", kTemplateNoCache)))
        engine::log::error(std::string("Global: no storage-full screen \"") + kRoomIsFullRoot + "\"");
    if (runsWithoutWindow())
        engine::World::current().application().quit(kStartupFailureExit);
}

void Global::onAppPause(bool paused) {
    // A pause can arrive before the state machine exists; it is then dropped.
    if (!Core::DevFSM)
        return;
    Core::DevFSM->handleStateChg(paused ? Tarvo::FSM::DeviceState::GamePaused
                                        : Tarvo::FSM::DeviceState::GameResume);
}

void Global::onAppQuit() {
    if (Core::DevFSM)
        Core::DevFSM->handleStateChg(Tarvo::FSM::DeviceState::GameQuit);
}

// Ends the app through the Android host: the bridge supplies both the class and the static method
// to call.
void Global::QuitGame() {
    const auto host = engine::device::AndroidBridge::Current();
    engine::device::AndroidBridge::CallStatic(host.hostClass, host.terminateMethod);
}
