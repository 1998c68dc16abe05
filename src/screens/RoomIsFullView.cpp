/*
 * Makes the storage-full screen's button end the game; a view without a button wires nothing.
 */
#include "src/screens/RoomIsFullView.h"

#include "engine/scene/FieldArchive.h"
#include "src/screens/Global.h"

void RoomIsFullView::onCreate() {
    if (quitButton)
        quitButton->onClick.add([] { Global::QuitGame(); });
}

void RoomIsFullView::serialize(engine::FieldArchive& ar) {
    ar("quitButton", quitButton);
}
