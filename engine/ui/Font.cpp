/*
 * Rasterises glyphs on demand into a single-channel atlas and mirrors that atlas into an RGBA
 * texture. glyph() tries its cache, then measures, packs and draws the bitmap and widens the range
 * of dirty rows that syncTexture() later copies. glyph() touches CPU memory only, so a new glyph
 * shows up in the texture after the next sync. A full atlas is wiped in the middle of a glyph()
 * call, which makes texture coordinates handed out earlier stale; the generation counter tells
 * callers so.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <mutex>

#include <stb_truetype.h>

#include "engine/base/Log.h"

namespace engine::ui {

struct Font::Impl {
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;
};

Font::Font(std::vector<uint8_t> data, std::string name)
    : name_(std::move(name)), data_(std::move(data)), impl_(std::make_unique<Impl>()) {
    // stbtt_InitFont keeps a pointer into these bytes instead of copying them, so data_ must stay
    // unchanged for as long as the font lives. Empty data gives offset -1 and an invalid font.
    const int offset = data_.empty() ? -1 : stbtt_GetFontOffsetForIndex(data_.data(), 0);
    valid_ = offset >= 0 && stbtt_InitFont(&impl_->info, data_.data(), offset) != 0;
    if (valid_)
        stbtt_GetFontVMetrics(&impl_->info, &impl_->ascent, &impl_->descent, &impl_->lineGap);
    atlas_.assign(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
}

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
Font::~Font() = default;

std::shared_ptr<Font> Font::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::error("ui: cannot open font file \"" + path + "\"");
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto font = std::make_shared<Font>(std::move(bytes), path);
    if (!font->valid()) {
        log::error("ui: \"" + path + "\" is not a TrueType font");
        return nullptr;
    }
    return font;
}

std::shared_ptr<Font> Font::defaultFont() {
    static std::once_flag once;
    static std::shared_ptr<Font> font;
    // Runs once per process: after a failed load, later calls return nullptr without trying again.
    std::call_once(once, [] {
        font = load(kDefaultPath);
        if (!font)
            log::error("ui: the default font is missing; install the package fonts-dejavu-core");
    });
    return font;
}

float Font::scale(int pixelSize) const {
    return valid_ ? stbtt_ScaleForPixelHeight(&impl_->info, static_cast<float>(std::max(pixelSize, 1)))
                  : 0.0f;
}

float Font::ascent(int px) const {
    return static_cast<float>(impl_->ascent) * scale(px);
}
float Font::descent(int px) const {
    return static_cast<float>(impl_->descent) * scale(px);
}
// stb's scale makes ascent minus descent fill the pixel size. With ascent 1900, descent -500 and
// gap 100, 24 px gives 24 / 2400 = 0.01 and a line height of 25.
float Font::lineHeight(int px) const {
    return static_cast<float>(impl_->ascent - impl_->descent + impl_->lineGap) * scale(px);
}

float Font::kerning(uint32_t a, uint32_t b, int px) const {
    if (!valid_)
        return 0.0f;
    return static_cast<float>(
               stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(a), static_cast<int>(b))) *
           scale(px);
}

Font::Glyph Font::glyph(uint32_t cp, int px) {
    // Clamped before the key is built, so sizes 600 and 512 share one entry.
    px = std::clamp(px, 1, 512);
    const auto key = std::make_pair(cp, px);
    if (auto it = glyphs_.find(key); it != glyphs_.end())
        return it->second;
    Glyph g;
    if (!valid_)
        return glyphs_[key] = g;
    const float s = scale(px);
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&impl_->info, static_cast<int>(cp), &advance, &bearing);
    g.advance = static_cast<float>(advance) * s;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&impl_->info, static_cast<int>(cp), s, s, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    int ax = 0, ay = 0;
    // An empty box, as for a space, skips packing and drawing but is still cached with its
    // advance.
    if (w > 0 && h > 0 && !pack(w, h, ax, ay)) {
        log::warning("ui: the glyph atlas of \"" + name_ + "\" is full; it starts again");
        resetAtlas();
        if (!pack(w, h, ax, ay))
            return glyphs_[key] = g; // larger than the whole atlas
    }
    if (w > 0 && h > 0) {
        stbtt_MakeCodepointBitmap(&impl_->info, &atlas_[static_cast<std::size_t>(ay) * kAtlasSize + ax], w, h,
                                  kAtlasSize, s, s, static_cast<int>(cp));
        const float inv = 1.0f / static_cast<float>(kAtlasSize);
        g.uvMin = glm::vec2(static_cast<float>(ax), static_cast<float>(ay)) * inv;
        g.uvMax = glm::vec2(static_cast<float>(ax + w), static_cast<float>(ay + h)) * inv;
        g.size = glm::vec2(static_cast<float>(w), static_cast<float>(h));
        // A box from y0 = -12 to y1 = 3 reaches 3 pixels below the baseline, so offset.y is -3.
        g.offset = glm::vec2(static_cast<float>(x0), static_cast<float>(-y1)); // stb's y grows downward
        // The rows of the new glyph go to the texture at the next sync.
        dirtyLow_ = std::min(dirtyLow_, ay);
        dirtyHigh_ = std::max(dirtyHigh_, ay + h);
        ++version_;
    }
    return glyphs_[key] = g;
}

bool Font::pack(int w, int h, int& x, int& y) {
    const int pad = 1;
    // With shelfX_ at 1000, a glyph 30 wide would need 1031 columns, so a new shelf starts past
    // the tallest glyph of the current one.
    if (shelfX_ + w + pad > kAtlasSize) { // next shelf
        shelfY_ += shelfH_ + pad;
        shelfX_ = 0;
        shelfH_ = 0;
    }
    if (w + pad > kAtlasSize || shelfY_ + h + pad > kAtlasSize)
        return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + pad;
    shelfH_ = std::max(shelfH_, h);
    return true;
}

const std::shared_ptr<Texture>& Font::texture() {
    if (!texture_) {
        texture_ = std::make_shared<Texture>(kAtlasSize, kAtlasSize);
        texture_->name = "font atlas " + name_;
        texture_->wrapMode = TextureWrapMode::Clamp; // glyphs at the atlas edge must not pick up the far edge
    }
    return texture_;
}

void Font::syncTexture() {
    texture();
    if (textureVersion_ == version_)
        return;
    if (rgba_.empty())
        rgba_.assign(static_cast<std::size_t>(kAtlasSize) * kAtlasSize * 4, 255);
    for (int y = dirtyLow_; y < dirtyHigh_; ++y) {
        const uint8_t* src = &atlas_[static_cast<std::size_t>(y) * kAtlasSize];
        // Flips the rows: atlas row 0 lands in texture row 1023. The colour bytes stay 255 and
        // only alpha changes.
        uint8_t* dst = &rgba_[static_cast<std::size_t>(kAtlasSize - 1 - y) * kAtlasSize * 4];
        for (int x = 0; x < kAtlasSize; ++x)
            dst[x * 4 + 3] = src[x];
    }
    texture_->setPixels(kAtlasSize, kAtlasSize, rgba_);
    textureVersion_ = version_;
    // An empty range, so that the next glyph's min and max set it exactly.
    dirtyLow_ = kAtlasSize;
    dirtyHigh_ = 0;
}

void Font::resetAtlas() {
    std::fill(atlas_.begin(), atlas_.end(), 0);
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfH_ = 0;
    // All rows count as dirty, because the wiped ones must also replace old glyphs in the texture.
    dirtyLow_ = 0;
    dirtyHigh_ = kAtlasSize;
    ++version_;
    ++generation_;
}

} // namespace engine::ui
