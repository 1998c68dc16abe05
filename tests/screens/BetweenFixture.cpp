/*
 * Builds and tears down the world in which the between-match screens are tested, and gives tests
 * the means to act on it. SetUp resets shared state and swaps the sound player and the field
 * preload for recorders; open() then makes the world, the systems and the player, and has to run
 * before anything that steps or shows. Input helpers inject events and step frames so that the
 * screens react before the helper returns. TearDown undoes the global changes, since they would
 * otherwise leak into the next test of the process.
 */
#include "BetweenFixture.h"

#include <SDL2/SDL.h>

#include <filesystem>
#include <unistd.h>

#include "engine/assets/Assets.h"
#include "engine/device/Network.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "src/core/AsyncTask.h"
#include "src/core/Core.h"
#include "src/core/DeviceFSM.h"
#include "src/core/MonoAsyncTask.h"
#include "src/core/PrventMultipleCall.h"
#include "src/core/ResLoaderMgr.h"
#include "src/core/Singleton.h"
#include "src/core/UMessage.h"
#include "src/core/VexaFacade.h"
#include "src/data/DataCore.h"
#include "src/data/LocalIOManager.h"
#include "src/screens/EnterView.h"
#include "src/screens/EvenySystemHelper.h"
#include "src/screens/HeartAddView.h"
#include "src/screens/MapView.h"
#include "src/screens/QuitView.h"
#include "src/shooting/PlayerInfo.h"

namespace screentest {

namespace fs = std::filesystem;
using Tarvo::Data::DataCore;

void BetweenFixture::SetUp() {
    TarvoCore::Core::resetForTests();
    Singleton<VexaFacade>::DestroyInstance();
    engine::Input::reset();
    // The setter hands back the player it replaces, which is kept so that TearDown can reinstall
    // it. The recorder captures this fixture and must not outlive it.
    previousPlayer_ =
        Screens::DisplaySound::player([this](const std::string& name) { sounds.push_back(name); });
    previousPreload_ = GameMediator::fieldPreload();
    // Catching the start here records the challenge with the player's parameters at that moment,
    // and no field is loaded.
    GameMediator::fieldPreload() = [this](int32_t challenge, Tarvo::Data::PlayerProxy& p) {
        starts.push_back({challenge, p.param()});
    };
    // The process id keeps test processes running side by side out of each other's saved data.
    // Tests of one process share the path, one after the other.
    dataDir_ = (fs::temp_directory_path() / ("between-" + std::to_string(::getpid()))).string();
    fs::create_directories(dataDir_);
    GameMediator::IsReplay = GameMediator::IsBackToMap = GameMediator::IsNewLevel = false;
    GameMediator::IsEnterNextLevel = false;
    EnterView::IsNewLevel = false;
    QuitView::IsBack = false;
    MapView::curLevel = 0;
    HeartAddView::shown = 0;
    PlayerInfo::rewardArrowCnt = 0;
    PrventMultipleCall::reset();
}

void BetweenFixture::TearDown() {
    // A test that never called open() has no world. Otherwise the world shuts down while the
    // systems still exist, and further below the systems go before the world they were built on.
    if (world)
        world->shutdown();
    // Asking HasInstance first skips the worker in tests that never set it up. Quit comes before
    // the instance is destroyed.
    if (Singleton<Tarvo::Util::AsyncTask>::HasInstance()) {
        Tarvo::Util::AsyncTask::Instance()->Quit();
        Singleton<Tarvo::Util::AsyncTask>::DestroyInstance();
    }
    Singleton<DataCore>::DestroyInstance();
    Singleton<Tarvo::FSM::DeviceFSM>::DestroyInstance();
    // Its cache holds templates of this world.
    Singleton<Tarvo::Loader::ResLoaderMgr>::DestroyInstance();
    DataCore::plugs() = {};
    Tarvo::Data::LocalIOManager::resetForTests();
    systems.reset();
    world.reset();
    Screens::DisplaySound::player(std::move(previousPlayer_));
    GameMediator::fieldPreload() = std::move(previousPreload_);
    Singleton<VexaFacade>::DestroyInstance();
    TarvoCore::Core::resetForTests();
    engine::device::Network::OverrideReachability(std::nullopt);
    PrventMultipleCall::reset();
    PlayerInfo::rewardArrowCnt = 0;
    // With an error code, a folder that can't be removed does not throw out of TearDown.
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
}

// Returns false in one case: a window was asked for and the systems could not start, which lets
// the caller skip its test. Headless, the same exception is passed on and fails the test.
bool BetweenFixture::open(bool window) {
    world = std::make_unique<engine::World>();
    app::Systems::Options o;
    o.headless = !window;
    o.resourcesDir = GAME_RESOURCES_DIR;
    o.streamingDir = GAME_STREAMING_DIR;
    o.persistentDir = dataDir_;
    try {
        systems = std::make_unique<app::Systems>(*world, o);
    } catch (const std::exception&) {
        if (window)
            return false;
        throw;
    }
    // A fixed frame makes time a count of steps: wait(0.8f) is int(48.5) = 48 steps, whatever the
    // speed of the machine.
    world->time().fixedFrameDelta(1.0 / 60.0);
    TarvoCore::Core::defaultRun();
    DataCore::plugs() = {};
    Tarvo::Data::PlayerProxy::Install();
    // Has to follow the clearing of the plugs, which would wipe it, and is in place before the
    // local files are read.
    DataCore::plugs().userUuid = [] { return std::string("ab"); };
    DataCore::Instance()->ReadLocalFile();
    EXPECT_TRUE(DataCore::Instance()->DataReady());
    TarvoCore::Core::DCore = DataCore::Instance();
    player = DataCore::Instance()->getNetworkProxy<Tarvo::Data::PlayerProxy>();
    // The tables' folder is the program's: a fresh player whatever earlier tests saved.
    player->HeartUtcTicks(-1);
    player->maxlevel(0);
    player->curBoxLevel(0);
    player->LuckOutLevel(0);
    player->MuteType(0);
    player->shootParam({});
    heard = std::make_shared<Heard>(
        std::vector<std::string>{UMessage::GameUI, UMessage::Relife, UMessage::MatchEnd});
    VexaFacade::Instance()->RegisterMediator(heard);
    engine::device::Network::OverrideReachability(
        engine::device::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The scene's event system serves the dialogs, as the game scene's does.
    engine::GameObject::create("EventSystem").add<engine::ui::EventSystem>();
    steps(1);
    return true;
}

void BetweenFixture::steps(int n) {
    for (int i = 0; i < n; ++i)
        world->step();
}

// EXPECT is used because ASSERT can't return from a function with a result. A template that fails
// to load is recorded as a failure and gives null.
engine::GameObject* BetweenFixture::show(const std::string& path) {
    auto tpl = systems->assets().resources().load<engine::Template>(path);
    EXPECT_TRUE(tpl) << path;
    return tpl ? &tpl->instantiate() : nullptr;
}

// The mediator is looked up by name one frame after the root is instantiated. The raw pointer does
// not keep it alive, and callers check it for null.
GameMediator* BetweenFixture::openGameRoot() {
    show("UnPack/GameRoot");
    steps(1);
    return VexaFacade::Instance()->RetrieveMediatorAs<GameMediator>(GameMediator::NAME).get();
}

// A failed ASSERT leaves this helper but not the test that called it, which carries on without the
// tap.
void BetweenFixture::tapOn(engine::GameObject& obj) {
    auto* rt = obj.get<engine::ui::RectTransform>();
    ASSERT_NE(rt, nullptr) << obj.name();
    // The root canvas above it maps its space to screen pixels.
    engine::ui::Canvas* canvas = nullptr;
    // The walk goes on to the top and overwrites the canvas at each find, so the outermost one
    // wins when canvases are nested.
    for (engine::GameObject* o = &obj; o; o = o->parent())
        if (auto* c = o->get<engine::ui::Canvas>())
            canvas = c;
    ASSERT_NE(canvas, nullptr) << obj.name();
    const auto toScreen = canvas->canvasToScreen();
    ASSERT_TRUE(toScreen);
    // The rectangle's centre goes from local to world space, then through the canvas matrix to the
    // screen, with the division by w last. This local hides the fixture's world for the rest of
    // the function.
    const glm::vec3 world = rt->transform().localToWorld(glm::vec3(rt->rect().center(), 0.0f));
    const glm::vec4 p = *toScreen * glm::vec4(world, 1.0f);
    tap(p.x / p.w, p.y / p.w);
}

// Press and release fall in different frames, so the interface sees a finger go down before it is
// lifted. Two more frames let the reaction run.
void BetweenFixture::tap(float x, float y) {
    engine::Input::injectTouchDown(1, {x, y});
    steps(1);
    engine::Input::injectTouchUp(1, {x, y});
    steps(2);
}

void BetweenFixture::pressEscape() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    engine::Input::handleEvent(e);
    steps(1);
    // The event is reused, so the release carries the same key as the press.
    e.type = SDL_KEYUP;
    engine::Input::handleEvent(e);
    steps(1);
}

void BetweenFixture::keptGlobalRoot(bool tasks) {
    engine::GameObject& global = engine::GameObject::create("Global");
    global.tag("Global");
    global.keepAcrossLoads();
    if (!tasks)
        return;
    TarvoCore::Core::ThreadTask = Tarvo::Util::AsyncTask::Instance();
    TarvoCore::Core::MonoTask = Tarvo::Util::MonoAsyncTask::Instance();
}

// Starts from the reset value and spends MaxHeart - count hearts. A count above MaxHeart spends
// none and fails the check below.
void BetweenFixture::hearts(int count) {
    player->HeartUtcTicks(-1);
    for (int i = count; i < Tarvo::Data::PlayerProxy::MaxHeart; ++i)
        player->UseHeart();
    ASSERT_EQ(player->GetHeart(), count);
}

// Steps one frame first, so the picture shows the latest changes.
std::string BetweenFixture::screenshot(const std::string& name) {
    steps(1);
    const fs::path shot = fs::path(dataDir_) / name;
    EXPECT_TRUE(systems->display().screenshot(shot.string()));
    // TearDown deletes the data folder, so pictures to be kept are copied out. The target folder
    // must already exist, because copy_file does not create it and throws.
    if (const char* keep = std::getenv("ROAD_SCREENSHOTS")) {
        fs::copy_file(shot, fs::path(keep) / name, fs::copy_options::overwrite_existing);
        return (fs::path(keep) / name).string();
    }
    return shot.string();
}

} // namespace screentest
