#pragma once
// The 32 layers and their names. Layer 0 is "Default" and layer 2 "Ignore
// Raycast"; content names the others.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int count = 32;
    Layers();

    // Names layer `index`; false (error log) when out of range.
    bool name(int index, std::string n);
    // The name, or "" for an unnamed or out-of-range layer.
    const std::string& name(int index) const;
    // The layer of that exact name, or -1.
    int toLayer(std::string_view name) const;
    // The layer of that name compared without regard to ASCII case, or -1.
    int toLayerIgnoreCase(std::string_view name) const;
    // The bit mask of the named layers (unknown names add nothing).
    std::uint32_t mask(std::initializer_list<std::string_view> names) const;

    // Names layers from a JSON file holding one object from layer index to
    // name, e.g. {"8": "Ground", "9": "Wall"}. Layers 0 and 2 keep their
    // names. A missing or malformed file, an index that is not a number of
    // 1..31 other than 2, an empty name or a name given twice names nothing
    // and returns false with one message naming the file in `error`.
    bool readFile(const std::string& path, std::string& error);

private:
    std::array<std::string, count> names_;
};

} // namespace engine
