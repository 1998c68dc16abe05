#pragma once
// What the between-match dialogs share: loading and instantiating a dialog
// template (one error naming it when it is missing), the button sounds, the
// back key, and hooking a button to an action.

#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "src/core/ResCacheMode.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
}
} // namespace engine

namespace Tarvo::Data {
class PlayerProxy;
class ChallengeProxy;
} // namespace Tarvo::Data

namespace Screens {

// Loads `path` with `mode` and instantiates it at the top of the scene, or
// under `parent`; nullptr (and one error naming the path) when it fails.
engine::GameObject* InstantiateDialog(const std::string& path,
                                      Tarvo::Loader::ResCacheMode mode = Tarvo::Loader::ResCacheMode::No_Cache |
                                                                         Tarvo::Loader::ResCacheMode::Prefab,
                                      engine::GameObject* parent = nullptr);

// A button sound ("UI_BUTTON", "UI_BUTTON_CLOSE") in the sound-effect group:
// through the display player when one is set (tests), else the sound manager.
void PlayButtonSound(const std::string& name);

// The device's back key (Escape on the desktop) went down this frame.
bool BackKeyDown();

// Adds `action` to the button's clicks; nothing without a button.
void OnClick(const engine::Ref<engine::ui::Button>& button, std::function<void()> action);

// The player's data and the challenge table (nullptr before the data layer is up).
Tarvo::Data::PlayerProxy* Player();
Tarvo::Data::ChallengeProxy* Challenges();
// A notification without a body, through the facade.
void Send(const std::string& name);
// Loads the scene "Game" asynchronously; `loaded` runs when it has loaded.
void LoadGameScene(std::function<void()> loaded = {});

// The component `T` on the object, or nullptr.
template <typename T> T* ComponentOf(engine::GameObject* obj);

} // namespace Screens

#include "engine/scene/GameObject.h"

template <typename T> T* Screens::ComponentOf(engine::GameObject* obj) {
    return obj ? obj->get<T>() : nullptr;
}
