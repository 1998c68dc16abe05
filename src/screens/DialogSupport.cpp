/*
 * Gives the dialogs their common steps as free functions that keep no state of their own.
 * Resources and scenes go through ResLoaderMgr, the data proxies are fetched anew from Core::DCore
 * on each call, and notifications go to VexaFacade. PlayButtonSound shares the player slot of
 * DisplaySound, so whoever replaces that player hears the buttons as well.
 */
#include "src/screens/DialogSupport.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/Selectable.h"
#include "src/core/Core.h"
#include "src/core/ResLoaderMgr.h"
#include "src/core/VexaFacade.h"
#include "src/data/ChallengeProxy.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/screens/DisplaySupport.h"
#include "src/services/MuteType.h"
#include "src/services/SoundManager.h"

namespace Screens {

engine::GameObject* InstantiateDialog(const std::string& path, Tarvo::Loader::ResCacheMode mode,
                                      engine::GameObject* parent) {
    // The cast gives null both for a failed load and for a resource that is no template, so one
    // check covers the two.
    auto tmpl = std::dynamic_pointer_cast<engine::Template>(
        Tarvo::Loader::ResLoaderMgr::Instance()->Load(path, "", mode));
    if (!tmpl) {
        engine::log::error("no dialog template \"" + path + "\"");
        return nullptr;
    }
    return parent ? &tmpl->instantiate(parent) : &tmpl->instantiate();
}

void PlayButtonSound(const std::string& name) {
    // The display player, when set, stands for the sound manager (tests listen there).
    const auto listener = DisplaySound::player({});
    // Reading the player means swapping it out, which leaves the slot empty, so it goes back
    // before the call or the displays would stay silent. An empty player silences the displays but
    // not the buttons, which then use Core::Sound.
    DisplaySound::player(listener);
    if (listener)
        listener(name);
    else if (TarvoCore::Core::Sound)
        TarvoCore::Core::Sound->PlayCache(name, MuteType::SoundEff, false, 1.0f);
}

bool BackKeyDown() {
    return engine::Input::backKeyDown();
}

Tarvo::Data::PlayerProxy* Player() {
    auto* core = TarvoCore::Core::DCore;
    return core ? core->getNetworkProxy<Tarvo::Data::PlayerProxy>() : nullptr;
}

Tarvo::Data::ChallengeProxy* Challenges() {
    auto* core = TarvoCore::Core::DCore;
    return core ? core->getConfigProxy<Tarvo::Data::ChallengeProxy>(Tarvo::Data::DataSource::FromLocal) : nullptr;
}

void Send(const std::string& name) {
    VexaFacade::Instance()->SendNotification(name);
}

void LoadGameScene(std::function<void()> loaded) {
    Tarvo::Loader::ResLoaderMgr::Instance()->LoadSceneAsync(
        "Game", Tarvo::Loader::ResCacheMode::Prefab, {}, [loaded = std::move(loaded)](const std::string&) {
            // loaded is empty by default, and calling an empty std::function throws.
            if (loaded)
                loaded();
        });
}

void OnClick(const engine::Ref<engine::ui::Button>& button, std::function<void()> action) {
    if (button)
        button->onClick.add(std::move(action));
}

} // namespace Screens
