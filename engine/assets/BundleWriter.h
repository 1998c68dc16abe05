#pragma once
// Writes an asset bundle: the files and the index that lists their asset
// names and scene paths (BundleIndex.h). Used by the content tools and tests.

#include <string>
#include <vector>

#include "engine/assets/BundleIndex.h"
#include "engine/io/Bytes.h"
#include "engine/io/Files.h"

namespace engine {

class BundleWriter {
public:
    // An asset listed under `name`, stored as `file` (with its extension).
    void addAsset(std::string name, std::string file, io::Bytes bytes);
    void addAsset(std::string name, std::string file, std::string_view text) {
        addAsset(std::move(name), std::move(file), io::ToBytes(text));
    }
    // A scene, listed by its path.
    void addScene(std::string file, std::string_view text);
    // A file that is stored but not listed (an asset only others refer to).
    void addFile(std::string file, io::Bytes bytes);

    const BundleIndex& index() const { return index_; }
    // Writes the archive (replacing an old file); false (logged) on failure.
    bool write(const io::Path& path) const;

private:
    struct File {
        std::string name;
        io::Bytes bytes;
    };
    BundleIndex index_;
    std::vector<File> files_;
};

} // namespace engine
