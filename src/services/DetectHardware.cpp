#include "src/services/DetectHardware.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/render/QualitySettings.h"
#include "src/core/Core.h"

using engine::device::GraphicsDeviceType;

namespace {
int16_t interfaceScore(GraphicsDeviceType type) {
    switch (type) {
    case GraphicsDeviceType::OpenGLES2:
        return 1;
    case GraphicsDeviceType::OpenGLES3:
        return 3;
    case GraphicsDeviceType::Metal:
    case GraphicsDeviceType::Vulkan:
        return 6;
    case GraphicsDeviceType::Direct3D11:
    case GraphicsDeviceType::Direct3D12:
    case GraphicsDeviceType::OpenGLCore:
        return 10;
    default:
        return 0;
    }
}
} // namespace

Hardware::Hardware(GraphicsDeviceType graphic, int32_t mem, int32_t frequency)
    : OPENGL_ES_API(interfaceScore(graphic)), Graphics_MemorySize(mem > 0 ? mem >> 8 : 0),
      Graphics_Frequency(frequency > 0 ? frequency >> 10 : 0) {}

DetectHardware::DetectHardware() : DetectHardware(engine::device::Hardware::Probe()) {}

DetectHardware::DetectHardware(const engine::device::HardwareInfo& info)
    : gpu(info.graphicsDeviceType, info.graphicsMemoryMb, info.processorFrequencyMhz) {
    performance = GradeOf(gpu.score());
    engine::QualitySettings::setQualityLevel(static_cast<int>(performance));
    engine::log::info("device: grade " + std::to_string(static_cast<int>(performance)) + " (score " +
                      std::to_string(gpu.score()) + ")");
}

void DetectHardware::Install() {
    TarvoCore::Core::services().hardware = [] {
        static std::unique_ptr<DetectHardware> detected;
        detected = std::make_unique<DetectHardware>();
        return detected.get();
    };
}

End_Device DetectHardware::GradeOf(int32_t score) {
    return score < 6 ? End_Device::LowEnd : score < 8 ? End_Device::MiddleEnd : End_Device::HighEnd;
}

int32_t DetectHardware::quality() const {
    const auto n = static_cast<int32_t>(engine::QualitySettings::names().size());
    switch (performance) {
    case End_Device::LowEnd:
        return 0;
    case End_Device::MiddleEnd:
        return n / 2;
    default:
        return n > 0 ? n - 1 : 0;
    }
}

Tarvo::Material_Feature DetectHardware::m_feature() const {
    switch (performance) {
    case End_Device::LowEnd:
        return Tarvo::Material_Feature::MOBILEDIFF;
    case End_Device::MiddleEnd:
        return Tarvo::Material_Feature::MOBILESPEC;
    default:
        return Tarvo::Material_Feature::PBR;
    }
}

Tarvo::Shadow_Feature DetectHardware::s_feature() const {
    return static_cast<Tarvo::Shadow_Feature>(static_cast<int32_t>(performance));
}

Tarvo::Runtime_light DetectHardware::l_feature() const {
    return performance == End_Device::LowEnd ? Tarvo::Runtime_light::Disable : Tarvo::Runtime_light::Enable;
}

Tarvo::Fog_Feature DetectHardware::f_feature() const {
    return performance == End_Device::LowEnd ? Tarvo::Fog_Feature::Disable : Tarvo::Fog_Feature::Enable;
}
