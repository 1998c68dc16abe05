#pragma once
// How the shop shows one equipment model: it slides in from a side (the
// clips "left" and "right" on the model's own animation), then turns slowly
// about its vertical axis; paged away it stops and parks out of the model
// camera's view. A bow from id 500 up also draws ("pull") while it slides
// in and rests ("idle") when parked.
//
// ModelViewParam sits on the shop's model view: the transform models are
// placed under in front of the model camera, that camera, and the panel's
// picture of it (the camera renders into a texture the picture shows).

#include <memory>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animation;
class AnimationClip;
class RenderTexture;
namespace ui {
class RawImage;
}
} // namespace engine

class ModelPresentation : public engine::Behaviour {
public:
    static constexpr glm::vec3 kParked{100.0f, 100.0f, 0.0f};

    float angle = 1.0f;
    glm::vec3 DefautRotate{0.0f, -90.0f, 0.0f};
    bool autoRoate = false;
    engine::Animation* anim = nullptr;
    engine::Animation* bowAnim = nullptr;

    void playAnim(bool fromRight, const std::shared_ptr<engine::AnimationClip>& clipRight,
                  const std::shared_ptr<engine::AnimationClip>& clipLeft, engine::Animation* bow);
    void pauseAnim();
    void attendAnimFinished() { autoRoate = true; }

    void onUpdate() override;
};

class ModelViewParam : public engine::Behaviour {
public:
    static constexpr int kTextureSize = 512;
    // Far above every field, beyond the main camera's far plane.
    static constexpr glm::vec3 kStage{0.0f, 5000.0f, 0.0f};

    engine::Ref<engine::GameObject> transCamera;
    engine::Ref<engine::GameObject> modelCamera;
    engine::Ref<engine::ui::RawImage> screen;

    // Leaves the panel's canvas for the stage (its pose is then its own) and
    // gives the camera its texture and the picture.
    void onCreate() override;
    void serialize(engine::FieldArchive& ar) override;

private:
    std::shared_ptr<engine::RenderTexture> texture_;
};
