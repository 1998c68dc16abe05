#pragma once
// The pause button of the match: its click asks for the quit dialog ("quit").

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"

class PauseManager : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Button> btn;

    void QuitGame();
    void onStart() override;
};
