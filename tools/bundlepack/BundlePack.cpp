/*
 * Collects a folder's files, sorts them and hands each to a BundleWriter as a scene, a named asset
 * or a plain file, then writes the bundle in one go at the end. An unreadable file therefore stops
 * the work before the output is touched. run wraps this for the command line and turns the outcome
 * into an exit code.
 */
#include "tools/bundlepack/BundlePack.h"

#include <algorithm>
#include <cstdio>
#include <system_error>
#include <vector>

#include "engine/assets/BundleWriter.h"
#include "engine/io/Files.h"

namespace tools::bundlepack {

namespace fs = std::filesystem;

// Keep `out` outside `folder`: the listing takes in every regular file, so an older bundle lying
// there would be packed into the new one.
bool packFolder(const fs::path& folder, const fs::path& out, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        error = "not a folder: " + folder.string();
        return false;
    }
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file())
            files.push_back(it->path());
    // A listing error also ends the loop above, so only this test tells a broken listing from a
    // finished one.
    if (ec) {
        error = "cannot list " + folder.string() + ": " + ec.message();
        return false;
    }
    std::sort(files.begin(), files.end()); // the same bundle from the same sources
    engine::BundleWriter writer;
    for (const fs::path& file : files) {
        // Forward slashes on each platform, so stored paths and the top-level test below do not
        // depend on the host.
        const std::string rel = file.lexically_relative(folder).generic_string();
        std::optional<engine::io::Bytes> read = engine::io::ReadAllBytes(file);
        if (!read) {
            error = "cannot read " + file.string();
            return false;
        }
        engine::io::Bytes bytes = std::move(*read);
        // "FieldB.template" becomes the asset "FieldB", while "parts/FieldB.template" is stored as
        // a plain file.
        const bool topLevel = rel.find('/') == std::string::npos;
        if (file.extension() == ".scene")
            writer.addScene(rel, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        else if (topLevel && file.extension() == ".template")
            writer.addAsset(file.stem().string(), rel, std::move(bytes));
        else
            writer.addFile(rel, std::move(bytes));
    }
    // The error code is not looked at here; a folder that could not be made shows up as a failed
    // write.
    fs::create_directories(out.parent_path(), ec);
    if (!writer.write(out)) {
        error = "cannot write " + out.string();
        return false;
    }
    return true;
}

int run(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bundlepack <out.ab> <folder>\n");
        return 2;
    }
    std::string error;
    // The command line names the output first, packFolder takes it second.
    if (!packFolder(argv[2], argv[1], error)) {
        std::fprintf(stderr, "bundlepack: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

} // namespace tools::bundlepack
