#pragma once
// A text: a UTF-8 string laid out in the rectangle with a font, size,
// colour and alignment (see TextLayout.h for wrapping and colour tags).
// Without a font of its own it uses the default DejaVu Sans.

#include <memory>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void text(std::string s) { text_ = std::move(s); }

    // The font drawn with: its own, else the default (nullptr when neither exists).
    std::shared_ptr<Font> font() const;
    void font(std::shared_ptr<Font> f) { font_ = std::move(f); }
    int fontSize() const { return style_.fontSize; }
    void fontSize(int px) { style_.fontSize = px; }
    TextAnchor alignment() const { return style_.alignment; }
    void alignment(TextAnchor a) { style_.alignment = a; }
    bool supportRichText() const { return style_.richText; }
    void supportRichText(bool on) { style_.richText = on; }
    bool wrap() const { return style_.wrap; }
    void wrap(bool on) { style_.wrap = on; }
    float lineSpacing() const { return style_.lineSpacing; }
    void lineSpacing(float s) { style_.lineSpacing = s; }

    // The laid-out extent of the text at its current settings.
    float preferredWidth() const;
    float preferredHeight() const;

    // The glyph quads in local space, as drawn.
    TextLayoutResult layout() const;

    void draw(DrawContext& ctx) const override;
    void serialize(FieldArchive& ar) override;

private:
    // The last layout and what it was made from: texts rarely change, so
    // most frames reuse it.
    struct LayoutCache {
        bool valid = false;
        std::string text;
        TextStyle style;
        Rect rect;
        std::weak_ptr<Font> font;
        uint64_t generation = 0;
        TextLayoutResult result;
    };

    std::string text_;
    std::shared_ptr<Font> font_;
    TextStyle style_;
    mutable LayoutCache cache_;
};

} // namespace engine::ui
