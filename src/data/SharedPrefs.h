#pragma once
// Writes saved objects as JSON text, enciphered when asked, and reads them
// back. A write replaces the file atomically (temporary file, fsync, rename),
// so a failed or interrupted write leaves the previous file whole. Nothing
// throws to the caller: a write answers false, a read gives nothing.

#include <memory>
#include <string>
#include <vector>

#include "engine/io/Bytes.h"
#include "engine/io/Json.h"
#include "src/data/CipherSettings.h"
#include "src/data/DataObject.h"
#include "src/data/SaveLimits.h"

namespace Tarvo::Data {

class SharedPrefs {
public:
    enum class FileMode { Create, Append };

    // Fixes the cipher's salt from "salt.bin" in folder (made when missing).
    explicit SharedPrefs(const std::string& folder, CipherSettings settings = {}, SaveLimits limits = {});

    bool saveValue(const DataObject* obj, bool encrypt, FileMode mode);
    // A new object of the prototype's class read from path, or nothing. A file
    // larger than the limit is refused (logged) before it is read.
    std::unique_ptr<DataObject> loadValue(const std::string& path, const DataObject& prototype, bool decrypt);

    // One JSON object per UTF-8 line; lines that do not parse are skipped.
    // T: default-constructible with bool fromJson(const Json&).
    template <typename T> static std::vector<T> loadValue(const engine::io::Bytes& bytes) {
        std::vector<T> out;
        for (const auto& obj : engine::io::json::ParseLines(engine::io::ToString(bytes))) {
            T value{};
            if (value.fromJson(obj))
                out.push_back(std::move(value));
        }
        return out;
    }

    const engine::io::Bytes& saltBytes() const { return _salt; }

private:
    engine::io::Bytes _salt;
    std::string SharedSecret;
    SaveLimits limits_;
};

} // namespace Tarvo::Data
