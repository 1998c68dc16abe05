#pragma once
// Installs the configuration and resource archives shipped in the package:
// on the first start, and whenever the engine config carries a new version
// code for either, the changed archive is copied from the streaming-assets
// folder into the persistent root and unpacked there, the A/B variant's files
// are laid over the defaults, and "tag.bin" records the installed codes as
// "<config code>;<resource code>". The tag is written only after a complete
// install, so an install that did not finish runs again at the next start.
//
// The routines run on the given scheduler (the main-thread queue's) and use
// this object: it must outlive them (the persistent root keeps it for the run).

#include <cstdint>
#include <functional>
#include <string>

#include "src/core/ArchiveLimits.h"
#include "src/core/CoroutineScheduler.h"
#include "src/data/UpdateLocal.h"

namespace Tarvo::Data {

class DataCore;

class CopyOnInstall {
public:
    static constexpr const char* CfgTag = "tag.bin";
    static constexpr const char* kCfgZip = "ReadWritePath.zip";
    static constexpr const char* kResZip = "StreamingAssets.zip";
    static constexpr const char* kCfgFolder = "ReadWritePath";
    static constexpr const char* kResFolder = "StreamingAssets";
    static constexpr const char* kReadError = "Read Assetbundle in APK Error";
    static constexpr const char* kWriteError = "Android Copy AssetBundle Error";
    // A real tag is a few bytes; a larger one is damage and asks for a new install.
    static constexpr std::uint64_t kMaxTagBytes = 64;

    using Callback = std::function<void()>;
    // Lays the variant's files over the defaults (ABVersion::overWriteCfg);
    // a failure is thrown.
    using Overlay = std::function<void()>;

    // The device's persistent root and streaming-assets folders.
    CopyOnInstall();
    CopyOnInstall(std::string persistRoot, std::string streamingPath, Util::ArchiveLimits limits = {});

    // Starts the install check with the engine config's version codes. With
    // anything to install, the Unzip routine starts on worker; otherwise
    // NoCopy is called at once. onProgress is accepted and never called.
    void ApplicationOn(Framework::CoroutineScheduler& worker, int32_t cfgCode, int32_t resCode,
                       Overlay overWriteCfg, Callback CopyStart, Callback CopyFinished, Callback NoCopy,
                       Callback CopyError, std::function<void(float)> onProgress = {});

    // The same with the codes of the data core's engine config
    // (CfgVersionCode, ResVersionCode) and its A/B variant's overlay.
    void ApplicationOn(Framework::CoroutineScheduler& worker, DataCore* dc, Callback CopyStart,
                       Callback CopyFinished, Callback NoCopy, Callback CopyError,
                       std::function<void(float)> onProgress = {});

    // 3 when "ReadWritePath" or the tag is missing, the tag cannot be read or
    // is larger than kMaxTagBytes;
    // 0 for an empty tag; else a bit for each code that differs from the
    // installed one; 3 for a tag that is not two decimal numbers.
    UpdateLocal check() const;

    // The install: copies the archives the status names, then unpacks them,
    // writes the tag, lays the overlay and calls CopyFinished. A failed copy or
    // unpack ends it there; a write failure or a failed unpack calls CopyError.
    Framework::Fiber Unzip(Framework::CoroutineScheduler& worker, UpdateLocal status, Overlay abv,
                           Callback CopyStart, Callback CopyFinished, Callback CopyError);
    // Copies one archive from the package into the persistent root. A read
    // failure is reported to crash reporting only; a write failure calls
    // errorJob and is reported.
    Framework::Fiber copyZip(std::string zipName, Callback errorJob);

    // The parsed tag text (two decimal 32-bit numbers separated by ';',
    // blanks and a sign allowed), or false.
    static bool parseTag(const std::string& text, int32_t& cfgCode, int32_t& resCode);

    std::string CfgPath;
    int32_t mCfgCode = 0;
    int32_t mResCode = 0;

private:
    std::string persistPath(const std::string& name) const;
    bool unpack(const char* zipName, const char* folder, const std::string& exclude);

    std::string persistRoot_;
    std::string streamingPath_;
    Util::ArchiveLimits limits_;
    bool copied_ = false; // the answer of the last copyZip
};

} // namespace Tarvo::Data
