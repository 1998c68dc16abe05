#pragma once
// The loading overlay's mediator: "loading" fades it in or out by the
// notification's type; "loadmute" and "loadpro" reach the view and change
// nothing on screen. A body of the wrong kind is logged and ignored.

#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

class LoadingView;

class LoadingMediator : public engine::mvc::Mediator {
public:
    static constexpr const char* NAME = "LoadingMediator";

    LoadingMediator(std::string name, engine::Ref<engine::GameObject> view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::mvc::Notification& note) override;

    LoadingView* view() const { return view_.get(); }

private:
    engine::Ref<LoadingView> view_;
};
