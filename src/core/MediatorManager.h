#pragma once
// The registry of live mediators by name (Core::MediatorMgr).

#include <memory>
#include <string>

#include "engine/mvc/Mediator.h"
#include "src/core/BasicObjcetManager.h"

namespace Tarvo::Entity {

class MediatorManager : public BasicObjcetManager<std::string, std::shared_ptr<engine::mvc::Mediator>> {};

}  // namespace Tarvo::Entity
