#pragma once
// The gauge of a breakable target's shatter value: a full bar until the
// first hit, then a red bar that eases down to the new level and a grey bar
// that trails it after a pause, with the points left written beside it.
// Each ease runs animTime seconds along `curve`; the bars' top insets are
// measured from the top of their parent and travel HEIGHT units from full to
// empty. curRedTop and curGreyTop move only when an ease ends, so a hit during
// an ease measures from the level the last finished one reached.

#include <cstdint>
#include <memory>

#include "engine/anim/CurveAsset.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ShatterMeshView : public engine::Behaviour {
public:
    static constexpr float RED_TOP = 5.0f;
    static constexpr float RED_BOTTOM = 6.0f;
    static constexpr float GREY_TOP = 5.0f;
    static constexpr float GREY_BOTTOM = 6.0f;
    static constexpr float HEIGHT = 69.0f;

    engine::Ref<engine::ui::Image> imgFull;
    engine::Ref<engine::GameObject> goHurtPart;
    engine::Ref<engine::ui::Image> imgRed;
    engine::Ref<engine::ui::Image> imgGrey;
    engine::Ref<engine::ui::Text> txtCur;
    std::shared_ptr<engine::CurveAsset> curve;
    float animTime = 0.0f;
    bool hideIfZero = false;

    int32_t totalValue = 0;
    int32_t curValue = 0;
    float curRedTop = RED_TOP;
    float curGreyTop = GREY_TOP;

    ShatterMeshView() = default;
    ShatterMeshView(const ShatterMeshView& o);

    // Shows the gauge full with `total` points.
    void init(int32_t total);
    // Takes `hurtVal` points (at most what is left) and eases the bars down.
    void hurt(int32_t hurtVal);

    void serialize(engine::FieldArchive& ar) override;

private:
    enum class Bar { Red, Grey };
    engine::Routine ease(Bar bar, float target);
    void setTop(Bar bar, float top);
    // The curve's value at f, or f itself without a curve (logged once).
    float along(float f);
    void show(bool on);

    bool warnedCurve_ = false;
};
