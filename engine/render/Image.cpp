/*
 * Saves, loads and compares RGBA8 images. Both file directions turn the rows over, so an image
 * that is saved and loaded again keeps its orientation.
 */
#include "engine/render/Image.h"

#include <cstdlib>
#include <cstring>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/base/Log.h"

namespace engine {

bool Image::savePng(const std::string& path) const {
    // The size check keeps stb from reading past the end of rgba.
    if (empty() || rgba.size() != std::size_t(width) * std::size_t(height) * 4) {
        log::error("render: no image to write to " + path);
        return false;
    }
    // PNG rows run top to bottom: hand stb the last row first.
    const int stride = width * 4;
    const auto* lastRow = rgba.data() + std::size_t(height - 1) * std::size_t(stride);
    if (!stbi_write_png(path.c_str(), width, height, 4, lastRow, -stride)) {
        log::error("render: could not write the PNG " + path);
        return false;
    }
    return true;
}

bool Image::loadPng(const std::string& path, Image& out) {
    int w = 0, h = 0, n = 0;
    // The flip flag is global state in stb_image, so it is switched back right after the load,
    // before the failure check can return.
    stbi_set_flip_vertically_on_load(1);
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    stbi_set_flip_vertically_on_load(0);
    if (!data) {
        log::error("render: could not read the image " + path + ": " + stbi_failure_reason());
        return false;
    }
    out.width = w;
    out.height = h;
    out.rgba.assign(data, data + std::size_t(w) * std::size_t(h) * 4);
    stbi_image_free(data);
    return true;
}

// A difference equal to the tolerance still passes. The break counts a pixel once however many
// channels differ: one bad pixel in four gives 0.25. Empty images return early, which avoids
// dividing by zero.
double Image::differingShare(const Image& other, int tolerance) const {
    if (width != other.width || height != other.height || rgba.size() != other.rgba.size())
        return 1.0;
    if (empty())
        return 0.0;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        for (std::size_t c = 0; c < 4; ++c)
            if (std::abs(int(rgba[i + c]) - int(other.rgba[i + c])) > tolerance) {
                ++differing;
                break;
            }
    return double(differing) / double(rgba.size() / 4);
}

} // namespace engine
