/*
 * Passes the bounds component's three layout values to the archive.
 */
#include "src/targets/TargetLook.h"

#include "engine/scene/FieldArchive.h"

void VexaBounds::serialize(engine::FieldArchive& ar) {
    ar("offset", offset)("shatterPos", shatterPos)("maxBounds", maxBounds);
}
