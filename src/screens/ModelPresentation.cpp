/*
 * Slides a shop model in, lets it turn, and parks it; a second component gives the model camera
 * its texture. playAnim and pauseAnim both stop the turning and cancel the pending
 * attendAnimFinished, which is what starts the turning again once a slide's length has passed.
 */
#include "src/screens/ModelPresentation.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "src/core/VexaAnimUtility.h"

void ModelPresentation::playAnim(bool fromRight, const std::shared_ptr<engine::AnimationClip>& clipRight,
                                 const std::shared_ptr<engine::AnimationClip>& clipLeft,
                                 engine::Animation* bow) {
    autoRoate = false;
    // A finish left from an earlier slide would set the model turning in the middle of this one.
    cancelCalls("attendAnimFinished");
    transform().localEulerAngles(DefautRotate);
    anim = gameObject().get<engine::Animation>();
    // Clips are added only along with a new component; one already there plays the clips it has.
    if (!anim) {
        anim = &gameObject().add<engine::Animation>();
        anim->playAutomatically(false);
        if (clipLeft)
            anim->addClip(clipLeft, "left");
        if (clipRight)
            anim->addClip(clipRight, "right");
    }
    const float length = VexaAnimUtility::SafePlay(anim, fromRight ? "right" : "left");
    bowAnim = bow;
    if (bowAnim)
        VexaAnimUtility::SafePlay(bowAnim, "pull");
    callLater("attendAnimFinished", length, [this] { attendAnimFinished(); });
}

void ModelPresentation::pauseAnim() {
    autoRoate = false;
    cancelCalls("attendAnimFinished");
    VexaAnimUtility::SafeStop(anim);
    if (bowAnim)
        VexaAnimUtility::SafePlay(bowAnim, "idle");
    transform().localPosition(kParked);
}

void ModelPresentation::onUpdate() {
    // The step is per frame, not per second: at 60 frames a second an angle of 1 makes 60.
    if (autoRoate)
        transform().rotate(glm::vec3(0.0f, 1.0f, 0.0f), -angle);
}

void ModelViewParam::onCreate() {
    // Detached first, so the local pose set next is the world pose.
    gameObject().setParent(nullptr);
    transform().setLocal(kStage, glm::quat(1, 0, 0, 0), glm::vec3(1.0f));
    engine::Camera* cam = modelCamera ? modelCamera->get<engine::Camera>() : nullptr;
    if (!cam)
        return;
    texture_ = std::make_shared<engine::RenderTexture>(kTextureSize, kTextureSize, 24);
    cam->targetTexture(texture_);
    if (screen)
        screen->texture(texture_);
}

void ModelViewParam::serialize(engine::FieldArchive& ar) {
    ar("transCamera", transCamera)("modelCamera", modelCamera)("screen", screen);
}
