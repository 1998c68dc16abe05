#pragma once
// Where asset files come from: a folder on disk (the built-in resources) or a
// zip archive (an asset bundle). File names are relative, '/'-separated and
// checked: a name that could leave the folder or archive is never read.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/io/Bytes.h"
#include "engine/io/Files.h"

namespace engine {

namespace io {
class ZipReader;
}

class AssetSource {
public:
    virtual ~AssetSource() = default;
    virtual bool contains(const std::string& file) const = 0;
    // The whole file; nullopt when it is missing, unsafe or unreadable.
    virtual std::optional<io::Bytes> read(const std::string& file) const = 0;
    // How log lines name the file.
    virtual std::string describe(const std::string& file) const = 0;
};

class FolderSource : public AssetSource {
public:
    explicit FolderSource(io::Path root) : root_(std::move(root)) {}
    const io::Path& root() const { return root_; }

    bool contains(const std::string& file) const override;
    std::optional<io::Bytes> read(const std::string& file) const override;
    std::string describe(const std::string& file) const override;
    // Every file below the root whose name ends with `suffix`, as relative names, sorted.
    std::vector<std::string> filesEndingWith(std::string_view suffix) const;

private:
    std::optional<io::Path> locate(const std::string& file) const;
    io::Path root_;
};

class ZipSource : public AssetSource {
public:
    // `label` names the archive in log lines.
    ZipSource(std::unique_ptr<io::ZipReader> zip, std::string label);
    ~ZipSource() override;

    bool contains(const std::string& file) const override;
    std::optional<io::Bytes> read(const std::string& file) const override;
    std::string describe(const std::string& file) const override;
    const std::string& label() const { return label_; }

    // Entries larger than this are refused rather than read into memory.
    static constexpr std::uint64_t maxEntryBytes = 512ull << 20;

private:
    std::unique_ptr<io::ZipReader> zip_;
    std::unordered_map<std::string, std::size_t> index_;
    std::string label_;
};

} // namespace engine
