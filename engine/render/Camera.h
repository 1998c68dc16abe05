#pragma once
// A camera: draws the renderers of the layers in its culling mask, in depth
// order with the other cameras, into the screen or a render texture. Screen
// points are pixels with the origin at the bottom-left; their z is a distance
// along the camera's forward axis.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/CameraMath.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

class Camera : public Behaviour {
public:
    Camera() = default;
    Camera(const Camera& other) : Behaviour(other), settings_(other.settings_) {}
    ~Camera() override;

    // The first enabled camera on an active object tagged "MainCamera", or nullptr.
    static Camera* main();
    // Every enabled camera, by ascending depth.
    static std::vector<Camera*> allCameras();

    float fieldOfView() const { return settings_.fieldOfView; }
    void fieldOfView(float degrees) { settings_.fieldOfView = degrees; }
    float nearClipPlane() const { return settings_.nearClip; }
    void nearClipPlane(float d) { settings_.nearClip = d; }
    float farClipPlane() const { return settings_.farClip; }
    void farClipPlane(float d) { settings_.farClip = d; }
    bool orthographic() const { return settings_.orthographic; }
    void orthographic(bool on) { settings_.orthographic = on; }
    float orthographicSize() const { return settings_.orthographicSize; }
    void orthographicSize(float s) { settings_.orthographicSize = s; }
    // Width over height: the pixel rectangle's, unless set (resetAspect goes back).
    float aspect() const;
    void aspect(float a) { settings_.aspect = a; }
    void resetAspect() { settings_.aspect = 0.0f; }

    std::uint32_t cullingMask() const { return settings_.cullingMask; }
    void cullingMask(std::uint32_t mask) { settings_.cullingMask = mask; }
    float depth() const { return settings_.depth; }
    void depth(float d) { settings_.depth = d; }
    ClearFlags clearFlags() const { return settings_.clearFlags; }
    void clearFlags(ClearFlags f) { settings_.clearFlags = f; }
    const Color& backgroundColor() const { return settings_.background; }
    void backgroundColor(const Color& c) { settings_.background = c; }
    // The normalised viewport rectangle (x, y, width, height in 0..1).
    const glm::vec4& rect() const { return settings_.rect; }
    void rect(const glm::vec4& r) { settings_.rect = r; }

    const std::shared_ptr<RenderTexture>& targetTexture() const { return settings_.target; }
    void targetTexture(std::shared_ptr<RenderTexture> t) { settings_.target = std::move(t); }

    // Renders every renderer with `shader`; with a tag, only those whose
    // material's tag value matches the shader's.
    void setReplacementShader(std::shared_ptr<Shader> shader, std::string tag);
    void resetReplacementShader();
    const std::shared_ptr<Shader>& replacementShader() const { return settings_.replacement; }
    const std::string& replacementTag() const { return settings_.replacementTag; }

    // The pixel rectangle in the target (the screen or the target texture).
    PixelRect pixelRect() const;
    int pixelWidth() const { return int(pixelRect().width); }
    int pixelHeight() const { return int(pixelRect().height); }

    glm::mat4 projectionMatrix() const;
    glm::mat4 worldToCameraMatrix() const;

    vec3 screenToWorldPoint(const vec3& screen) const;
    vec3 worldToScreenPoint(const vec3& world) const;
    vec3 viewportToWorldPoint(const vec3& viewport) const;
    vec3 worldToViewportPoint(const vec3& world) const;
    // A ray from the camera through a screen point: origin on the near plane, unit direction.
    void screenPointToRay(const vec2& screen, vec3& origin, vec3& direction) const;

    // For the pipeline: the view to draw, with the target's size.
    ViewSetup viewSetup() const;
    Lens lens() const;
    Pose pose() const;

    void serialize(FieldArchive& ar) override;

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    struct Settings {
        float fieldOfView = 60.0f;
        float nearClip = 0.3f;
        float farClip = 1000.0f;
        bool orthographic = false;
        float orthographicSize = 5.0f;
        float aspect = 0.0f; // 0: from the pixel rectangle
        std::uint32_t cullingMask = 0xffffffffu;
        float depth = 0.0f;
        ClearFlags clearFlags = ClearFlags::Skybox;
        Color background{0.19f, 0.30f, 0.47f, 0.0f};
        glm::vec4 rect{0, 0, 1, 1};
        std::shared_ptr<RenderTexture> target;
        std::shared_ptr<Shader> replacement;
        std::string replacementTag;
    };
    Settings settings_;
};

} // namespace engine
