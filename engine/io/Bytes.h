#pragma once
// The byte buffer type every io routine takes and gives.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::io {

using Bytes = std::vector<std::uint8_t>;

inline Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}
inline std::string ToString(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Removes a leading UTF-8 byte-order mark (EF BB BF), if any.
std::string_view StripBom(std::string_view text);

} // namespace engine::io
