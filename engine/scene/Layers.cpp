/*
 * Keeps a table of layer names and looks them up both ways, from index to name and from name to
 * index or bit mask. The constructor fills two fixed names; name() and readFile() set others. An
 * empty string marks an unnamed slot, so the searches refuse an empty name instead of matching the
 * first unnamed layer.
 */
#include "engine/scene/Layers.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>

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

// The layer index a key of the layer file names, or -1.
int indexOf(const std::string& key) {
    int index = -1;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
    // The end check rejects trailing text: "8" gives 8, "8x" gives -1. A number too large for int
    // sets ec and also gives -1.
    if (ec != std::errc() || end != key.data() + key.size())
        return -1;
    return index;
}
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
    // The lowest index wins if name() gave two layers the same name; only readFile() checks for
    // duplicates.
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
        // With just the constructor's names, "Default" and "Ignore Raycast" give 1 | 4 = 5. The
        // unsigned 1 keeps the shift valid for layer 31.
        if (l >= 0)
            m |= 1u << l;
    }
    return m;
}

bool Layers::readFile(const std::string& path, std::string& error) {
    auto fail = [&](const std::string& why) {
        error = "layer file \"" + path + "\": " + why;
        return false;
    };
    std::ifstream in(path);
    if (!in)
        return fail("cannot be read");
    // The false turns off parse exceptions, so bad syntax comes back as a discarded value.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded())
        return fail("is not valid JSON");
    if (!json.is_object())
        return fail("is not an object from layer index to name");
    // Edits go to a copy, so a failure at any later entry leaves names_ untouched.
    std::array<std::string, count> names = names_;
    for (const auto& [key, value] : json.items()) {
        const int index = indexOf(key);
        if (index <= 0 || index >= count || index == 2)
            return fail("\"" + key + "\" is not a layer index of 1..31 other than 2");
        if (!value.is_string() || value.get<std::string>().empty())
            return fail("layer " + key + " has no name");
        names[static_cast<std::size_t>(index)] = value.get<std::string>();
    }
    // Checks the merged table, so a file name that repeats "Default" or an earlier name still held
    // by another layer is refused too.
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (!names[static_cast<std::size_t>(i)].empty() &&
                names[static_cast<std::size_t>(i)] == names[static_cast<std::size_t>(j)])
                return fail("the name \"" + names[static_cast<std::size_t>(i)] + "\" is given twice");
    names_ = std::move(names);
    return true;
}

} // namespace engine
