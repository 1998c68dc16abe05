#pragma once
// The splash screen's view: the progress bar of the configuration read and
// the login button with its label. The button stays disabled until the
// configuration is in.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class SplashView : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> progressFill;
    engine::Ref<engine::ui::Button> loginButton;
    engine::Ref<engine::ui::Text> loginLabel;

    void serialize(engine::FieldArchive& ar) override;
};
