/*
 * Moves the slide bar with a per-frame routine bound to its object's enabled state, and separately
 * plays the overlay's fades. showLoadingView does not touch the bar.
 */
#include "src/screens/LoadingView.h"

#include "engine/anim/Animation.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/VexaAnimUtility.h"

void LoadingSlide::onEnabled() {
    // With no rect set in the layout, the bar moves its own object.
    if (!rt_slide)
        rt_slide.reset(gameObject().get<engine::ui::RectTransform>());
    stopRoutine(sweep_);
    sweep_ = startRoutine(sweep());
}

void LoadingSlide::onDisabled() {
    stopRoutine(sweep_);
}

engine::Routine LoadingSlide::sweep() {
    if (!rt_slide)
        co_return;
    width = rt_slide->rect().size.x;
    localPos = rt_slide->transform().localPosition();
    progress = kStart;
    flag = true;
    for (bool first = true;; first = false) {
        // jumpLoop takes effect here; the bar then rests until the next enable starts a new sweep,
        // which sets `flag` again.
        if (!first && !flag)
            co_return;
        progress += STEP;
        // With STEP 1 the first frame shows -99; after 5 the sum 6 is past kEnd and becomes -100.
        if (progress > kEnd)
            progress = kStart;
        // Checked again each frame, since the rect can go while the routine waits. Only x changes;
        // y and z stay as read at the start.
        if (rt_slide)
            rt_slide->transform().localPosition({progress, localPos.y, localPos.z});
        co_yield engine::nextFrame();
    }
}

void LoadingSlide::serialize(engine::FieldArchive& ar) {
    ar("rt_slide", rt_slide)("STEP", STEP);
}

engine::Animation* LoadingView::anim() {
    // Looked up on first use, and again on later calls while none is found.
    if (!_anim)
        _anim = gameObject().get<engine::Animation>();
    return _anim;
}

void LoadingView::showLoadingView(bool, const std::string& type) {
    if (type.empty())
        return;
    const bool in = type == "in";
    // Fading out, the overlay lets touches through at once (a match may start under it).
    if (auto* group = gameObject().get<engine::ui::CanvasGroup>())
        group->blocksRaycasts = in;
    VexaAnimUtility::SafePlay(anim(), in ? kFadeIn : kFadeOut);
}

void LoadingView::serialize(engine::FieldArchive& ar) {
    ar("slide", slide);
}
