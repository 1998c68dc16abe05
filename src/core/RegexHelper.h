#pragma once

#include <string_view>

namespace Tarvo::Util {

class RegexHelper {
public:
    // True exactly when the text is non-empty and every character is an ASCII
    // digit 0-9 (leading zeros allowed; signs, points and spaces not).
    static bool isWholeNumber(std::string_view input);
};

}  // namespace Tarvo::Util
