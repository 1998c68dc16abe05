/*
 * Checks how a font rasterises characters into its atlas and how text layout turns a string into
 * positioned, coloured quads. Tests that need glyphs fetch the default font first and stop if it
 * is absent. The layout test reuses one style object, so each setting stays in force for the
 * layouts after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A failed EXPECT does not stop the test, so null can be returned and callers must assert before
// dereferencing.
std::shared_ptr<Font> font() {
    auto f = Font::defaultFont();
    EXPECT_TRUE(f) << "DejaVuSans.ttf missing";
    return f;
}

// Starts beyond real coordinates so the first quad replaces it; a result without quads gives 1e9.
float left(const TextLayoutResult& r) {
    float x = 1e9f;
    for (const auto& q : r.quads)
        x = std::min(x, q.rect.min.x);
    return x;
}
float right(const TextLayoutResult& r) {
    float x = -1e9f;
    for (const auto& q : r.quads)
        x = std::max(x, q.rect.max().x);
    return x;
}

} // namespace

TEST(Font, RasterisesGlyphsIntoTheAtlasOnce) {
    auto f = font();
    ASSERT_TRUE(f);
    const auto a = f->glyph('A', 32);
    EXPECT_GT(a.size.x, 10.0f);
    EXPECT_GT(a.advance, a.size.x * 0.9f);
    // Read after the first lookup, so an unchanged version shows that the second one left the
    // atlas alone.
    const uint64_t v = f->atlasVersion();
    f->glyph('A', 32);
    EXPECT_EQ(f->atlasVersion(), v); // cached
    const auto space = f->glyph(' ', 32);
    EXPECT_EQ(space.size, glm::vec2(0, 0));
    EXPECT_GT(space.advance, 0.0f);
    EXPECT_TRUE(std::any_of(f->atlas().begin(), f->atlas().end(), [](uint8_t p) { return p > 200; }));
}

TEST(Font, MissingOrBrokenFontFilesGiveNothingAndAnError) {
    log::Capture cap;
    EXPECT_EQ(Font::load("/nonexistent/font.ttf"), nullptr);
    const std::string junk = std::string(GAME_BINARY_DIR) + "/not_a_font.ttf";
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the load.
    std::ofstream(junk) << "hello";
    EXPECT_EQ(Font::load(junk), nullptr);
    std::remove(junk.c_str());
    EXPECT_EQ(cap.count(log::Level::Error), 2);
}

TEST(TextLayout, AlignsWrapsAndColours) {
    auto f = font();
    ASSERT_TRUE(f);
    const Rect box{{0, 0}, {400, 100}};
    TextStyle style;
    style.fontSize = 20;

    style.alignment = TextAnchor::MiddleCenter;
    const auto centred = layoutText(*f, "Score", style, box);
    ASSERT_EQ(centred.quads.size(), 5u);
    EXPECT_NEAR(left(centred) - box.min.x, box.max().x - right(centred), 3.0f);
    style.alignment = TextAnchor::LowerRight;
    const auto lowRight = layoutText(*f, "Score", style, box);
    EXPECT_NEAR(right(lowRight), 400.0f, 3.0f);

    style.alignment = TextAnchor::UpperLeft;
    const auto wrapped = layoutText(*f, "one two three four five six seven", style, {{0, 0}, {120, 100}});
    EXPECT_GT(wrapped.lines, 2);
    EXPECT_LE(wrapped.preferredSize.x, 120.0f);
    // Stays off from here on: only the explicit newline below still breaks a line.
    style.wrap = false;
    EXPECT_EQ(layoutText(*f, "one two three four five six seven", style, {{0, 0}, {120, 100}}).lines, 1);
    EXPECT_EQ(layoutText(*f, "a\nb", style, box).lines, 2);

    style.color = {1, 1, 1, 1};
    // Tags make no quads, and a closing tag returns to the enclosing colour: d is green again, e
    // has the style's white.
    const auto tagged = layoutText(*f, "a<color=green>b<color=#FF000080>c</color>d</color>e", style, box);
    ASSERT_EQ(tagged.quads.size(), 5u);
    EXPECT_EQ(tagged.quads[0].color, glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(tagged.quads[1].color, glm::vec4(0, 0.5f, 0, 1));
    EXPECT_NEAR(tagged.quads[2].color.a, 128.0f / 255.0f, 1e-6);
    EXPECT_EQ(tagged.quads[3].color, glm::vec4(0, 0.5f, 0, 1));
    EXPECT_EQ(tagged.quads[4].color, glm::vec4(1, 1, 1, 1));
    // A tag that is no colour is shown as written; rich text off shows tags too.
    EXPECT_EQ(layoutText(*f, "<b>x", style, box).quads.size(), 4u);
    style.richText = false;
    // Eleven characters of tag plus the x make 12 quads.
    EXPECT_EQ(layoutText(*f, "<color=red>x", style, box).quads.size(), 12u);
}

TEST(TextLayout, Utf8DecodingAndColourNames) {
    EXPECT_EQ(decodeUtf8("A\xC3\xA9\xE2\x82\xAC"), (std::u32string{U'A', 0xE9, 0x20AC}));
    // The literal is split because a hex escape would swallow the following "a" as another digit.
    EXPECT_EQ(decodeUtf8("\xFF"
                         "a\xC3"),
              (std::u32string{0xFFFD, U'a', 0xFFFD}));
    // Decoded naively these bytes give 0x2F, a slash; each is replaced separately instead.
    EXPECT_EQ(decodeUtf8("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD})); // overlong
    glm::vec4 c;
    EXPECT_TRUE(parseColor("purple", c));
    EXPECT_TRUE(parseColor("#00ff00", c));
    EXPECT_EQ(c, glm::vec4(0, 1, 0, 1));
    EXPECT_FALSE(parseColor("#12345", c));
    EXPECT_FALSE(parseColor("sky", c));
}
