/*
 * Compares characters directly, with no regular expression or locale involved; empty text fails.
 */
#include "src/core/RegexHelper.h"

#include <algorithm>

namespace Tarvo::Util {

bool RegexHelper::isWholeNumber(std::string_view input) {
    if (input.empty()) return false;
    return std::all_of(input.begin(), input.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace Tarvo::Util
