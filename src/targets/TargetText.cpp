/*
 * Turns pieces of table text into lists, numbers and names. Both number readers go through parse,
 * which ignores the locale and answers bad text with nullopt instead of an exception.
 */
#include "src/targets/TargetText.h"

#include <charconv>
#include <cmath>

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    // A trailing '\r' goes too, so the last field of a line ending in CR LF still parses.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

template <typename T> std::optional<T> parse(std::string_view text) {
    text = trim(text);
    // std::from_chars takes no leading plus, so one is dropped here: "+5" reads as 5.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    T v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Stopping early counts as failure: as an int32_t, "12.5" stops at the dot and "3000000000" is
    // out of range, so both give nullopt.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return v;
}

} // namespace

std::vector<std::string> TargetText::split(std::string_view text, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(sep, start);
        out.emplace_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            return out;
        start = at + 1;
    }
}

std::optional<int32_t> TargetText::toInt(std::string_view text) {
    return parse<int32_t>(text);
}

std::optional<float> TargetText::toFloat(std::string_view text) {
    auto v = parse<float>(text);
    // std::from_chars also accepts "inf" and "nan"; those are turned away here.
    return v && std::isfinite(*v) ? v : std::nullopt;
}

std::string TargetText::lastPiece(std::string_view text) {
    // "a@b#c" gives "c"; text without either mark comes back whole.
    const std::size_t at = text.find_last_of("@#");
    return std::string(at == std::string_view::npos ? text : text.substr(at + 1));
}
