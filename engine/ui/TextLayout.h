#pragma once
// Lays a UTF-8 text out in a rectangle: lines broken at '\n' and, when
// wrapping, at spaces (a word longer than the line is broken inside);
// horizontal and vertical alignment; the rich-text colour tag
// <color=NAME|#RRGGBB|#RRGGBBAA>...</color> (nestable). Unknown tags are
// shown as written. Invalid UTF-8 bytes show as U+FFFD.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/Font.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextStyle {
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    glm::vec4 color{1.0f};
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1.0f;
    bool operator==(const TextStyle&) const = default;
};

struct GlyphQuad {
    Rect rect; // in the text rectangle's space, y up
    // Atlas coordinates: uvMin is the texel at the quad's top-left corner,
    // uvMax the one at its bottom-right (the atlas's rows run downward).
    glm::vec2 uvMin{0.0f}, uvMax{0.0f};
    glm::vec4 color{1.0f};
};

struct TextLayoutResult {
    std::vector<GlyphQuad> quads;
    glm::vec2 preferredSize{0.0f}; // the laid-out text's extent
    int lines = 0;
};

TextLayoutResult layoutText(Font& font, std::string_view utf8, const TextStyle& style, const Rect& rect);

// Decodes UTF-8; invalid sequences give U+FFFD.
std::u32string decodeUtf8(std::string_view utf8);
// "red", "#ff0000", "#ff000080"; false when not a colour.
bool parseColor(std::string_view text, glm::vec4& out);

} // namespace engine::ui
