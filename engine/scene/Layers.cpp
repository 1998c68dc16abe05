#include "engine/scene/Layers.h"

#include "engine/base/Log.h"

namespace engine {
namespace {
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}
const std::string kEmpty;
} // namespace

Layers::Layers() {
    names_[0] = "Default";
    names_[2] = "Ignore Raycast";
}

bool Layers::name(int index, std::string n) {
    if (index < 0 || index >= count) {
        log::error("Layers: layer " + std::to_string(index) + " is out of range 0..31");
        return false;
    }
    names_[static_cast<std::size_t>(index)] = std::move(n);
    return true;
}

const std::string& Layers::name(int index) const {
    return index < 0 || index >= count ? kEmpty : names_[static_cast<std::size_t>(index)];
}

int Layers::toLayer(std::string_view n) const {
    if (n.empty())
        return -1;
    for (int i = 0; i < count; ++i)
        if (names_[static_cast<std::size_t>(i)] == n)
            return i;
    return -1;
}

int Layers::toLayerIgnoreCase(std::string_view n) const {
    if (n.empty())
        return -1;
    for (int i = 0; i < count; ++i)
        if (equalsIgnoreCase(names_[static_cast<std::size_t>(i)], n))
            return i;
    return -1;
}

std::uint32_t Layers::mask(std::initializer_list<std::string_view> names) const {
    std::uint32_t m = 0;
    for (auto n : names) {
        const int l = toLayer(n);
        if (l >= 0)
            m |= 1u << l;
    }
    return m;
}

} // namespace engine
