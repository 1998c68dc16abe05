#pragma once
// The raw figures the game grades the device by: the graphics interface, the
// graphics memory and the processor frequency.

#include <cstdint>

namespace engine::device {

enum class GraphicsDeviceType : std::int32_t {
    Null = 0, // no graphics context (headless runs)
    OpenGLES2,
    OpenGLES3,
    Metal,
    Vulkan,
    Direct3D11,
    Direct3D12,
    OpenGLCore,
};

struct HardwareInfo {
    GraphicsDeviceType graphicsDeviceType = GraphicsDeviceType::Null;
    std::int32_t graphicsMemoryMb = 0;      // 0 when unknown
    std::int32_t processorFrequencyMhz = 0; // 0 when unknown
};

class Hardware {
public:
    // Reads the current GL context (when there is one on this thread) and the
    // kernel's CPU frequency information.
    static HardwareInfo Probe();
    // Dedicated graphics memory from GL_NVX_gpu_memory_info or GL_ATI_meminfo;
    // 0 without a current context or without either extension.
    static std::int32_t GraphicsMemoryMb();
    // The highest frequency the kernel reports for the first processor
    // (cpufreq, else /proc/cpuinfo); 0 when unknown.
    static std::int32_t ProcessorFrequencyMhz();
};

} // namespace engine::device
