#pragma once
// The persistent root of the game, on the object named and tagged "Global" in
// the first scene. It drives start-up: the device language goes to the text
// table, the screen never sleeps, the object is kept across scene loads, the
// start-up phase begins, and the engine config is read; when it arrives the
// facade and the services come up, the frame-rate controller and the
// background music become game-state receivers, the package archives are
// installed and "startup" is sent. The splash screen's root is loaded before
// the first frame. Afterwards it forwards the application's pause, resume and
// quit to the device-state machine (once Core::Initialize has run).
//
// An engine config that cannot be read leaves the game on the splash screen;
// a run without a window ends then with kConfigErrorExit, and failure() says why.
// A data folder that cannot be written shows the storage-full screen; a run
// without a window ends then with kStartupFailureExit.

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine::mvc {
class Facade;
}
namespace Tarvo::Data {
class CopyOnInstall;
class EngineCfg;
} // namespace Tarvo::Data

class Global : public engine::Behaviour {
public:
    static constexpr const char* kTag = "Global";
    static constexpr const char* kGameScene = "Game";
    static constexpr const char* kSplashRoot = "UnPack/SplashRoot";
    static constexpr const char* kRoomIsFullRoot = "UnPack/RoomIsFullRoot";
    static constexpr int kConfigErrorExit = 3;
    static constexpr int kStartupFailureExit = 1;

    Global();
    Global(const Global& other);
    ~Global() override;

    void onCreate() override;
    void onStart() override;
    void onAppPause(bool paused) override;
    void onAppQuit() override;

    void ReadFinished(std::shared_ptr<Tarvo::Data::EngineCfg> cfg);
    engine::mvc::Facade* Initializing(std::shared_ptr<Tarvo::Data::EngineCfg> cfg);
    static void Installed(engine::mvc::Facade* facade);
    // Ends the process through the host's terminate call.
    static void QuitGame();
    // A watched match has ended: back to the map of the "Game" scene.
    void OnGameVideoFinished(const std::string& arg);

    // Why start-up stopped ("" while it goes on).
    const std::string& failure() const { return failure_; }

protected:
    void bindMethods() override;

private:
    void ReadFailed(const std::string& reason);
    void showRoomIsFull();

    std::unique_ptr<Tarvo::Data::CopyOnInstall> install_;
    std::string failure_;
};
