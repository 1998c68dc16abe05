/*
 * Gathers graphics and processor figures from the current GL context and from kernel files. Each
 * source that is missing or unreadable yields 0, or Null for the device type, so Probe returns a
 * result on headless runs too.
 */
#include "engine/device/Hardware.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <fstream>
#include <string>

namespace engine::device {

namespace {

constexpr GLenum kNvxDedicatedVidmemKb = 0x9047;
constexpr GLenum kAtiTextureFreeMemory = 0x87FC;

bool HasContext() {
    // A GL context is current per thread, so the answer depends on which thread asks.
    return SDL_GL_GetCurrentContext() != nullptr;
}

std::int32_t FromCpufreq() {
    std::ifstream in("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    long long khz = 0;
    // The kernel gives kHz here: 3600000 becomes 3600 MHz.
    if (in >> khz && khz > 0)
        return static_cast<std::int32_t>(khz / 1000);
    return 0;
}

std::int32_t FromCpuinfo() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        // The first line with this prefix and a colon decides; later processors are not read.
        if (line.rfind("cpu MHz", 0) != 0)
            continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        try {
            // Fractions are cut off, so 2394.5 gives 2394; text without a number throws and gives
            // 0.
            const double mhz = std::stod(line.substr(colon + 1));
            return mhz > 0 ? static_cast<std::int32_t>(mhz) : 0;
        } catch (...) {
            return 0;
        }
    }
    return 0;
}

} // namespace

std::int32_t Hardware::GraphicsMemoryMb() {
    if (!HasContext())
        return 0;
    // Four slots, because the ATI query writes four integers; only the first is used. Both queries
    // answer in KB.
    GLint values[4] = {0, 0, 0, 0};
    if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info")) {
        glGetIntegerv(kNvxDedicatedVidmemKb, values);
        return values[0] > 0 ? values[0] / 1024 : 0;
    }
    if (epoxy_has_gl_extension("GL_ATI_meminfo")) {
        glGetIntegerv(kAtiTextureFreeMemory, values);
        return values[0] > 0 ? values[0] / 1024 : 0;
    }
    return 0;
}

std::int32_t Hardware::ProcessorFrequencyMhz() {
    const std::int32_t mhz = FromCpufreq();
    return mhz > 0 ? mhz : FromCpuinfo();
}

HardwareInfo Hardware::Probe() {
    HardwareInfo info;
    // The epoxy queries need a current context. Desktop GL is tested first because its version can
    // also be 30 or more.
    if (HasContext())
        info.graphicsDeviceType = epoxy_is_desktop_gl()      ? GraphicsDeviceType::OpenGLCore
                                  : epoxy_gl_version() >= 30 ? GraphicsDeviceType::OpenGLES3
                                                             : GraphicsDeviceType::OpenGLES2;
    info.graphicsMemoryMb = GraphicsMemoryMb();
    info.processorFrequencyMhz = ProcessorFrequencyMhz();
    return info;
}

} // namespace engine::device
