/*
 * Links the notification system to the quit dialog: the constructor looks the dialog up once and
 * keeps it as a Ref, which is tested before a notification is passed on.
 */
#pragma once
// The quit dialog's mediator: "quit" toggles the dialog.

#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

class QuitView;

class QuitMediator : public engine::mvc::Mediator {
public:
    static constexpr const char* NAME = "QuitMediator";

    QuitMediator(std::string name, engine::Ref<engine::GameObject> view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::mvc::Notification& note) override;

    QuitView* view() const { return view_.get(); }

private:
    engine::Ref<QuitView> view_;
};
