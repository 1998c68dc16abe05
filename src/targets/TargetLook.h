#pragma once
// What a target shows beside its model: the shatter gauge, the renderer
// tuning by device grade, and its model's bounds (offset, shatter position
// and largest box, set in the layout).

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "src/targets/RendererTuning.h"
#include "src/targets/ShatterMeshView.h"

class VexaBounds : public engine::Component {
public:
    engine::vec3 offset{0.0f};
    engine::vec3 shatterPos{0.0f};
    engine::Bounds maxBounds;

    const engine::vec3& ShatterPos() const { return shatterPos; }

    void serialize(engine::FieldArchive& ar) override;
};
