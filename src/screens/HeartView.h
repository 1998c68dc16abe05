#pragma once
// The hearts widget of the game scene: shown over the map, hidden under the
// result panel. For now it only holds the player's data; the count and the
// refill clock come with the hearts screens.

#include "engine/scene/Component.h"

namespace Tarvo::Data {
class PlayerProxy;
}

class HeartView : public engine::Behaviour {
public:
    Tarvo::Data::PlayerProxy* mProxy = nullptr;
};
