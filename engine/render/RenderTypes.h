#pragma once
// What the scene side hands the backend each frame: views (one per enabled
// camera), draw items (mesh, submesh, material, world matrix), lighting,
// immediate lines and screen-space quads.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/CameraMath.h"
#include "engine/render/Color.h"

namespace engine {

class Mesh;
class Material;
class Shader;
class Texture;
class RenderTexture;

enum class ClearFlags : std::uint8_t { Skybox, SolidColor, Depth, Nothing };

struct ViewSetup {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 cameraForward{0, 0, 1};
    PixelRect viewport; // pixels in the target
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color background{0, 0, 0, 0};
    RenderTexture* target = nullptr; // nullptr: the screen
    std::uint32_t cullingMask = 0xffffffffu;
    // Drawn behind everything when the clear flags ask for the sky (nullptr: the background colour).
    const Material* skybox = nullptr;
    // Degrees the sky has turned so far at its "_AngleSpeed", added to its "_Rotation".
    float skyTurn = 0.0f;
    // Draw every item with this shader instead of its own, when set.
    std::shared_ptr<Shader> replacementShader;
};

struct Lighting {
    bool hasSun = false;
    glm::vec3 sunDirection{0.3f, -1.0f, 0.5f}; // the direction the light travels
    Color sunColor{1, 1, 1, 1};
    Color ambient{0.35f, 0.35f, 0.35f, 1};
};

struct DrawItem {
    const Mesh* mesh = nullptr;
    std::uint32_t subMesh = 0;
    const Material* material = nullptr;
    glm::mat4 model{1.0f};
    std::uint32_t layer = 0; // 0..31
    // The baked lightmap of the renderer (nullptr: none) and where its uvs fall in it.
    const Texture* lightmap = nullptr;
    glm::vec4 lightmapScaleOffset{1, 1, 0, 0};
    // Filled by the draw queue.
    float viewDepth = 0.0f;
    bool mirrored = false;
};

struct LineVertex {
    glm::vec3 position;
    Color color;
};

// A screen-space quad in pixels, origin bottom-left; drawn in submission
// order. Its four corners need not be axis-aligned (a widget turned about z,
// mirrored or seen in perspective); each carries its texture coordinate.
struct UiQuad {
    // Lower-left, upper-left, upper-right, lower-right of the source rectangle.
    std::array<glm::vec2, 4> corners{};
    std::array<glm::vec2, 4> uv{glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)};
    Color color{1, 1, 1, 1};
    const Texture* texture = nullptr;
    // Scissor rectangle in pixels (for masks); width 0 means none.
    PixelRect clip{0, 0, 0, 0};
    // A quad of a world-space canvas is tested against the scene's depth:
    // `depth` holds each corner's normalised device depth (-1 near, 1 far).
    bool depthTest = false;
    std::array<float, 4> depth{};

    // The axis-aligned quad from `min` to `max` with the texture region uvMin..uvMax.
    static UiQuad rect(glm::vec2 min, glm::vec2 max, Color color = {1, 1, 1, 1},
                       const Texture* texture = nullptr, glm::vec2 uvMin = {0, 0}, glm::vec2 uvMax = {1, 1}) {
        UiQuad q;
        q.corners = {min, glm::vec2(min.x, max.y), max, glm::vec2(max.x, min.y)};
        q.uv = {uvMin, glm::vec2(uvMin.x, uvMax.y), uvMax, glm::vec2(uvMax.x, uvMin.y)};
        q.color = color;
        q.texture = texture;
        return q;
    }
};

struct FrameStats {
    int views = 0;
    int drawCalls = 0;
    int programSwitches = 0;
    int materialSwitches = 0;
    int meshUploads = 0;
    int lineVertices = 0;
    int uiQuads = 0;
};

} // namespace engine
