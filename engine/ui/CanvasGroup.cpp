/*
 * Passes the group's alpha and raycast flag to the field archive.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/FieldArchive.h"

namespace engine::ui {

void CanvasGroup::serialize(FieldArchive& ar) {
    ar("alpha", alpha)("blocksRaycasts", blocksRaycasts);
}

} // namespace engine::ui
