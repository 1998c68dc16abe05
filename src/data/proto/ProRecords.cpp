/*
 * Clamps a score to 16 bits: 40000 becomes 32767 and -40000 becomes -32768, while 120 stays as it
 * is.
 */
#include "src/data/proto/ProRecords.h"

#include <algorithm>
#include <limits>

namespace Tarvo::Protobuf {

std::int16_t ProRoundBegin::saturate(std::int32_t value) {
    constexpr std::int32_t lo = std::numeric_limits<std::int16_t>::min();
    constexpr std::int32_t hi = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::clamp(value, lo, hi));
}

} // namespace Tarvo::Protobuf
