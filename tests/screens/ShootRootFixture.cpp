/*
 * Boots a whole game world for the screen tests and takes it apart again. SetUp clears
 * process-wide state and starts recording display sounds; a test then calls open, which builds the
 * world, its systems and the root that the lookup, tap and screenshot helpers work on. Those
 * helpers need open to have returned true. Game time moves by the frames run through steps, each
 * 1/60 second.
 */
#include "ShootRootFixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/scene/Template.h"
#include "src/core/Core.h"
#include "src/core/Singleton.h"
#include "src/core/UMessage.h"
#include "src/core/VexaFacade.h"

namespace screentest {

namespace fs = std::filesystem;

int Heard::count(const std::string& name) const {
    return int(std::count(names.begin(), names.end(), name));
}

void ShootRootFixture::SetUp() {
    TarvoCore::Core::resetForTests();
    Singleton<VexaFacade>::DestroyInstance();
    engine::Input::reset();
    // The replaced player is kept because the lambda captures this and must not stay installed
    // once the fixture is gone.
    previousPlayer_ =
        Screens::DisplaySound::player([this](const std::string& name) { sounds.push_back(name); });
    dataDir_ = (fs::temp_directory_path() / ("shootroot-" + std::to_string(::getpid()))).string();
    fs::create_directories(dataDir_);
}

void ShootRootFixture::TearDown() {
    root = nullptr;
    if (world)
        world->shutdown();
    // The systems were built on a reference to the world, so they go first.
    systems.reset();
    world.reset();
    Screens::DisplaySound::player(std::move(previousPlayer_));
    Singleton<VexaFacade>::DestroyInstance();
    TarvoCore::Core::resetForTests();
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
}

bool ShootRootFixture::open(bool window) {
    world = std::make_unique<engine::World>();
    app::Systems::Options o;
    o.headless = !window;
    o.resourcesDir = GAME_RESOURCES_DIR;
    o.streamingDir = GAME_STREAMING_DIR;
    o.persistentDir = dataDir_;
    try {
        systems = std::make_unique<app::Systems>(*world, o);
    } catch (const std::exception& e) {
        // A missing window lets the caller skip the test; headless, the same exception goes on and
        // fails it.
        if (window)
            return false;
        throw;
    }
    world->time().fixedFrameDelta(1.0 / 60.0);
    heard = std::make_shared<Heard>(std::vector<std::string>{UMessage::QuitView, UMessage::RoundTimeUp});
    VexaFacade::Instance()->RegisterMediator(heard);
    auto tpl = systems->assets().resources().load<engine::Template>("UnPack/ShootRoot");
    EXPECT_TRUE(tpl);
    if (!tpl)
        return false;
    root = &tpl->instantiate();
    steps(1);
    return true;
}

void ShootRootFixture::steps(int n) {
    for (int i = 0; i < n; ++i)
        world->step();
}

engine::GameObject& ShootRootFixture::at(const std::string& path) const {
    engine::GameObject* o = root->findPath(path);
    if (!o)
        ADD_FAILURE() << "no " << path;
    // Falling back to the root keeps the reference valid, so the test can run on after the
    // recorded failure.
    return o ? *o : *root;
}

void ShootRootFixture::tap(float x, float y) {
    engine::Input::injectTouchDown(1, {x, y});
    steps(1);
    engine::Input::injectTouchUp(1, {x, y});
    steps(2);
}

std::string ShootRootFixture::screenshot(const std::string& name) {
    steps(1);
    const fs::path shot = fs::path(dataDir_) / name;
    EXPECT_TRUE(systems->display().screenshot(shot.string()));
    // The copy outlives TearDown, which deletes the data folder; copy_file throws if the named
    // folder does not exist.
    if (const char* keep = std::getenv("ROAD_SCREENSHOTS")) {
        fs::copy_file(shot, fs::path(keep) / name, fs::copy_options::overwrite_existing);
        return (fs::path(keep) / name).string();
    }
    return shot.string();
}

} // namespace screentest
