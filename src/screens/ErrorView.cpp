/*
 * Hooks the close button to Global::QuitGame on start; if the template has no button, nothing is
 * hooked.
 */
#include "src/screens/ErrorView.h"

#include "engine/scene/FieldArchive.h"
#include "src/screens/DialogSupport.h"
#include "src/screens/Global.h"

void ErrorView::onStart() {
    Screens::OnClick(btn_close, [] { Global::QuitGame(); });
}

void ErrorView::serialize(engine::FieldArchive& ar) {
    ar("btn_close", btn_close);
}
