#pragma once
// The small text forms of the target tables: lists split at a separator,
// whole decimal numbers (the whole text must be the number, spaces around
// allowed) and the last piece of a name after '@' and '#'.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TargetText {
    // Every piece, empty ones included ("" gives one empty piece).
    static std::vector<std::string> split(std::string_view text, char sep);
    static std::optional<int32_t> toInt(std::string_view text);
    static std::optional<float> toFloat(std::string_view text);
    // The last piece after splitting at '@' and '#'.
    static std::string lastPiece(std::string_view text);
};
