#pragma once
// Fades a whole tree of graphics at once: every graphic below this object
// (its own included) draws with its alpha multiplied by `alpha`, and nested
// groups multiply. With `blocksRaycasts` off nothing below catches the
// pointer. `alpha` is a plain float field, so a clip fades a screen with the
// single curve "CanvasGroup.alpha", whatever its layout.

#include "engine/scene/Component.h"

namespace engine::ui {

class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool blocksRaycasts = true;

    void serialize(FieldArchive& ar) override;
};

} // namespace engine::ui
