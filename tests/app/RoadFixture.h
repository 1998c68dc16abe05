#pragma once
// A whole game run in the test process: a headless world with every engine
// system, the built content and a fresh data folder in a temporary
// directory. The process-wide services are reset before and after each test,
// so every run starts as a first start of the game.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Systems.h"
#include "engine/base/Log.h"
#include "engine/mvc/Mediator.h"
#include "engine/scene/World.h"

namespace apptest {

namespace fs = std::filesystem;

// Records the notifications the road sends, in order.
class Recorder : public engine::mvc::Mediator {
public:
    static constexpr const char* NAME = "TestRecorder";
    Recorder() : engine::mvc::Mediator(NAME) {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {"startup", "cred", "ready"};
    }
    void HandleNotification(const engine::mvc::Notification& n) override;
    int count(const std::string& name) const;
    std::vector<std::string> names;
    std::vector<std::int64_t> frames; // the frame each one came in
};

class RoadFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the world on the data folder and loads the first scene; with
    // `window` it draws into a real window (SDL's offscreen driver in tests).
    void start(bool window = false);
    // Quits the way a player does (quit hooks, then the world goes).
    void quit();
    // Steps until the condition holds or `limit` frames passed; false on the limit.
    template <typename F> bool stepUntil(F done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            world->step();
        }
        return done();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            world->step();
    }
    // Every process-wide service back to its first-start state.
    static void resetServices();

    fs::path dataDir;
    fs::path streamingDir;                      // a copy of the built package folder, to break
    fs::path resourcesDir = GAME_RESOURCES_DIR; // the built-in resources the run reads
    std::unique_ptr<engine::log::Capture> log;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<app::Systems> systems;
    std::shared_ptr<Recorder> recorder;
};

} // namespace apptest
