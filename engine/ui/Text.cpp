/*
 * Lays out a string with its font and emits a textured quad for each visible glyph. layout() keeps
 * the last result and redoes it only when an input differs, so the setters just store values and
 * need not mark the text as changed. draw() and the preferred sizes both go through it.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

std::shared_ptr<Font> Text::font() const {
    return font_ ? font_ : Font::defaultFont();
}

TextLayoutResult Text::layout() const {
    const std::shared_ptr<Font> f = font();
    const RectTransform* rt = rectTransform();
    if (!f || !rt)
        return {};
    TextStyle style = style_;
    style.color = drawColor();
    const Rect rect = rt->rect();
    LayoutCache& c = cache_;
    // The font is held weakly, so an expired one locks to null and cannot equal f. A new atlas
    // generation also forces a redo, because the cached quads' coordinates point into the old
    // atlas.
    if (!c.valid || c.text != text_ || !(c.style == style) || !(c.rect == rect) || c.font.lock() != f ||
        c.generation != f->atlasGeneration()) {
        c.result = layoutText(*f, text_, style, rect);
        c.text = text_;
        c.style = style;
        c.rect = rect;
        c.font = f;
        // Read after layoutText(), which may itself restart the atlas; an earlier reading would
        // make the next call lay out again.
        c.generation = f->atlasGeneration();
        c.valid = true;
    }
    return c.result;
}

float Text::preferredWidth() const {
    return layout().preferredSize.x;
}
float Text::preferredHeight() const {
    return layout().preferredSize.y;
}

void Text::draw(DrawContext& ctx) const {
    const std::shared_ptr<Font> f = font();
    if (!f || text_.empty())
        return;
    const TextLayoutResult r = layout();
    const std::shared_ptr<Texture>& atlas = f->texture();
    // Listed once however many texts share it; UiSystem syncs the listed fonts' textures after
    // drawing.
    if (ctx.fonts && std::find(ctx.fonts->begin(), ctx.fonts->end(), f.get()) == ctx.fonts->end())
        ctx.fonts->push_back(f.get());
    // A glyph with uvMin.y 0.25 and uvMax.y 0.5 gets a rectangle from v 0.5 to 0.75.
    for (const GlyphQuad& g : r.quads) {
        // The atlas rows run downward; its texture's run upward.
        const Rect uv{{g.uvMin.x, 1.0f - g.uvMax.y}, {g.uvMax.x - g.uvMin.x, g.uvMax.y - g.uvMin.y}};
        ctx.quad(g.rect, uv, g.color, atlas.get());
    }
}

void Text::serialize(FieldArchive& ar) {
    Graphic::serialize(ar);
    ar("text", text_)("fontSize", style_.fontSize)("alignment", style_.alignment)(
        "richText", style_.richText)("wrap", style_.wrap)("lineSpacing", style_.lineSpacing);
}

} // namespace engine::ui
