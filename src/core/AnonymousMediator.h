#pragma once
// A mediator with no interests and no handling.

#include <any>
#include <string>

#include "engine/mvc/Mediator.h"

namespace Tarvo::Entity {

class AnonymousMediator : public engine::mvc::Mediator {
public:
    AnonymousMediator(std::string name, std::any view) : Mediator(std::move(name), std::move(view)) {}
    void OnRegister() override {}
};

}  // namespace Tarvo::Entity
