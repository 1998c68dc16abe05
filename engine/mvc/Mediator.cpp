/*
 * Stores a mediator's name and view object, moving both in.
 */
#include "engine/mvc/Mediator.h"

namespace engine::mvc {

Mediator::Mediator(std::string name, std::any viewComponent)
    : name_(std::move(name)), view_(std::move(viewComponent)) {}

} // namespace engine::mvc
