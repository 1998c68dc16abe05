#pragma once
// The game screen's view: for now the title that says which page is shown,
// the level map or the result of the match just played.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "src/services/ABGroup.h"

class GameView : public ABGroupVexa {
public:
    engine::Ref<engine::ui::Text> title;

    void serialize(engine::FieldArchive& ar) override;
};
