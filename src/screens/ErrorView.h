#pragma once
// An error screen whose only button quits the game.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"

class ErrorView : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Button> btn_close;

    void onStart() override;
    void serialize(engine::FieldArchive& ar) override;
};
