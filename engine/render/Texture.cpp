/*
 * Gives each texture a process-wide id and a version that rises with every pixel change, so a copy
 * held elsewhere can be matched by id and found stale by version.
 */
#include "engine/render/Texture.h"

#include "engine/render/Image.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
std::uint64_t nextTextureId() {
    // Atomic, so textures created on different threads get different ids; the first is 1.
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}
int clampSize(int v) {
    return std::max(v, 1);
}
} // namespace

Texture::Texture(int width, int height)
    : width_(clampSize(width)), height_(clampSize(height)), id_(nextTextureId()) {}

bool Texture::setPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    // Checked before anything is assigned, so a refusal leaves the texture as it was. A 2 x 2
    // image needs exactly 16 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * std::size_t(height) * 4)
        return false;
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    ++version_;
    return true;
}

std::shared_ptr<Texture> Texture::fromImage(const Image& image) {
    if (image.empty())
        return nullptr;
    auto t = std::make_shared<Texture>(image.width, image.height);
    if (!t->setPixels(image.width, image.height, image.rgba))
        return nullptr;
    return t;
}

void Texture::fill(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    // Allocates the buffer if the texture had no pixels yet.
    pixels_.resize(std::size_t(width_) * std::size_t(height_) * 4);
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = r;
        pixels_[i + 1] = g;
        pixels_[i + 2] = b;
        pixels_[i + 3] = a;
    }
    ++version_;
}

// The base constructor raises sizes below 1 to 1.
RenderTexture::RenderTexture(int width, int height, int depthBits, TextureFormat format)
    : Texture(width, height), depthBits_(depthBits), format_(format) {}

} // namespace engine
