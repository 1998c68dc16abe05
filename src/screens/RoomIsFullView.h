#pragma once
// The storage-full screen: a message and a button that ends the game.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"

class RoomIsFullView : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Button> quitButton;

    void onCreate() override;
    void serialize(engine::FieldArchive& ar) override;
};
