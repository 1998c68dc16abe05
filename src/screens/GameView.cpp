#include "src/screens/GameView.h"

#include "engine/scene/FieldArchive.h"

void GameView::serialize(engine::FieldArchive& ar) {
    ar("title", title);
}
