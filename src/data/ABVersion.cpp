#include "src/data/ABVersion.h"

#include <stdexcept>

#include "engine/device/Paths.h"
#include "engine/io/Files.h"
#include "src/core/Singleton.h"
#include "src/data/AimParamProxy.h"
#include "src/data/DataCore.h"
#include "src/services/DeviceInfo.h"

namespace Tarvo::Data {

namespace {

std::string withVersion(const std::string& base, int32_t ver) {
    return base + std::to_string(ver);
}

// Copies every file matching pattern directly in from into to, by name.
void copyMatching(const std::string& from, const std::string& to, const char* pattern) {
    const auto files = engine::io::ListFiles(from, pattern);
    if (!files.empty() && !engine::io::CreateDirectories(to))
        throw std::runtime_error("cannot create \"" + to + "\"");
    for (const auto& file : files) {
        const auto target = engine::io::Path(to) / file.filename();
        if (!engine::io::CopyFile(file, target, true))
            throw std::runtime_error("cannot copy \"" + file.string() + "\" to \"" + target.string() + "\"");
    }
}

} // namespace

ABVersion::ABVersion(std::string uuid, const EngineCfg& cfg)
    : _uuid(std::move(uuid)), _numOfVerKinds(cfg.ABTest) {
    calculate();
}

void ABVersion::calculate() {
    _myVer = 0;
    if (_numOfVerKinds < 2 || _uuid.empty())
        return;
    // One byte per character: UTF-8 sequences stand for one non-ASCII
    // character each and count as '?'.
    uint32_t sum = 0;
    for (std::size_t i = 0; i < _uuid.size();) {
        const auto c = static_cast<unsigned char>(_uuid[i]);
        if (c < 0x80) {
            sum += c;
            ++i;
            continue;
        }
        sum += 63;
        std::size_t length = 1;
        if ((c & 0xE0) == 0xC0)
            length = 2;
        else if ((c & 0xF0) == 0xE0)
            length = 3;
        else if ((c & 0xF8) == 0xF0)
            length = 4;
        i += length;
    }
    _myVer = static_cast<int32_t>(sum % static_cast<uint32_t>(_numOfVerKinds));
}

std::shared_ptr<AimConfigData> ABVersion::aimConfig() {
    if (!aimCfg && Singleton<DataCore>::HasInstance()) {
        DataCore* core = DataCore::Instance();
        if (core->DataReady())
            if (auto* aim = core->getConfigProxy<AimParamProxy>(DataSource::FromLocal))
                aimCfg = aim->defaultParam();
    }
    return aimCfg;
}

bool ABVersion::Capital() {
    auto aim = aimConfig();
    return aim && aim->CapitalSys;
}

bool ABVersion::Shatter() {
    auto aim = aimConfig();
    return aim && aim->ShatterSys;
}

std::string ABVersion::defaultCfgPath() {
    return DeviceInfo::PersisitFullPath("ReadWritePath/Config/");
}

std::string ABVersion::verCfgPath() {
    return DeviceInfo::PersisitFullPath("ReadWritePath/v");
}

std::string ABVersion::streamingPath() {
    return DeviceInfo::PersistRootPath();
}

bool ABVersion::needOverwrite(int32_t ver) const {
    return ver > 0 && engine::io::DirectoryExists(withVersion(verCfgPath(), ver));
}

std::string ABVersion::abVerCfgPath(int32_t ver) const {
    return needOverwrite(ver) ? withVersion(verCfgPath(), ver) : defaultCfgPath();
}

bool ABVersion::existABVersionDir(const std::string& abDirPath, int32_t ver) {
    return ver > 0 && engine::io::DirectoryExists(withVersion(abDirPath, ver));
}

std::optional<std::string> ABVersion::abVerPath(const std::string& abDirPath, int32_t ver) {
    const std::string path = withVersion(abDirPath, ver);
    if (!engine::io::DirectoryExists(path))
        return std::nullopt;
    return path;
}

void ABVersion::overWriteAB() {
    for (const auto& folder : engine::io::ListDirectories(streamingPath())) {
        const std::string base = folder.string() + "/v";
        if (!existABVersionDir(base, _myVer))
            continue;
        if (auto variant = abVerPath(base, _myVer))
            copyMatching(*variant, folder.string(), "*.ab");
    }
}

void ABVersion::overWriteCfg() {
    overWriteAB();
    if (needOverwrite(_myVer))
        copyMatching(abVerCfgPath(_myVer), defaultCfgPath(), "*.cfg");
}

void ABVersion::prepareCurrentVideo(int32_t group, int32_t version) {
    const int32_t recorded = version >= 20 ? group - 1 : group;
    if (recorded == _myVer)
        return;
    _myVer = recorded;
    overWriteCfg();
    DataCore::Instance()->ReadLocalFile();
}

} // namespace Tarvo::Data
