/*
 * Converts between bytes and padded Base64 text. Both directions go through a 24-bit group: three
 * bytes in, four 6-bit digits out, or the reverse. Decoding skips spaces and line breaks and
 * answers nullopt for malformed text, while empty input gives an empty result.
 */
#include "engine/io/Base64.h"

#include <array>

namespace engine::io {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverts the alphabet at compile time; -1 marks characters outside it, including '='.
constexpr std::array<int, 256> MakeDecodeTable() {
    std::array<int, 256> table{};
    for (int& v : table)
        v = -1;
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = i;
    return table;
}

constexpr std::array<int, 256> kDecode = MakeDecodeTable();

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string Encode(const std::uint8_t* p, std::size_t n) {
    std::string out;
    out.reserve((n + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= n; i += 3) {
        // "Man" becomes 0x4D616E, whose digits 19, 22, 5, 46 give "TWFu".
        const unsigned v = (p[i] << 16) | (p[i + 1] << 8) | p[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    // One leftover byte fills two digits, so "M" gives "TQ=="; two leftover bytes fill three.
    if (n - i == 1) {
        const unsigned v = p[i] << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (n - i == 2) {
        const unsigned v = (p[i] << 16) | (p[i + 1] << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

} // namespace

std::string Base64Encode(const Bytes& data) {
    return Encode(data.data(), data.size());
}

std::string Base64Encode(std::string_view data) {
    return Encode(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (!IsSpace(c))
            clean += c;
    // Checked after the spaces are gone; it also ensures that non-empty text has the two
    // characters the padding test reads.
    if (clean.size() % 4 != 0)
        return std::nullopt;
    std::size_t pad = 0;
    if (!clean.empty() && clean.back() == '=')
        pad = (clean[clean.size() - 2] == '=') ? 2 : 1;
    Bytes out;
    out.reserve(clean.size() / 4 * 3);
    for (std::size_t i = 0; i < clean.size(); i += 4) {
        const bool last = i + 4 == clean.size();
        unsigned v = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = clean[i + k];
            int d;
            // '=' is accepted only in the counted padding places at the very end; anywhere else
            // the table rejects it.
            if (c == '=' && last && k >= 4 - pad)
                d = 0;
            else if ((d = kDecode[static_cast<unsigned char>(c)]) < 0)
                return std::nullopt;
            v = (v << 6) | static_cast<unsigned>(d);
        }
        // Padding drops the bytes it stands for: "TQ==" gives 0x4D0000, of which only 0x4D is
        // kept.
        out.push_back(static_cast<std::uint8_t>(v >> 16));
        if (!(last && pad == 2))
            out.push_back(static_cast<std::uint8_t>(v >> 8));
        if (!(last && pad >= 1))
            out.push_back(static_cast<std::uint8_t>(v));
    }
    return out;
}

} // namespace engine::io
