#pragma once

#include <cstdint>

namespace Tarvo::Entity {

// The kinds of mediator a mediator plug can create.
enum class MediatorEnum : int32_t { Anonymous = 0, Splash = 1, Game = 2, Shoot = 3, Rec = 4, Quit = 5, Loading = 6 };

}  // namespace Tarvo::Entity
