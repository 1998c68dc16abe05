#include "src/services/DeviceInfo.h"

#include "engine/device/Paths.h"
#include "engine/device/SystemInfo.h"
#include "src/services/UniqueGUID.h"

std::string DeviceInfo::GUID() {
    return UniqueGUID::getInstance()->getUniqueIdetify();
}

std::string DeviceInfo::GetDeviceUniqueID() {
    return engine::device::SystemInfo::DeviceUniqueIdentifier();
}

const std::string& DeviceInfo::PersistRootPath() {
    static const std::string path = GetDocumentsPath();
    return path;
}

const std::string& DeviceInfo::StreamingPath() {
    static const std::string path = engine::device::Paths::StreamingAssetsPath();
    return path;
}

std::string DeviceInfo::GetDocumentsPath() {
    return engine::device::Paths::PersistentDataPath();
}

std::string DeviceInfo::PersisitFullPath(const std::string& name) {
    return engine::device::Paths::Combine(PersistRootPath(), name);
}
