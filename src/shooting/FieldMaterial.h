#pragma once
// Two looks that the field gives the shooter's pieces, completed by the
// renderer-tuning and shadow layers of the targets library:
// - IFieldMaterial: a piece's material-tier component that also knows the
//   field's variant of its materials (RendererGather implements it);
// - ShadowProjector (its own header): the projected shadow that follows the
//   flying arrow.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "src/shooting/ShadowProjector.h"

class FieldManager;

class IFieldMaterial {
public:
    virtual ~IFieldMaterial() = default;
    // Swaps the renderers' materials for the variant of the device tier and field.
    virtual void ApplyMaterial(FieldManager* field) = 0;

    // The first material-tier component on `obj` or its active descendants
    // that knows field variants, or none.
    static IFieldMaterial* find(engine::GameObject* obj);
};
