#pragma once
// The projected shadow that follows a moving object (the flying arrow): an
// orthographic light camera renders the casters, drawn with a replacement
// shader on the "ShadowCaster" layer, into a small half-float texture whose
// alpha holds their coverage; the projector on the same object casts that
// texture onto the scene below, but not onto the casters' layer.
//
// It is idle until trackMoving: from then on it keeps its recorded offset to
// the followed target after every frame's updates (also once re-parented),
// and fits its light camera to the casters 0.5 s after tracking began.

#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

class ShadowUtils {
public:
    // Puts the camera at the box's centre (its orientation stays) and makes
    // it orthographic so that the box just fills its view across, with the
    // nearest corner on the near plane and the farthest on the far plane.
    static void SetLightCamera(const engine::Bounds& bounds, engine::Camera& camera);

    // A flat box still gets a view of this half-height.
    static constexpr float kMinHalfHeight = 1e-3f;

private:
    // The box's corners in the camera's space, kept from one fit to the next.
    static std::vector<engine::vec4>& corners();
};

class ShadowProjector : public engine::Behaviour {
public:
    static constexpr const char* kCasterLayer = "ShadowCaster";
    static constexpr const char* kShader = "VexaEffects/ShadowProjector";
    static constexpr int kTextureSize = 512;
    static constexpr float kShadowFactor = 0.2f;
    static constexpr float kFitDelay = 0.5f;

    engine::Ref<engine::Projector> _projector;
    engine::Ref<engine::Camera> _lightCamera;
    std::shared_ptr<engine::RenderTexture> _shadowTex;
    std::vector<engine::Ref<engine::Renderer>> CasterTarget;
    engine::Ref<engine::GameObject> m_target;
    float boundsOffset = 1.0f;
    std::shared_ptr<engine::Shader> shadowReplaceShader;
    bool m_followTarget = false;
    engine::vec3 m_localTargetPosition{0.0f};

    ShadowProjector() = default;
    ShadowProjector(const ShadowProjector& o);

    // Starts following m_target and fits the light camera 0.5 s later;
    // nothing without a target.
    virtual void trackMoving();
    // Registers a skinned caster and makes it the followed target.
    void addShadowCaster(engine::GameObject* t);
    // Fits the light camera and the projector to the casters now.
    void AdjustLightCamera();

    void onStart() override;
    void onAfterUpdate() override;
    void serialize(engine::FieldArchive& ar) override;

protected:
    void bindMethods() override;
};
