/*
 * Passes the one notification it listens for on to the dialog component found on the view object;
 * without a view or that component, it does nothing.
 */
#include "src/screens/QuitMediator.h"

#include "engine/scene/GameObject.h"
#include "src/core/UMessage.h"
#include "src/screens/QuitView.h"

QuitMediator::QuitMediator(std::string name, engine::Ref<engine::GameObject> view)
    : engine::mvc::Mediator(std::move(name), view), view_(view ? view->get<QuitView>() : nullptr) {}

std::vector<std::string> QuitMediator::ListNotificationInterests() const {
    return {UMessage::QuitView};
}

void QuitMediator::HandleNotification(const engine::mvc::Notification& note) {
    if (note.Name() == UMessage::QuitView && view_)
        view_->showQuitView();
}
