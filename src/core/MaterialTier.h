#pragma once
// The component on a piece of equipment that swaps its materials for the
// variant of a device grade. The equipment loader finds the first one on a new
// piece (the object, then its active descendants) and hands it the device's
// material feature; the renderer tuning of the targets layer derives from it.

#include "engine/scene/Component.h"
#include "src/core/HardwareFeature.h"

namespace Tarvo::Loader {

class MaterialTierComponent : public engine::Behaviour {
public:
    // May throw when the material for that feature cannot be named; the
    // loader catches it and keeps the piece's own materials.
    virtual void ApplyMaterial(Material_Feature materialType) = 0;

protected:
    MaterialTierComponent() = default;
    MaterialTierComponent(const MaterialTierComponent&) = default;
};

} // namespace Tarvo::Loader
