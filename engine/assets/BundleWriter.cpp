/*
 * Collects files in memory along with their index entries, then write() stores them all in one zip
 * archive. The index goes in first, followed by the files in the order they were added.
 */
#include "engine/assets/BundleWriter.h"

#include "engine/io/Zip.h"

namespace engine {

void BundleWriter::addAsset(std::string name, std::string file, io::Bytes bytes) {
    // The name is copied here because the next line moves it away.
    index_.assets.push_back({std::move(name), file});
    addFile(std::move(file), std::move(bytes));
}

void BundleWriter::addScene(std::string file, std::string_view text) {
    index_.scenes.push_back(file);
    addFile(std::move(file), io::ToBytes(text));
}

void BundleWriter::addFile(std::string file, io::Bytes bytes) {
    files_.push_back({std::move(file), std::move(bytes)});
}

bool BundleWriter::write(const io::Path& path) const {
    if (path.has_parent_path())
        io::CreateDirectories(path.parent_path());
    auto zip = io::ZipWriter::Create(path);
    if (!zip || !zip->AddFile(BundleIndex::fileName, io::ToBytes(index_.toJson())))
        return false;
    for (const File& f : files_)
        if (!zip->AddFile(f.name, f.bytes))
            return false;
    return zip->Close();
}

} // namespace engine
