#include "engine/io/Zip.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"

namespace engine::io {

namespace fs = std::filesystem;

namespace {

struct FileCloser {
    void operator()(zip_file_t* f) const {
        if (f)
            zip_fclose(f);
    }
};

std::string ZipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

} // namespace

ZipReader::ZipReader(Key, zip* archive, std::shared_ptr<Bytes> memory, std::string label)
    : archive_(archive), memory_(std::move(memory)), label_(std::move(label)) {}

ZipReader::~ZipReader() {
    if (archive_)
        zip_discard(archive_);
}

std::unique_ptr<ZipReader> ZipReader::Open(const Path& path) {
    int code = 0;
    zip* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        log::error("io: cannot open the archive " + path.string() + ": " + ZipErrorText(code));
        return nullptr;
    }
    auto reader = std::make_unique<ZipReader>(Key{}, archive, nullptr, path.string());
    if (!reader->LoadEntries())
        return nullptr;
    return reader;
}

std::unique_ptr<ZipReader> ZipReader::OpenBytes(Bytes bytes) {
    auto memory = std::make_shared<Bytes>(std::move(bytes));
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(memory->data(), memory->size(), 0, &error);
    zip* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    if (!archive) {
        log::error(std::string("io: cannot open the archive in memory: ") + zip_error_strerror(&error));
        if (source)
            zip_source_free(source);
        zip_error_fini(&error);
        return nullptr;
    }
    zip_error_fini(&error);
    auto reader = std::make_unique<ZipReader>(Key{}, archive, memory, "(memory)");
    if (!reader->LoadEntries())
        return nullptr;
    return reader;
}

bool ZipReader::LoadEntries() {
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(archive_, static_cast<zip_uint64_t>(i), 0, &st) != 0) {
            log::error("io: cannot read entry " + std::to_string(i) + " of " + label_);
            return false;
        }
        ZipEntry e;
        e.name = st.name ? st.name : "";
        e.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
        e.compressedSize = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
        e.isDirectory = e.name.empty() || e.name.back() == '/' || e.name.back() == '\\';
        entries_.push_back(std::move(e));
    }
    return true;
}

std::optional<std::size_t> ZipReader::Find(const std::string& name) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name)
            return i;
    return std::nullopt;
}

bool ZipReader::ReadChunks(std::size_t index, std::size_t blockSize, std::uint64_t maxBytes,
                           const std::function<bool(const std::uint8_t*, std::size_t)>& sink) const {
    if (index >= entries_.size() || blockSize == 0)
        return false;
    const std::string& name = entries_[index].name;
    if (entries_[index].size > maxBytes) {
        log::error("io: entry " + name + " of " + label_ + " is larger than the limit");
        return false;
    }
    std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive_, index, 0));
    if (!file) {
        log::error("io: cannot open entry " + name + " of " + label_ + ": " + zip_strerror(archive_));
        return false;
    }
    std::vector<std::uint8_t> block(blockSize);
    std::uint64_t total = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(file.get(), block.data(), block.size());
        if (n < 0) {
            log::error("io: cannot read entry " + name + " of " + label_ + ": " +
                       zip_file_strerror(file.get()));
            return false;
        }
        if (n == 0)
            return true;
        total += static_cast<std::uint64_t>(n);
        if (total > maxBytes) {
            log::error("io: entry " + name + " of " + label_ + " is larger than the limit");
            return false;
        }
        if (!sink(block.data(), static_cast<std::size_t>(n)))
            return false;
    }
}

std::optional<Bytes> ZipReader::Read(std::size_t index, std::uint64_t maxBytes) const {
    Bytes out;
    const bool ok = ReadChunks(index, 64 * 1024, maxBytes, [&out](const std::uint8_t* p, std::size_t n) {
        out.insert(out.end(), p, p + n);
        return true;
    });
    if (!ok)
        return std::nullopt;
    return out;
}

ZipWriter::ZipWriter(Key, zip* archive, std::string label) : archive_(archive), label_(std::move(label)) {}

ZipWriter::~ZipWriter() {
    if (archive_)
        Close();
}

std::unique_ptr<ZipWriter> ZipWriter::Create(const Path& path) {
    int code = 0;
    zip* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        log::error("io: cannot create the archive " + path.string() + ": " + ZipErrorText(code));
        return nullptr;
    }
    return std::make_unique<ZipWriter>(Key{}, archive, path.string());
}

bool ZipWriter::AddFile(const std::string& name, Bytes data, bool compress) {
    if (!archive_)
        return false;
    buffers_.push_back(std::make_unique<Bytes>(std::move(data)));
    const Bytes& buffer = *buffers_.back();
    zip_source_t* source = zip_source_buffer(archive_, buffer.data(), buffer.size(), 0);
    if (!source)
        return false;
    const zip_int64_t index =
        zip_file_add(archive_, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        log::error("io: cannot add " + name + " to " + label_ + ": " + zip_strerror(archive_));
        return false;
    }
    zip_set_file_compression(archive_, static_cast<zip_uint64_t>(index),
                             compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    return true;
}

bool ZipWriter::AddDirectory(const std::string& name) {
    if (!archive_ || zip_dir_add(archive_, name.c_str(), ZIP_FL_ENC_UTF_8) < 0) {
        if (archive_)
            log::error("io: cannot add the folder " + name + " to " + label_);
        return false;
    }
    return true;
}

bool ZipWriter::Close() {
    if (!archive_)
        return false;
    const bool ok = zip_close(archive_) == 0;
    if (!ok) {
        log::error("io: cannot write the archive " + label_ + ": " + zip_strerror(archive_));
        zip_discard(archive_);
    }
    archive_ = nullptr;
    buffers_.clear();
    return ok;
}

namespace {

// Writes the entry to out, a path whose folders were resolved already. The
// file is opened without following a symlink and must be a regular file (a
// FIFO would block, a device would take the bytes).
bool ExtractEntry(const ZipReader& reader, std::size_t index, const Path& out,
                  const ZipExtractOptions& options) {
    if (out.has_parent_path() && !CreateDirectories(out.parent_path()))
        return false;
    const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        log::error("io: cannot create " + out.string() + ": " + std::strerror(errno));
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::ftruncate(fd, 0) != 0) {
        log::error("io: " + out.string() + " is not a regular file; not written");
        ::close(fd);
        return false;
    }
    const bool ok = reader.ReadChunks(index, options.blockSize, options.maxEntryBytes,
                                      [fd](const std::uint8_t* p, std::size_t n) {
                                          while (n > 0) {
                                              const ssize_t w = ::write(fd, p, n);
                                              if (w < 0 && errno == EINTR)
                                                  continue;
                                              if (w <= 0)
                                                  return false;
                                              p += w;
                                              n -= static_cast<std::size_t>(w);
                                          }
                                          return true;
                                      });
    const bool closed = ::close(fd) == 0;
    if (!ok || !closed) {
        log::error("io: cannot write " + out.string());
        return false;
    }
    return true;
}

// Where an entry joined below root really lands, or why it may not: the
// folders that exist on its way are resolved (symlinks followed) and must stay
// inside realRoot; an existing target must be a regular file, not a symlink.
std::optional<Path> RealTarget(const Path& realRoot, const Path& joined, const ZipExtractOptions& options,
                               std::string& why) {
    std::error_code ec;
    const auto status = fs::symlink_status(joined, ec);
    if (!ec && fs::exists(status) && !fs::is_regular_file(status)) {
        why = "its target exists and is not a regular file";
        return std::nullopt;
    }
    const Path real = fs::weakly_canonical(joined, ec);
    if (ec) {
        why = "its target cannot be resolved: " + ec.message();
        return std::nullopt;
    }
    const Path relative = real.lexically_relative(realRoot);
    if (relative.empty() || *relative.begin() == ".." || relative == ".") {
        why = "a symlinked folder on its way leads outside " + realRoot.string();
        return std::nullopt;
    }
    if (options.protect && options.protect(relative)) {
        why = "it would replace " + relative.string() + ", which the folder keeps";
        return std::nullopt;
    }
    return real;
}

} // namespace

std::optional<bool> ExtractZip(const Path& archive, const Path& target, const ZipExtractOptions& options) {
    auto reader = ZipReader::Open(archive);
    if (!reader)
        return std::nullopt;
    std::error_code ec;
    if (!CreateDirectories(target))
        return false;
    const Path realRoot = fs::canonical(target, ec);
    if (ec) {
        log::error("io: cannot resolve " + target.string() + ": " + ec.message());
        return false;
    }
    bool all = true;
    const auto& entries = reader->Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].isDirectory)
            continue;
        const std::string name = options.rename ? options.rename(entries[i].name) : entries[i].name;
        if (name.empty())
            continue;
        auto out = SafeJoin(target, name);
        if (!out) {
            log::error("io: entry \"" + entries[i].name + "\" of " + archive.string() +
                       " would land outside " + target.string() + "; skipped");
            all = false;
            continue;
        }
        std::string why;
        const auto real = RealTarget(realRoot, *out, options, why);
        if (!real) {
            log::error("io: entry \"" + entries[i].name + "\" of " + archive.string() + " refused: " + why);
            all = false;
            continue;
        }
        if (!ExtractEntry(*reader, i, *real, options))
            all = false;
    }
    return all;
}

} // namespace engine::io
