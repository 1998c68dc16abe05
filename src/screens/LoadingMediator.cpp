/*
 * Translates three notifications into calls on the LoadingView. HandleNotification checks a body's
 * kind before it calls the view, so a message it rejects changes nothing.
 */
#include "src/screens/LoadingMediator.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "src/core/UMessage.h"
#include "src/screens/LoadingView.h"

// The component is looked up once, here. If there is no object, view_ stays null and each later
// notification is dropped. Only the name is moved into the base; `view` is copied and so still
// usable for the lookup.
LoadingMediator::LoadingMediator(std::string name, engine::Ref<engine::GameObject> view)
    : engine::mvc::Mediator(std::move(name), view), view_(view ? view->get<LoadingView>() : nullptr) {}

std::vector<std::string> LoadingMediator::ListNotificationInterests() const {
    return {UMessage::LoadingView, UMessage::LoadingPro, UMessage::LoadingMute};
}

void LoadingMediator::HandleNotification(const engine::mvc::Notification& note) {
    if (!view_)
        return;
    const std::string& name = note.Name();
    if (name == UMessage::LoadingView) {
        // The body (the sender's "mute") is a text or nothing; it does not change the fade.
        if (note.HasBody() && !note.BodyAs<std::string>()) {
            engine::log::warning("LoadingMediator: \"loading\" with a body that is not a text, ignored");
            return;
        }
        view_->showLoadingView(false, note.Type());
    } else if (name == UMessage::LoadingMute) {
        // Any type other than MUTE counts as unmute.
        view_->setMute(note.Type() == UMessage::MUTE);
    } else if (name == UMessage::LoadingPro) {
        // Unlike "loading", which may come without a body, this message needs one.
        const float* p = note.BodyAs<float>();
        if (!p) {
            engine::log::warning("LoadingMediator: \"loadpro\" without a float body, ignored");
            return;
        }
        view_->reportProgress(*p);
    }
}
