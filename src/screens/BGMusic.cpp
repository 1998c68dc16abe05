/*
 * Reacts to level and mute changes; both handlers first check the state and the payload type and
 * ignore anything else. A level change selects a track by target scene, a mute change stops the
 * channel or restarts a track by the current scene. Both go through play and stop, which keep
 * current_ in step with the last request. The player record supplies forBGPhase, which tells
 * whether a match result is on show.
 */
#include "src/screens/BGMusic.h"

#include <array>
#include <utility>

#include "engine/base/Log.h"
#include "src/core/Core.h"
#include "src/core/GamePlayFSM.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/services/MuteType.h"
#include "src/services/SoundManager.h"
#include "src/targets/StaticObjectManager.h"

namespace {

// The player record: the data core's, else the one the sound manager was given.
Tarvo::Data::PlayerProxy* player() {
    // Once a data core exists its answer is final; the sound manager's record serves only while
    // there is none.
    if (auto* dc = TarvoCore::Core::DCore)
        return dc->getNetworkProxy<Tarvo::Data::PlayerProxy>();
    auto* sound = TarvoCore::Core::Sound;
    return sound ? sound->playerProxy : nullptr;
}

} // namespace

int32_t BGMusic::fieldMusic(std::string_view scene) {
    static constexpr std::array<std::pair<std::string_view, int32_t>, 6> kFields{{
        {"Bake_Military", 4},
        {"Bake_Harbour", 1},
        {"Bake_Garage", 2},
        {"Bake_OutFactory_Daylight", 163},
        {"Bake_OutFactory_night", 163},
        {"Bake_FactoryII", 163},
    }};
    for (const auto& [name, music] : kFields)
        if (name == scene)
            return music;
    return kNone;
}

void BGMusic::OnLevelChanged(Tarvo::FSM::StateParam<Tarvo::FSM::GameState>& param) {
    if (param.NowGameState != Tarvo::FSM::GameState::LevelChanged)
        return;
    const auto* level = std::any_cast<Tarvo::FSM::LevelChanged>(&param.obj);
    if (!level)
        return;
    const std::string& target = level->targetLevel;
    if (target == "Game" || target == "Rec") {
        auto* p = player();
        Tarvo::Fields::StaticObjectManager::safeFree(p); // the match's field is over
        const bool resultShown = p && p->forBGPhase != Tarvo::Data::ShootPhase::None;
        // With forBGPhase at Gold, Game does not start the menu music, while Rec starts it
        // regardless.
        if (target == "Rec" || !resultShown)
            play(kMenuMusic);
        // Cleared after it was read, so one result holds the menu music back for one level change
        // only.
        if (p)
            p->forBGPhase = Tarvo::Data::ShootPhase::None;
        return;
    }
    const int32_t music = fieldMusic(target);
    if (music != kNone)
        play(music);
}

void BGMusic::OnMuteChanged(Tarvo::FSM::StateParam<Tarvo::FSM::GameState>& param) {
    if (param.NowGameState != Tarvo::FSM::GameState::MuteChanged)
        return;
    // any_cast needs the exact type: flags sent as an int would be ignored.
    const auto* flags = std::any_cast<int16_t>(&param.obj);
    if (!flags)
        return;
    if ((*flags & static_cast<int16_t>(MuteType::BG)) != 0) {
        stop();
        return;
    }
    const std::string& scene = Tarvo::FSM::GamePlayFSM::Instance()->CurScene();
    if (scene == "Game" || scene == "Splash")
        play(kMenuMusic);
    else if (scene == "Bake_Military")
        play(4);
}

void BGMusic::play(int32_t music) {
    // Recorded even without a sound manager, so current() tells what was asked for, not what is
    // heard.
    current_ = music;
    if (auto* sound = TarvoCore::Core::Sound)
        sound->PlayBGM(music, true);
    else
        engine::log::warning("BGMusic: no sound manager; music " + std::to_string(music) + " stays silent");
}

void BGMusic::stop() {
    current_ = kNone;
    if (auto* sound = TarvoCore::Core::Sound)
        sound->Stop(kMusicChannel);
}
