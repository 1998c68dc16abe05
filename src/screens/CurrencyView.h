#pragma once
// The gold display: the player's gold as a decimal number.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Tarvo::Data {
class PlayerProxy;
}

class CurrencyView : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> txtGold;

    // Without player data nothing changes.
    void showCurrency(const Tarvo::Data::PlayerProxy* proxy);
    void serialize(engine::FieldArchive& ar) override;
};
