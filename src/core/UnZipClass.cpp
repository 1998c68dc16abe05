#include "src/core/UnZipClass.h"

#include <stdexcept>

#include "engine/io/Zip.h"

namespace Tarvo::Util {

std::string UnZipClass::StripExclude(std::string name, const std::string& exclude) {
    if (exclude.empty())
        return name;
    const std::string marker = exclude + "/";
    for (auto at = name.find(marker); at != std::string::npos; at = name.find(marker, at))
        name.erase(at, marker.size());
    return name;
}

bool UnZipClass::UnZip(const std::string& ZippedFile, const std::string& TargetFile,
                       const std::string& exclude, const ArchiveLimits& limits, const Protect& protect) {
    engine::io::ZipExtractOptions options;
    options.blockSize = kBlockSize;
    options.maxEntryBytes = limits.maxBytes;
    options.protect = protect;
    // The marker is removed from the entry's own name, never from the target
    // folder, so the folder the files land in is always TargetFile.
    options.rename = [&exclude](const std::string& name) { return StripExclude(name, exclude); };
    auto result = engine::io::ExtractZip(ZippedFile, TargetFile, options);
    if (!result)
        throw std::runtime_error("UnZip: cannot open the archive " + ZippedFile);
    return *result;
}

} // namespace Tarvo::Util
