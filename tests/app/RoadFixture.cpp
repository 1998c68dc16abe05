/*
 * Sets up and takes down the game run that each road test steps through. SetUp resets the services
 * and fills the temporary folders, start() builds paths, world, systems and recorder and loads the
 * splash, and quit() and TearDown undo this in reverse. Between SetUp and start() a test may
 * change files or the SDK stub's settings. A test may also quit, reset and start again, and then
 * the data folder keeps what the first run saved.
 */
#include "RoadFixture.h"

#include <algorithm>
#include <unistd.h>

#include "engine/device/Paths.h"
#include "engine/device/PublisherSdkStub.h"
#include "engine/input/Input.h"
#include "src/core/AsyncTask.h"
#include "src/core/Core.h"
#include "src/core/DeviceFSM.h"
#include "src/core/GamePlayFSM.h"
#include "src/core/ResLoaderMgr.h"
#include "src/core/VexaFacade.h"
#include "src/data/ConfigBase.h"
#include "src/data/DataCore.h"
#include "src/data/LocalIOManager.h"
#include "src/data/StringProxy.h"
#include "src/services/AdPlacements.h"
#include "src/services/BrindelSdk.h"
#include "src/services/SoundLoader.h"
#include "src/services/SoundManager.h"
#include "src/shooting/ArrowManager.h"

namespace apptest {

// Both lists grow together, so frames[i] belongs to names[i]. The frame is read from the current
// world, which must therefore exist whenever a notification is sent.
void Recorder::HandleNotification(const engine::mvc::Notification& n) {
    names.push_back(n.Name());
    frames.push_back(engine::World::current().time().frameCount());
}

int Recorder::count(const std::string& name) const {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

namespace {

// The device paths are worked out once per run of the process (as on the
// phone), so every test of this process uses the same two folders, emptied
// or restored before each test.
fs::path processTemp(const std::string& stem) {
    // The process id keeps test processes that run side by side apart: process 4711 would use
    // tarvo-road-4711/data and tarvo-road-4711/streaming.
    static const std::string id = std::to_string(::getpid());
    return fs::temp_directory_path() / ("tarvo-road-" + id) / stem;
}

void emptyFolder(const fs::path& dir) {
    // Errors of the next two calls are ignored, as the folder may not exist yet. Creating it has
    // no error code and throws, so a test never begins without its folder.
    std::error_code ec;
    // A test may have left the folder read-only, and its entries could then not be removed; the
    // owner's rights are added back first.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
}

} // namespace

void RoadFixture::resetServices() {
    // The task runner is quit and destroyed before the data services below are dropped.
    if (Singleton<Tarvo::Util::AsyncTask>::HasInstance()) {
        Tarvo::Util::AsyncTask::Instance()->Quit();
        Singleton<Tarvo::Util::AsyncTask>::DestroyInstance();
    }
    TarvoCore::Core::resetForTests();
    Singleton<Tarvo::Data::DataCore>::DestroyInstance();
    Singleton<VexaFacade>::DestroyInstance();
    Singleton<Tarvo::FSM::GamePlayFSM>::DestroyInstance();
    Singleton<Tarvo::FSM::DeviceFSM>::DestroyInstance();
    Singleton<Tarvo::Loader::ResLoaderMgr>::DestroyInstance();
    Tarvo::Data::LocalIOManager::resetForTests();
    Tarvo::Data::ConfigBase::curVersion = 0;
    Tarvo::Data::StringProxy::systemLanguage(Tarvo::Data::SystemLanguage::English);
    engine::Input::reset();
    Singleton<Tarvo::Sound::SoundManager>::DestroyInstance();
    Singleton<Tarvo::Sound::SoundLoader>::DestroyInstance();
    BrindelSdk::resetForTests();
    AdPlacements::resetForTests();
    ArrowManager::clearInstance(); // a pool left by a rig must not outlive its world
    // The road's tests need no privacy prompt unless they ask for one.
    engine::device::PublisherSdkStub::Settings sdk;
    sdk.privacyPromptNeeded = false;
    engine::device::PublisherSdkStub::Configure(sdk);
}

void RoadFixture::SetUp() {
    resetServices();
    dataDir = processTemp("data");
    emptyFolder(dataDir);
    streamingDir = processTemp("streaming");
    emptyFolder(streamingDir);
    fs::copy(GAME_STREAMING_DIR, streamingDir, fs::copy_options::recursive);
    // Begins after the reset, so the capture holds only what the test's own runs log.
    log = std::make_unique<engine::log::Capture>();
}

// The ASSERTs return from this function only, so a caller that goes on after a failure may have no
// world; quit() allows for that.
void RoadFixture::start(bool window) {
    ASSERT_TRUE(engine::device::Paths::Configure(dataDir, streamingDir));
    world = std::make_unique<engine::World>();
    app::Systems::Options o;
    o.headless = !window;
    o.resourcesDir = resourcesDir.string();
    o.streamingDir = streamingDir.string();
    o.persistentDir = dataDir.string();
    systems = std::make_unique<app::Systems>(*world, o);
    // Each step is 1/60 s of game time however long it really takes, so frame limits are
    // durations: 120 steps are two seconds.
    world->time().fixedFrameDelta(1.0 / 60.0);
    recorder = std::make_shared<Recorder>();
    // Registered before the splash is loaded, so that no notification of the start is missed.
    VexaFacade::Instance()->RegisterMediator(recorder);
    ASSERT_TRUE(world->scenes().load("Splash"));
}

void RoadFixture::quit() {
    // A test may have quit already, and TearDown quits again; the second call does nothing.
    if (!world)
        return;
    world->application().quit(0);
    world->shutdown();
    // The systems were built on a reference to the world, so they go first.
    systems.reset();
    world.reset();
}

void RoadFixture::TearDown() {
    quit();
    resetServices();
    log.reset();
    std::error_code ec;
    // An empty stem gives the parent of both folders, so one call removes them together.
    fs::remove_all(processTemp(""), ec);
}

} // namespace apptest
