#pragma once
// What an install must copy: bit 0 the configuration archive, bit 1 the
// resource archive.

#include <cstdint>

namespace Tarvo::Data {

enum class UpdateLocal : int32_t { none = 0, update_cfg = 1, update_assetbundle = 2 };

constexpr UpdateLocal operator|(UpdateLocal a, UpdateLocal b) {
    return static_cast<UpdateLocal>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

class UpdateLocalExtend {
public:
    // True when every bit of test is set in flag.
    static constexpr bool contain(UpdateLocal flag, UpdateLocal test) {
        return (static_cast<int32_t>(flag) & static_cast<int32_t>(test)) == static_cast<int32_t>(test);
    }
};

} // namespace Tarvo::Data
