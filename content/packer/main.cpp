// Packs a content folder into a zip archive whose entries lie under the
// folder's own name: `contentpack <archive> <working-dir> <folder>` stores
// <working-dir>/<folder>/a/b as "<folder>/a/b". Entries are sorted, so the
// same sources give the same archive.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Zip.h"

namespace fs = std::filesystem;

// Lists the whole folder first and only then creates the archive, so a folder that can't be read
// leaves no archive behind. Returns 2 for wrong arguments, 1 for a failure and 0 for success.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: contentpack <archive> <working-dir> <folder>\n");
        return 2;
    }
    const fs::path archive = argv[1];
    const fs::path base = argv[2];
    const fs::path root = base / argv[3];
    std::vector<fs::path> files;
    std::vector<fs::path> dirs;
    std::error_code ec;
    // With an error code, a missing folder or a failed step ends the loop instead of throwing; the
    // check after the loop tells that apart from a normal end.
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_directory())
            dirs.push_back(it->path());
        else if (it->is_regular_file())
            files.push_back(it->path());
    }
    if (ec) {
        std::fprintf(stderr, "contentpack: cannot list %s: %s\n", root.c_str(), ec.message().c_str());
        return 1;
    }
    // The file system lists entries in no fixed order. Sorting also puts a parent before its
    // children, as "a" comes before "a/b".
    std::sort(dirs.begin(), dirs.end());
    std::sort(files.begin(), files.end());
    auto zip = engine::io::ZipWriter::Create(archive);
    if (!zip)
        return 1;
    // Paths are taken relative to the working directory, so the folder's name stays in front:
    // folder "res" gives the entry "res/". The closing slash marks a directory.
    bool ok = zip->AddDirectory(fs::relative(root, base).generic_string() + "/");
    for (const auto& d : dirs)
        ok = ok && zip->AddDirectory(fs::relative(d, base).generic_string() + "/");
    for (const auto& f : files) {
        auto bytes = engine::io::ReadAllBytes(f);
        if (!bytes) {
            std::fprintf(stderr, "contentpack: cannot read %s\n", f.c_str());
            return 1;
        }
        ok = ok && zip->AddFile(fs::relative(f, base).generic_string(), std::move(*bytes));
    }
    // After one failed entry no more are added and the archive is not closed here. Closing can
    // fail too, so success is reported only after it.
    if (!ok || !zip->Close()) {
        std::fprintf(stderr, "contentpack: cannot write %s\n", archive.c_str());
        return 1;
    }
    return 0;
}
