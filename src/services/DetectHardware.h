#pragma once
// The device's grade, worked out once at start-up from its graphics
// interface, graphics memory and processor frequency, and the looks that
// follow from it. Creating it sets the engine's quality level at once.

#include <cstdint>

#include "engine/device/Hardware.h"
#include "src/core/HardwareFeature.h"

namespace Tarvo {
enum class Shadow_Feature : int32_t { Disable_Shadow = 0, Hard_Shadow = 1, Soft_Shadow = 2 };
enum class Runtime_light : int32_t { Disable = 0, Enable = 1 };
enum class Fog_Feature : int32_t { Disable = 0, Enable = 1 };
} // namespace Tarvo

enum class End_Device : int32_t { LowEnd = 0, MiddleEnd = 1, HighEnd = 2 };

// The raw figures as scores: the graphics interface, the graphics memory in
// units of 256 MB and the processor frequency in units of 1024 MHz.
// Figures of 0 or less count as 0.
struct Hardware {
    Hardware() = default;
    Hardware(engine::device::GraphicsDeviceType graphic, int32_t mem, int32_t frequency);

    int16_t OPENGL_ES_API = 0;
    int32_t Graphics_MemorySize = 0;
    int32_t Graphics_Frequency = 0;

    int32_t score() const { return OPENGL_ES_API + Graphics_MemorySize + Graphics_Frequency; }
};

class DetectHardware : public Tarvo::IHardwareFeature {
public:
    // Probes this device (headless: no graphics context, memory and frequency only).
    DetectHardware();
    explicit DetectHardware(const engine::device::HardwareInfo& info);

    // Sets the service locator's factory.
    static void Install();
    // The grade of a score: below 6 low, below 8 middle, else high.
    static End_Device GradeOf(int32_t score);

    End_Device performance = End_Device::LowEnd;
    Hardware gpu;

    // The index into the engine's quality level names.
    int32_t quality() const;
    Tarvo::Material_Feature m_feature() const override;
    Tarvo::Shadow_Feature s_feature() const;
    Tarvo::Runtime_light l_feature() const;
    Tarvo::Fog_Feature f_feature() const;
};
