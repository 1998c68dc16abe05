/*
 * Sends state messages by hand to the two components on a "Global" object and checks how they
 * react to a change of scene or mute. FramerateController takes its rates from the engine
 * configuration in OnInit, then picks a target frame rate and starts the ShootFps sampler by
 * target scene name. BGMusic picks a track by the same name, and on a mute message either stops or
 * returns to the music of the loaded scene. No state machine runs here, so only the messages
 * passed in cause a change.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "src/data/EngineCfg.h"
#include "src/screens/BGMusic.h"
#include "src/screens/FramerateController.h"
#include "src/shooting/ShootFps.h"

namespace {

using Tarvo::FSM::GameState;
using Tarvo::FSM::StateParam;

// The target scene is the second member of the payload, and the receivers choose by it. Passing
// another state keeps the level payload, which lets a test show that the state is checked too.
StateParam<GameState> levelChange(std::string target, GameState state = GameState::LevelChanged) {
    StateParam<GameState> p;
    p.NowGameState = state;
    p.obj = Tarvo::FSM::LevelChanged{"Game", std::move(target)};
    return p;
}

// The world owns both components, so the raw pointers are valid as long as the fixture. The two
// configured rates differ, 60 and 30, so a mix-up of shooting and menu rate shows.
struct Receivers : ::testing::Test {
    engine::World world;
    FramerateController* rates = nullptr;
    BGMusic* music = nullptr;
    void SetUp() override {
        world.scenes().add("Splash", [](engine::Scene&) {});
        world.scenes().load("Splash");
        auto& obj = engine::GameObject::create("Global");
        rates = &obj.add<FramerateController>();
        music = &obj.add<BGMusic>();
        Tarvo::Data::EngineCfg cfg;
        cfg.FrameRate = 60;
        cfg.SavePowerFR = 30;
        rates->OnInit(cfg);
    }
};

TEST_F(Receivers, FrameRatePerScene) {
    EXPECT_EQ(rates->UIRate, 30);
    EXPECT_EQ(rates->ShootRate, 60);
    // target scene, rate afterwards (starting from 45)
    const std::pair<const char*, int> cases[] = {{"Game", 30},         {"Splash", 30}, {"Bake_Military", 60},
                                                 {"Bake_Harbour", 60}, {"Rec", 45},    {"Shoot", 45}};
    // 45 is neither configured rate, so a scene that leaves the rate alone can be told from one
    // that sets it. "Rec" and "Shoot" keep 45.
    for (auto [target, rate] : cases) {
        world.time().targetFrameRate(45);
        auto p = levelChange(target);
        rates->OnLevelChanged(p);
        EXPECT_EQ(world.time().targetFrameRate(), rate) << target;
    }
    world.time().targetFrameRate(45);
    auto mute = levelChange("Game", GameState::MuteChanged);
    rates->OnLevelChanged(mute);
    EXPECT_EQ(world.time().targetFrameRate(), 45);
}

TEST_F(Receivers, ShootingScenesRestartTheFrameRateSampler) {
    ShootFps& fps = ShootFps::Instance();
    // target scene, sampler running afterwards
    const std::pair<const char*, bool> cases[] = {
        {"Shoot", true}, {"Bake_Garage", true}, {"Game", false}, {"Rec", false}, {"Splash", false}};
    for (auto [target, running] : cases) {
        // The sampler is a singleton and would carry over from the row before; stopping it first
        // means a running sampler was started by this very message.
        fps.End();
        auto p = levelChange(target);
        rates->OnLevelChanged(p);
        EXPECT_EQ(fps.running(), running) << target;
    }
    fps.End();
}

TEST_F(Receivers, MusicPerSceneAndMuteSwitch) {
    const std::pair<const char*, int32_t> cases[] = {{"Game", 3},
                                                     {"Rec", 3},
                                                     {"Bake_Military", 4},
                                                     {"Bake_Harbour", 1},
                                                     {"Bake_Garage", 2},
                                                     {"Bake_OutFactory_night", 163},
                                                     {"Bake_FactoryII", 163}};
    for (auto [target, expected] : cases) {
        auto p = levelChange(target);
        music->OnLevelChanged(p);
        EXPECT_EQ(music->current(), expected) << target;
    }
    StateParam<GameState> mute;
    mute.NowGameState = GameState::MuteChanged;
    mute.obj = static_cast<int16_t>(1);
    music->OnMuteChanged(mute);
    EXPECT_EQ(music->current(), BGMusic::kNone);
    mute.obj = static_cast<int16_t>(2); // effects muted only: the menu music of "Splash" comes back
    // The scene loaded in the world counts here, not the last message: the loop ended with
    // "Bake_FactoryII" and track 163, yet the menu music returns.
    music->OnMuteChanged(mute);
    EXPECT_EQ(music->current(), BGMusic::kMenuMusic);
}

} // namespace
