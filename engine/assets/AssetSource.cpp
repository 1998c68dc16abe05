/*
 * Reads asset files by relative name from a folder or a zip archive. Both sources test a name with
 * isSafe() before looking it up, in contains() as well as in read(). The folder source asks the
 * disk on each call, while the zip source looks names up in a table built once in its constructor.
 */
#include "engine/assets/AssetSource.h"

#include <algorithm>

#include "engine/assets/ResourcePath.h"
#include "engine/io/Zip.h"

namespace engine {

std::optional<io::Path> FolderSource::locate(const std::string& file) const {
    if (!resourcepath::isSafe(file))
        return std::nullopt;
    return io::SafeJoin(root_, file);
}

bool FolderSource::contains(const std::string& file) const {
    const auto p = locate(file);
    return p && io::FileExists(*p);
}

std::optional<io::Bytes> FolderSource::read(const std::string& file) const {
    const auto p = locate(file);
    if (!p || !io::FileExists(*p))
        return std::nullopt;
    return io::ReadAllBytes(*p);
}

std::string FolderSource::describe(const std::string& file) const {
    return (root_ / file).string();
}

std::vector<std::string> FolderSource::filesEndingWith(std::string_view suffix) const {
    std::vector<std::string> out;
    if (!io::DirectoryExists(root_))
        return out;
    for (const io::Path& p : io::ListFilesRecursive(root_)) {
        std::string rel = p.lexically_relative(root_).generic_string();
        // The length test must come first: for "a.b" and ".scene" the subtraction 3 - 6 would wrap
        // to a huge position and compare() would throw.
        if (rel.size() >= suffix.size() &&
            rel.compare(rel.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(std::move(rel));
    }
    // Sorted so that the result does not depend on the order in which the disk lists files.
    std::sort(out.begin(), out.end());
    return out;
}

ZipSource::ZipSource(std::unique_ptr<io::ZipReader> zip, std::string label)
    : zip_(std::move(zip)), label_(std::move(label)) {
    const auto& entries = zip_->Entries();
    // emplace() keeps the first entry when the archive repeats a name.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!entries[i].isDirectory)
            index_.emplace(entries[i].name, i);
}

// Defined here because destroying zip_ needs the complete ZipReader, which the header only
// declares.
ZipSource::~ZipSource() = default;

bool ZipSource::contains(const std::string& file) const {
    return resourcepath::isSafe(file) && index_.count(file) != 0;
}

std::optional<io::Bytes> ZipSource::read(const std::string& file) const {
    if (!resourcepath::isSafe(file))
        return std::nullopt;
    const auto it = index_.find(file);
    if (it == index_.end())
        return std::nullopt;
    return zip_->Read(it->second, maxEntryBytes);
}

std::string ZipSource::describe(const std::string& file) const {
    return label_ + ":" + file;
}

} // namespace engine
