#pragma once
// The game scene's background, with a hook the result panel's load calls
// first; it does nothing.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "src/data/PlayerProxy.h"

class GameBGView : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> bgImg;

    void showWinOrLoseBg(const Tarvo::Data::PlayerShootParam&) {}
    void serialize(engine::FieldArchive& ar) override;
};

// A result-screen component without fields or behaviour.
class GameResultView : public engine::Behaviour {};
