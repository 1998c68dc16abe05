/*
 * Encodes text for a query string in one pass: nextCodePoint decodes and checks one UTF-8
 * character and moves the index past it, and UrlEncodeUnicode picks the output form by the size of
 * the code point. Malformed text ends the pass with an exception, so no partial result is
 * returned.
 */
#include "src/services/HttpUtil.h"

#include <cctype>
#include <cstring>
#include <stdexcept>

namespace Tarvo::Network {

namespace {

// The next code point of UTF-8 text at i; throws on a malformed sequence.
uint32_t nextCodePoint(const std::string& s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t b0 = byte(i);
    int extra = b0 < 0x80             ? 0
                : (b0 & 0xe0) == 0xc0 ? 1
                : (b0 & 0xf0) == 0xe0 ? 2
                : (b0 & 0xf8) == 0xf0 ? 3
                                      : -1;
    // The last continuation byte must lie inside the text: a three-byte character at 0 needs a
    // size of at least 3.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0))
        throw std::invalid_argument("the text is no valid UTF-8");
    // The shift removes the length bits of the lead byte: for c3 a9 the mask is 1f, which leaves
    // 3, and the loop makes (3 << 6) | 29 = e9 in hex.
    uint32_t cp = extra == 0 ? b0 : b0 & (0x3f >> extra);
    for (int k = 1; k <= extra; ++k) {
        const uint8_t b = byte(i + static_cast<std::size_t>(k));
        if ((b & 0xc0) != 0x80)
            throw std::invalid_argument("the text is no valid UTF-8");
        cp = (cp << 6) | (b & 0x3f);
    }
    // The smallest code point for each length; c0 80 would decode to 0 in two bytes and is refused
    // as overlong.
    static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || (cp >= 0xd800 && cp <= 0xdfff))
        throw std::invalid_argument("the text is no valid UTF-8");
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

void appendHex(std::string& out, uint32_t value, int digits) {
    // Highest digit first, padded with zeros: 9 in two digits is "09".
    for (int d = digits - 1; d >= 0; --d)
        out.push_back(HttpUtil::hexChars[(value >> (4 * d)) & 0xf]);
}

} // namespace

std::optional<std::string> HttpUtil::UrlEncodeUnicode(const std::optional<std::string>& text) {
    if (!text)
        return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < text->size();) {
        const uint32_t cp = nextCodePoint(*text, i);
        // Zero is excluded because strchr would find the terminator of notEncoded; it becomes
        // "%00".
        if (cp != 0 && cp < 128 &&
            (std::isalnum(static_cast<int>(cp)) || std::strchr(notEncoded, static_cast<int>(cp)))) {
            out.push_back(static_cast<char>(cp));
        } else if (cp == ' ') {
            out.push_back('+');
        } else if (cp < 128) {
            out.push_back('%');
            appendHex(out, cp, 2);
        } else if (cp < 256) {
            out += "%u00";
            appendHex(out, cp, 2);
        } else if (cp < 0x10000) {
            out += "%u";
            appendHex(out, cp, 4);
        } else { // as its two 16-bit halves
            // U+1F600 gives v = f600, hence "%ud83d%ude00".
            const uint32_t v = cp - 0x10000;
            out += "%u";
            appendHex(out, 0xd800 + (v >> 10), 4);
            out += "%u";
            appendHex(out, 0xdc00 + (v & 0x3ff), 4);
        }
    }
    return out;
}

} // namespace Tarvo::Network
