/*
 * Turns a click on the button of its own object into a notification; the handler holds a Ref, so a
 * click after the component is gone does nothing.
 */
#include "src/screens/PauseManager.h"

#include "engine/scene/GameObject.h"
#include "src/core/UMessage.h"
#include "src/core/VexaFacade.h"

void PauseManager::onStart() {
    btn.reset(gameObject().get<engine::ui::Button>());
    if (btn) {
        engine::Ref<PauseManager> self(this);
        btn->onClick.add([self] {
            if (self)
                self->QuitGame();
        });
    }
}

void PauseManager::QuitGame() {
    VexaFacade::Instance()->SendNotification(UMessage::QuitView);
}
