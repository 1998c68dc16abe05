#pragma once
// A TrueType font (stb_truetype) with a glyph atlas filled on demand: a glyph
// is rasterised the first time it is asked for at a pixel size and packed
// into one single-channel atlas image that the renderer uploads as a
// texture. When the atlas is full it is cleared and refilled; its version
// changes so that laid-out texts know to lay themselves out again.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Texture.h"

namespace engine::ui {

class Font {
public:
    struct Glyph {
        glm::vec2 offset{0.0f}; // from the pen on the baseline to the bitmap's lower-left, y up
        glm::vec2 size{0.0f};   // bitmap size in pixels
        float advance = 0.0f;
        glm::vec2 uvMin{0.0f}, uvMax{0.0f}; // in the atlas, v down from the first row
    };

    // Nullptr, with a logged error, when the file is missing or no font.
    static std::shared_ptr<Font> load(const std::string& path);
    // DejaVu Sans from the system font folder, loaded once. Nullptr, with a
    // logged error naming the package to install, when it is missing.
    static std::shared_ptr<Font> defaultFont();
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    explicit Font(std::vector<uint8_t> data, std::string name);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& name() const { return name_; }
    bool valid() const { return valid_; }

    Glyph glyph(uint32_t codepoint, int pixelSize);
    float kerning(uint32_t left, uint32_t right, int pixelSize) const;
    float ascent(int pixelSize) const;
    float descent(int pixelSize) const; // negative: below the baseline
    float lineHeight(int pixelSize) const;

    int atlasSize() const { return kAtlasSize; }
    const std::vector<uint8_t>& atlas() const { return atlas_; }
    uint64_t atlasVersion() const { return version_; }       // changes with every new glyph
    uint64_t atlasGeneration() const { return generation_; } // changes when the atlas starts again

    static constexpr int kAtlasSize = 1024;

    // The atlas as a white RGBA texture with the coverage in alpha, rows
    // bottom to top (so an atlas v becomes 1 - v). syncTexture() copies the
    // glyphs added since the last sync into it; the UI system syncs every
    // font it drew with once a frame, after all texts were laid out.
    const std::shared_ptr<Texture>& texture();
    void syncTexture();

private:
    struct Impl;
    float scale(int pixelSize) const;
    bool pack(int w, int h, int& x, int& y);
    void resetAtlas();

    std::string name_;
    std::vector<uint8_t> data_;
    std::unique_ptr<Impl> impl_;
    bool valid_ = false;
    std::vector<uint8_t> atlas_;
    std::map<std::pair<uint32_t, int>, Glyph> glyphs_;
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
    uint64_t version_ = 1;
    uint64_t generation_ = 1;
    std::shared_ptr<Texture> texture_;
    std::vector<uint8_t> rgba_;
    uint64_t textureVersion_ = 0;
    int dirtyLow_ = 0, dirtyHigh_ = kAtlasSize; // atlas rows changed since the last sync
};

} // namespace engine::ui
