#pragma once
// The shooting screen's interface root "UnPack/ShootRoot" from the built
// content, instantiated in a world with every engine system on a 1280 x 720
// screen (headless, or a window on SDL's offscreen driver), 60 frames a
// second. Notifications and display sounds are recorded.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Systems.h"
#include "engine/mvc/Mediator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "src/screens/DisplaySupport.h"

namespace screentest {

class Heard : public engine::mvc::Mediator {
public:
    explicit Heard(std::vector<std::string> names) : Mediator("TestHeard"), interests(std::move(names)) {}
    std::vector<std::string> ListNotificationInterests() const override { return interests; }
    void HandleNotification(const engine::mvc::Notification& n) override { names.push_back(n.Name()); }
    int count(const std::string& name) const;
    std::vector<std::string> interests;
    std::vector<std::string> names;
};

class ShootRootFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the world and instantiates the root; false (and a skip) when no window opens.
    bool open(bool window = false);
    void steps(int n);
    // Steps whole frames for `seconds` of game time.
    void wait(float seconds) { steps(int(seconds * 60.0f + 0.5f)); }
    engine::GameObject& at(const std::string& path) const;
    template <typename T> T& get(const std::string& path) const {
        T* c = at(path).get<T>();
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }
    // A tap at a screen point (pixels, origin bottom-left) through the input path a finger takes.
    void tap(float x, float y);
    // Draws a frame and takes a screenshot, copied into the folder $ROAD_SCREENSHOTS names; its path.
    std::string screenshot(const std::string& name);

    std::unique_ptr<engine::World> world;
    std::unique_ptr<app::Systems> systems;
    engine::GameObject* root = nullptr;
    std::shared_ptr<Heard> heard;
    std::vector<std::string> sounds;

private:
    Screens::DisplaySound::Player previousPlayer_;
    std::string dataDir_;
};

} // namespace screentest
