#pragma once
// What a canvas hands to the renderer: quads in screen pixels (origin
// bottom-left), in draw order, each with its four corners (widgets may be
// rotated, mirrored or seen in perspective), texture coordinates (v up),
// a colour, a texture (nullptr: plain colour) and an optional scissor
// rectangle from the masks above it.

#include <array>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

struct DrawQuad {
    // Lower-left, upper-left, upper-right, lower-right of the local rectangle.
    std::array<glm::vec2, 4> corners{};
    std::array<glm::vec2, 4> uv{};
    glm::vec4 color{1.0f};
    const Texture* texture = nullptr;
    bool clipped = false;
    Rect clip; // screen pixels, when clipped
    // World-space canvases: each corner's device depth, tested against the scene.
    bool depthTest = false;
    std::array<float, 4> depth{};
};

using DrawList = std::vector<DrawQuad>;

// Where one graphic draws: its local space to screen pixels, the mask
// rectangle in force, and the list to add to.
class Font;

struct DrawContext {
    glm::mat4 localToScreen{1.0f}; // homogeneous; divided by w
    bool depthTest = false;        // a world-space canvas: quads carry their depth
    bool clipped = false;
    Rect clip;
    float alpha = 1.0f;         // the canvas groups above: multiplied into every quad's alpha
    bool blocksRaycasts = true; // false below a group that lets the pointer through
    DrawList* out = nullptr;
    std::vector<Font*>* fonts = nullptr; // the fonts drawn with, to sync their atlases afterwards

    glm::vec2 toScreen(glm::vec2 local) const;
    // The device depth of a local point (z / w of localToScreen).
    float depthOf(glm::vec2 local) const;
    // A local rectangle with the texture region `uv` (v up).
    void quad(const Rect& local, const Rect& uv, const glm::vec4& color, const Texture* texture) const;
};

// The renderer's screen quads: the same four corners and texture
// coordinates, the mask rectangle as a scissor (scissors stay axis-aligned).
void toScreenQuads(const DrawList& list, std::vector<UiQuad>& out);

} // namespace engine::ui
