#pragma once
// The splash screen: keeps the login button disabled until the configuration
// tables are read ("cred"), then starts the menu music and the welcome cue,
// labels the button "Login" and enables it. The progress bar follows
// "loadpro". Logging in loads the scene "Game".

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

    SplashMediator(std::string name, engine::Ref<engine::GameObject> view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::mvc::Notification& note) override;
    void OnRegister() override;

    // Loads "Game" (once).
    void Login();

private:
    SplashView* view() const;
    void onConfigRead();
    void onProgress(float fill);

    engine::Ref<engine::GameObject> viewObject_;
    bool loggingIn_ = false;
};
