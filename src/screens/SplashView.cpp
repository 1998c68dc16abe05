#include "src/screens/SplashView.h"

#include "engine/scene/FieldArchive.h"

void SplashView::serialize(engine::FieldArchive& ar) {
    ar("progressFill", progressFill)("loginButton", loginButton)("loginLabel", loginLabel);
}
