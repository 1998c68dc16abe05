#include "src/core/VexaAnimUtility.h"

std::unordered_map<int32_t, float>& VexaAnimUtility::Status() {
    static std::unordered_map<int32_t, float> status;
    return status;
}
