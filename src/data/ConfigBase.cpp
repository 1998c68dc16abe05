#include "src/data/ConfigBase.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "src/core/DeviceFSM.h"
#include "src/services/DeviceInfo.h"

namespace Tarvo::Data {

namespace {
constexpr int32_t kAndroidPlayer = 11;
constexpr int32_t kIPhonePlayer = 8;
} // namespace

std::string ConfigBase::configFileName() {
    throw std::logic_error("ConfigBase::configFileName is not implemented");
}

std::string ConfigBase::configPath() {
    return std::string(kConfigFolder) + configFileName();
}

bool ConfigBase::loadFromConfig() {
    throw std::logic_error("ConfigBase::loadFromConfig is not implemented");
}

std::string ConfigBase::versionPath() {
    if (curVersion == 0)
        return kConfigFolder;
    return "ReadWritePath/v" + std::to_string(curVersion) + "/";
}

bool ConfigBase::readsPersistentFirst() {
    const int32_t platform = FSM::DeviceFSM::Instance()->rtPlatform();
    return platform == kAndroidPlayer || platform == kIPhonePlayer;
}

std::string ConfigBase::joinInside(const std::string& root, const std::string& name) {
    auto joined = engine::io::SafeJoin(root, name);
    if (!joined) {
        engine::log::error("config: refused the path \"" + name + "\", which leaves its folder");
        return {};
    }
    return joined->string();
}

std::string ConfigBase::getBasePath(const std::string& fName) {
    if (readsPersistentFirst()) {
        const std::string persistent = joinInside(DeviceInfo::PersistRootPath(), fName);
        if (persistent.empty())
            return {};
        if (engine::io::FileExists(persistent))
            return persistent;
    }
    return joinInside(DeviceInfo::StreamingPath(), fName);
}

std::string ConfigBase::existingBasePath(const std::string& fName) {
    std::string resolved = getBasePath(fName);
    return !resolved.empty() && engine::io::FileExists(resolved) ? resolved : std::string();
}

std::string ConfigBase::getBasePath() {
    if (!readsPersistentFirst())
        return DeviceInfo::StreamingPath();
    const std::string variant = joinInside(DeviceInfo::PersistRootPath(), versionPath());
    if (!variant.empty() && engine::io::DirectoryHasFiles(variant))
        return DeviceInfo::PersistRootPath();
    return DeviceInfo::StreamingPath();
}

} // namespace Tarvo::Data
