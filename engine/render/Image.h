#pragma once
// An RGBA8 image in memory, rows bottom to top (as OpenGL reads them), with
// PNG reading and writing.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    // Channel values of the pixel at (x, y) from the bottom-left.
    const std::uint8_t* at(int x, int y) const {
        return &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
    }

    // False, with a logged reason, when the file cannot be written or read.
    bool savePng(const std::string& path) const;
    static bool loadPng(const std::string& path, Image& out);

    // The share of pixels whose channels differ from `other` by more than
    // `tolerance`; 1 when the sizes differ.
    double differingShare(const Image& other, int tolerance) const;
};

} // namespace engine
