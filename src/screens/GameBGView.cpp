/*
 * Binds the background image to its template field.
 */
#include "src/screens/GameBGView.h"

#include "engine/scene/FieldArchive.h"

void GameBGView::serialize(engine::FieldArchive& ar) {
    ar("bgImg", bgImg);
}
