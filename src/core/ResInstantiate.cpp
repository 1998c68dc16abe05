/*
 * Casts the loaded resource to a template and instantiates it; a null obj also gives nullptr.
 */
#include "src/core/ResInstantiate.h"

#include "engine/scene/Template.h"

namespace Tarvo::Loader {

engine::GameObject* InstantiateInScene(const ResObject& obj) {
    auto tmpl = std::dynamic_pointer_cast<engine::Template>(obj);
    return tmpl ? &tmpl->instantiate() : nullptr;
}

} // namespace Tarvo::Loader
