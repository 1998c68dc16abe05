#include "src/targets/TargetLook.h"

#include "engine/scene/FieldArchive.h"

void ShatterMeshView::serialize(engine::FieldArchive& ar) {
    ar("animTime", animTime)("hideIfZero", hideIfZero);
}

void TargetRendererGather::serialize(engine::FieldArchive& ar) {
    ar("Renderers", Renderers)("all_MeshFilter", all_MeshFilter)("enable_gross", enable_gross)(
        "default_shadow_height", default_shadow_height);
}

void VexaBounds::serialize(engine::FieldArchive& ar) {
    ar("offset", offset)("shatterPos", shatterPos);
}
