#pragma once
// What the equipment loaders read of the device's hardware description: the
// material feature of its grade. The hardware probe of the services layer
// implements this; the core only sees the interface.

#include <cstdint>

namespace Tarvo {

// The material look of a device grade: high devices PBR, middle ones
// MOBILESPEC, low ones MOBILEDIFF.
enum class Material_Feature : int32_t { PBR = 1, MOBILESPEC = 2, MOBILEDIFF = 4 };

class IHardwareFeature {
public:
    virtual ~IHardwareFeature() = default;
    virtual Material_Feature m_feature() const = 0;
};

} // namespace Tarvo
