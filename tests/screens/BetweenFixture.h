#pragma once
// The between-match screens in a world with every engine system on a
// 1280 x 720 screen (headless, or a window on SDL's offscreen driver), the
// built content, the package's tables and a fresh player. Notifications
// ("ready", "Relife", "MatchEnd") and button sounds are recorded; match
// starts are caught at the field preload.

#include <memory>
#include <string>
#include <vector>

#include "ShootRootFixture.h"
#include "src/data/PlayerProxy.h"
#include "src/screens/GameMediator.h"

namespace screentest {

struct MatchStart {
    int32_t challenge;
    Tarvo::Data::PlayerParameter param;
};

class BetweenFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    bool open(bool window = false);
    void steps(int n);
    void wait(float seconds) { steps(int(seconds * 60.0f + 0.5f)); }
    // Instantiates a template at the top of the scene.
    engine::GameObject* show(const std::string& path);
    // The game scene's interface root, its mediator registered.
    GameMediator* openGameRoot();
    template <typename T> T* find() const { return engine::GameObject::findFirst<T>(); }
    // A tap at the centre of a UI object, through the input path a finger takes.
    void tapOn(engine::GameObject& obj);
    void tap(float x, float y);
    void pressEscape();
    void hearts(int count);
    // The kept root tagged "Global", as the game's first scene has it: routine
    // hosts (the loader's, the worker's main-thread queue) live under it and
    // survive scene loads; with `tasks` the worker and that queue are set up too.
    void keptGlobalRoot(bool tasks = false);
    std::string screenshot(const std::string& name);

    std::unique_ptr<engine::World> world;
    std::unique_ptr<app::Systems> systems;
    std::shared_ptr<Heard> heard;
    std::vector<std::string> sounds;
    std::vector<MatchStart> starts;
    Tarvo::Data::PlayerProxy* player = nullptr;

private:
    Screens::DisplaySound::Player previousPlayer_;
    GameMediator::FieldPreload previousPreload_;
    std::string dataDir_;
};

} // namespace screentest
