/*
 * Maps bow states to crosshair clips and remembers the last state so that repeats are dropped.
 * OnHeadShot plays its clips without changing that state.
 */
#include "src/shooting/CrosshairObject.h"

#include "engine/anim/Animation.h"
#include "engine/scene/FieldArchive.h"
#include "src/core/VexaAnimUtility.h"

void CrosshairObject::onStart() {
    // The field defaults to idle, so without this line the PlayAnim call below would return early
    // and play nothing.
    mCurStatus = Bow_Anim::intro;
    PlayAnim(Bow_Anim::idle, 1.0f);
}

void CrosshairObject::PlayAnim(Bow_Anim toStatus, float speed) {
    if (toStatus == mCurStatus)
        return;
    mCurStatus = toStatus;
    if (toStatus == Bow_Anim::intro)
        return;
    const char* clip = Bow_AnimName(toStatus);
    VexaAnimUtility::SetSpeed(m_anim.get(), clip, speed);
    VexaAnimUtility::SafePlay(m_anim.get(), clip);
}

void CrosshairObject::OnHeadShot(bool OnHead) {
    VexaAnimUtility::SafePlay(m_anim.get(), OnHead ? "head" : "aim");
}

void CrosshairObject::serialize(engine::FieldArchive& ar) {
    ar("m_anim", m_anim);
}
