#include "src/data/CopyOnInstall.h"

#include <cctype>
#include <charconv>
#include <exception>
#include <utility>

#include "engine/base/Log.h"
#include "engine/device/CrashReporter.h"
#include "engine/device/Paths.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Files.h"
#include "src/core/UnZipClass.h"
#include "src/data/DataCore.h"
#include "src/data/DataFolder.h"

namespace Tarvo::Data {

namespace {

void fire(const CopyOnInstall::Callback& cb) {
    if (cb)
        cb();
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

bool parseInt32(std::string_view s, int32_t& out) {
    s = trim(s);
    // One optional sign: from_chars takes '-' but not '+', so a '+' is removed
    // here and must not be followed by a second sign.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && (s.front() == '-' || s.front() == '+'))
            return false;
    }
    if (s.empty())
        return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

} // namespace

CopyOnInstall::CopyOnInstall()
    : CopyOnInstall(engine::device::Paths::PersistentDataPath(),
                    engine::device::Paths::StreamingAssetsPath()) {}

CopyOnInstall::CopyOnInstall(std::string persistRoot, std::string streamingPath, Util::ArchiveLimits limits)
    : persistRoot_(std::move(persistRoot)), streamingPath_(std::move(streamingPath)), limits_(limits) {}

std::string CopyOnInstall::persistPath(const std::string& name) const {
    return engine::device::Paths::Combine(persistRoot_, name);
}

void CopyOnInstall::ApplicationOn(Framework::CoroutineScheduler& worker, int32_t cfgCode, int32_t resCode,
                                  Overlay overWriteCfg, Callback CopyStart, Callback CopyFinished,
                                  Callback NoCopy, Callback CopyError,
                                  std::function<void(float)> /*onProgress*/) {
    CfgPath = persistPath(CfgTag);
    mCfgCode = cfgCode;
    mResCode = resCode;
    const UpdateLocal status = check();
    if (status == UpdateLocal::none) {
        fire(NoCopy);
        return;
    }
    worker.StartCoroutine(Unzip(worker, status, std::move(overWriteCfg), std::move(CopyStart),
                                std::move(CopyFinished), std::move(CopyError)));
}

void CopyOnInstall::ApplicationOn(Framework::CoroutineScheduler& worker, DataCore* dc, Callback CopyStart,
                                  Callback CopyFinished, Callback NoCopy, Callback CopyError,
                                  std::function<void(float)> onProgress) {
    int32_t cfgCode = 0;
    int32_t resCode = 0;
    if (dc != nullptr && dc->engCfg()) {
        cfgCode = dc->engCfg()->CfgVersionCode;
        resCode = dc->engCfg()->ResVersionCode;
    } else {
        engine::log::error("CopyOnInstall: no engine config; installing with version codes 0");
    }
    Overlay overlay = [dc] {
        if (dc != nullptr && dc->abVer() != nullptr)
            dc->abVer()->overWriteCfg();
    };
    ApplicationOn(worker, cfgCode, resCode, std::move(overlay), std::move(CopyStart), std::move(CopyFinished),
                  std::move(NoCopy), std::move(CopyError), std::move(onProgress));
}

bool CopyOnInstall::parseTag(const std::string& text, int32_t& cfgCode, int32_t& resCode) {
    const auto split = text.find(';');
    if (split == std::string::npos || text.find(';', split + 1) != std::string::npos)
        return false;
    const std::string_view all(text);
    return parseInt32(all.substr(0, split), cfgCode) && parseInt32(all.substr(split + 1), resCode);
}

UpdateLocal CopyOnInstall::check() const {
    const UpdateLocal both = UpdateLocal::update_cfg | UpdateLocal::update_assetbundle;
    const std::string tagPath = CfgPath.empty() ? persistPath(CfgTag) : CfgPath;
    if (!engine::io::DirectoryExists(persistPath(kCfgFolder)) || !engine::io::FileExists(tagPath))
        return both;
    auto text = DataFolder::ReadCappedText(tagPath, kMaxTagBytes);
    if (!text) {
        engine::log::warning("CopyOnInstall: cannot read " + tagPath + "; installing again");
        return both;
    }
    if (text->empty())
        return UpdateLocal::none;
    int32_t cfg = 0;
    int32_t res = 0;
    if (!parseTag(*text, cfg, res))
        return both;
    return static_cast<UpdateLocal>((cfg != mCfgCode ? 1 : 0) + (res != mResCode ? 2 : 0));
}

Framework::Fiber CopyOnInstall::copyZip(std::string zipName, Callback errorJob) {
    copied_ = false;
    const std::string source = engine::device::Paths::Combine(streamingPath_, zipName);
    const std::string target = persistPath(zipName);
    auto bytes = engine::io::ReadAllBytes(source);
    co_yield {}; // the package read spans a frame, as the engine's file requests do
    if (!bytes) {
        engine::log::error("CopyOnInstall: cannot read " + source + " from the package");
        engine::device::CrashReporter::ReportFailure(kReadError, "cannot read " + source, "");
        co_return;
    }
    if (!engine::io::WriteFileAtomic(target, *bytes)) {
        engine::log::error("CopyOnInstall: cannot write " + target);
        fire(errorJob);
        engine::device::CrashReporter::ReportException(std::string(kWriteError));
        co_return;
    }
    copied_ = true;
}

bool CopyOnInstall::unpack(const char* zipName, const char* folder, const std::string& exclude) {
    const std::string dir = persistPath(folder);
    if (!engine::io::DeleteTree(dir)) {
        engine::log::error("CopyOnInstall: cannot delete " + dir);
        return false;
    }
    try {
        // No entry may replace the player's save, the salt, the tag or the
        // other files the game keeps in the root.
        if (Util::UnZipClass::UnZip(persistPath(zipName), persistRoot_, exclude, limits_,
                                    DataFolder::IsOwnFile))
            return true;
        engine::log::error(std::string("CopyOnInstall: some entries of ") + zipName + " were not unpacked");
    } catch (const std::exception& e) {
        engine::log::error(std::string("CopyOnInstall: ") + e.what());
    }
    return false;
}

Framework::Fiber CopyOnInstall::Unzip(Framework::CoroutineScheduler& worker, UpdateLocal status, Overlay abv,
                                      Callback CopyStart, Callback CopyFinished, Callback CopyError) {
    const bool cfg = UpdateLocalExtend::contain(status, UpdateLocal::update_cfg);
    const bool res = UpdateLocalExtend::contain(status, UpdateLocal::update_assetbundle);
    fire(CopyStart);

    // Both archives are copied before either is unpacked.
    for (const auto& [wanted, zipName] : {std::pair{cfg, kCfgZip}, std::pair{res, kResZip}}) {
        if (!wanted)
            continue;
        co_yield worker.StartCoroutine(copyZip(zipName, CopyError));
        if (!copied_)
            co_return;
    }
    if ((cfg && !unpack(kCfgZip, kCfgFolder, "")) || (res && !unpack(kResZip, kResFolder, kResFolder))) {
        fire(CopyError);
        co_return;
    }
    if (!engine::io::WriteFileAtomic(CfgPath, std::to_string(mCfgCode) + ";" + std::to_string(mResCode))) {
        engine::log::error("CopyOnInstall: cannot write " + CfgPath);
        fire(CopyError);
        co_return;
    }
    try {
        if (abv)
            abv();
    } catch (const std::exception& e) {
        engine::log::error(std::string("CopyOnInstall: laying the variant's files failed: ") + e.what());
        co_return;
    }
    fire(CopyFinished);
}

} // namespace Tarvo::Data
