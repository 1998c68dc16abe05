#pragma once
// The component on a loaded crosshair model: plays its clips in step with
// the bow (each change once; a repeated request does nothing) and its head
// flash when the aim comes onto a target's head.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "src/shooting/Bow.h"

class CrosshairObject : public engine::Behaviour {
public:
    CrosshairObject() = default;
    CrosshairObject(const CrosshairObject&) = default;

    engine::Ref<engine::Animation> m_anim;
    Bow_Anim mCurStatus = Bow_Anim::idle;

    // Nothing when already there; intro only changes the state.
    void PlayAnim(Bow_Anim toStatus, float speed);
    // Plays "head" when on a head, else "aim".
    void OnHeadShot(bool OnHead);

    void onStart() override;
    void serialize(engine::FieldArchive& ar) override;
};
