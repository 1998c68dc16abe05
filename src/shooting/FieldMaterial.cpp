/*
 * Finds a piece's material-tier component and asks it for the field interface.
 */
#include "src/shooting/FieldMaterial.h"

#include "src/core/MaterialTier.h"

IFieldMaterial* IFieldMaterial::find(engine::GameObject* obj) {
    if (!obj)
        return nullptr;
    auto* tier = obj->findInChildren<Tarvo::Loader::MaterialTierComponent>();
    // Gives null both for no component and for one without the interface.
    return dynamic_cast<IFieldMaterial*>(tier);
}
