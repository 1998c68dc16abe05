#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/ui/Font.h"

using engine::ui::Font;

namespace {

// The coverage the texture holds over a glyph's atlas rectangle.
int coverage(Font& font, const Font::Glyph& g) {
    const int n = Font::kAtlasSize;
    const auto& px = font.texture()->pixels();
    const int x0 = static_cast<int>(g.uvMin.x * n), x1 = static_cast<int>(g.uvMax.x * n);
    const int y0 = static_cast<int>(g.uvMin.y * n), y1 = static_cast<int>(g.uvMax.y * n);
    int sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            sum += px[(static_cast<std::size_t>(n - 1 - y) * n + x) * 4 + 3];
    return sum;
}

TEST(FontAtlas, GlyphsAddedAfterASyncReachTheTexture) {
    auto font = Font::load(Font::kDefaultPath);
    ASSERT_TRUE(font);
    const Font::Glyph a = font->glyph('A', 40);
    font->syncTexture();
    EXPECT_GT(coverage(*font, a), 0);
    // A label whose text changes later needs glyphs the first sync never saw.
    const Font::Glyph w = font->glyph('W', 40);
    font->syncTexture();
    EXPECT_GT(coverage(*font, w), 0);
    EXPECT_GT(coverage(*font, a), 0);
}

}  // namespace
