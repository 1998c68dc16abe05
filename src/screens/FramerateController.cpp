/*
 * Sets the target frame rate when a level change is announced and starts the match's sampler for
 * shooting scenes. OnInit has to run before the first level change, since both rates are 0 until
 * then. FullTurbo writes the same engine setting, so the later of the two writes wins.
 */
#include "src/screens/FramerateController.h"

#include "engine/scene/World.h"
#include "src/data/EngineCfg.h"
#include "src/shooting/ShootFps.h"
#include "src/targets/SceneName.h"

void FramerateController::OnInit(const Tarvo::Data::EngineCfg& cfg) {
    UIRate = cfg.SavePowerFR;
    ShootRate = cfg.FrameRate;
}

void FramerateController::OnLevelChanged(Tarvo::FSM::StateParam<Tarvo::FSM::GameState>& param) {
    if (param.NowGameState != Tarvo::FSM::GameState::LevelChanged)
        return;
    // The pointer form of any_cast gives null for another payload instead of throwing.
    const auto* level = std::any_cast<Tarvo::FSM::LevelChanged>(&param.obj);
    if (!level)
        return;
    engine::Time& time = engine::World::current().time();
    if (level->targetLevel == "Game" || level->targetLevel == "Splash") {
        time.targetFrameRate(UIRate);
    } else if (SceneName::isShootingScene(level->targetLevel)) {
        time.targetFrameRate(ShootRate);
        ShootFps::Instance().Start();
    } else if (level->targetLevel == SceneName::ShootScene) {
        // Template and bundle fields are played in "Shoot": its matches are
        // sampled too (the rate in force is kept).
        ShootFps::Instance().Start();
    }
}

void FullTurbo::onStart() {
    engine::World::current().time().targetFrameRate(kRate);
}
