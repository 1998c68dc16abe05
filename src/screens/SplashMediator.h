#pragma once
// The splash screen's mediator: on "cred" (or at registration when the
// configuration was read before the splash existed) it starts the menu
// music and the welcome cue, shows the login button and creates the
// persistent screens; "loadpro" fills the progress image. Logging in loads
// the scene "Game" through the one login action all splash screens share.

#include <functional>
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "engine/scene/Ref.h"
#include "src/core/UMessage.h"

namespace engine {
class GameObject;
}
class SplashView;

class SplashMediator : public engine::mvc::Mediator {
public:
    static constexpr const char* NAME = "SplashMediator";
    static constexpr const char* kCred = UMessage::ConfigReaded;
    static constexpr const char* kLoadPro = UMessage::LoadingPro;
    static constexpr const char* kLoginLabel = "Login";
    static constexpr const char* kGameScene = "Game";
    static constexpr int kMenuMusic = 3;
    static constexpr int kWelcomeSound = 67;
    // Logged once the login button takes presses and the persistent screens exist.
    static constexpr const char* kLoginReady = "SplashMediator: login ready, quit dialog and overlay created";

    SplashMediator(std::string name, engine::Ref<engine::GameObject> view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::mvc::Notification& note) override;
    void OnRegister() override;

    // Loads "Game" asynchronously with the template cache; made once, shared.
    static const std::function<void()>& loginAction();
    // Preloads the field of the level after the best one and jumps to the shooting scene.
    static void preloadScene();

    SplashView* splash() const;

private:
    void onConfigReaded();

    engine::Ref<engine::GameObject> viewObject_;
};
