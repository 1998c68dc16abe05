#pragma once
// Textures as the game sees them: size, filtering, wrapping and (for images
// loaded from files) their RGBA8 pixels. The GPU copy lives in the backend and
// is refreshed whenever the version moves on. A render texture is a texture a
// camera draws into.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"

namespace engine {

struct Image;

enum class FilterMode : std::uint8_t { Point, Bilinear, Trilinear };
// How a texture repeats past its edges (the animation clips have their own WrapMode).
enum class TextureWrapMode : std::uint8_t { Repeat, Clamp };
enum class TextureFormat : std::uint8_t { RGBA8, RGBAHalf };

class Texture : public Asset, public std::enable_shared_from_this<Texture> {
public:
    Texture(int width, int height);
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    int width() const { return width_; }
    int height() const { return height_; }
    virtual TextureFormat format() const { return TextureFormat::RGBA8; }
    virtual bool isRenderTexture() const { return false; }

    // RGBA8 pixels, rows bottom to top; empty for render textures.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Replaces size and pixels (width * height * 4 bytes); false and unchanged on a size mismatch.
    bool setPixels(int width, int height, std::vector<std::uint8_t> rgba);
    // A texture holding the image's pixels (nullptr for an empty image).
    static std::shared_ptr<Texture> fromImage(const Image& image);
    // Fills every pixel with one colour (0..255 per channel).
    void fill(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

    std::uint64_t id() const { return id_; }
    std::uint64_t version() const { return version_; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

class RenderTexture : public Texture {
public:
    // depthBits 0 gives a colour-only target; 16 or 24 adds a depth buffer.
    RenderTexture(int width, int height, int depthBits = 24, TextureFormat format = TextureFormat::RGBA8);

    TextureFormat format() const override { return format_; }
    bool isRenderTexture() const override { return true; }
    int depthBits() const { return depthBits_; }

private:
    int depthBits_;
    TextureFormat format_;
};

} // namespace engine
