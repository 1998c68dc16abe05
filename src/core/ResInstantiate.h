#pragma once
// Instantiates a loaded template in the active scene.

#include "src/core/ResLoaderInterfaces.h"

namespace engine {
class GameObject;
}

namespace Tarvo::Loader {

// The copy, or nullptr when `obj` is not a template.
engine::GameObject* InstantiateInScene(const ResObject& obj);

} // namespace Tarvo::Loader
