#pragma once
// URL encoding of parameter values, each character on its own: letters,
// digits and "!'()*-._" stay, a space becomes "+", other ASCII "%xx", code
// points up to 255 "%u00xx" and above "%uxxxx" (lower-case hex; beyond the
// 16-bit range as its two UTF-16 halves). The text is read as UTF-8; one that
// is no valid UTF-8 cannot be encoded. UInt16Converter views a 16-bit number as
// its two bytes.

#include <cstdint>
#include <optional>
#include <string>

namespace Tarvo::Network {

class HttpUtil {
public:
    static constexpr const char* hexChars = "0123456789abcdef";
    static constexpr const char* notEncoded = "!'()*-._";

    // Nullopt for nullopt; throws std::invalid_argument for text that cannot be encoded.
    static std::optional<std::string> UrlEncodeUnicode(const std::optional<std::string>& text);
};

struct UInt16Converter {
    uint8_t Byte1 = 0; // low
    uint8_t Byte2 = 0; // high

    UInt16Converter() = default;
    UInt16Converter(uint16_t value)
        : Byte1(static_cast<uint8_t>(value & 0xff)), Byte2(static_cast<uint8_t>(value >> 8)) {}
    operator uint16_t() const { return static_cast<uint16_t>(Byte1 | (Byte2 << 8)); }
};

} // namespace Tarvo::Network
