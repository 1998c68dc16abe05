/*
 * Loads what the content rules look at into one Content object: the config tables, an index of the
 * staged resources and the asset names of each bundle. load fills these in that order, reports
 * what it cannot read and carries on, so one broken file does not hide the others. The lookups
 * then answer from the index in memory; only json goes back to disk, when a file is first asked
 * for, and keeps the result.
 */
#include "tools/contentcheck/Content.h"

#include <unistd.h>

#include <system_error>

#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetSource.h"
#include "engine/assets/BundleIndex.h"
#include "engine/device/Paths.h"
#include "engine/io/Files.h"
#include "engine/io/Zip.h"

namespace tools::contentcheck {

namespace fs = std::filesystem;

namespace {

// Reads one table through its game reader; a missing or unreadable file is reported.
void read(Tarvo::Data::ConfigBase& table, Report& report) {
    // Two failures are told apart: an exception means the table could not be read, a plain false
    // is reported as missing.
    bool ok = false;
    try {
        ok = table.loadFromConfig();
    } catch (const std::exception& e) {
        report.error(Report::in(table.configFileName()), std::string("cannot be read: ") + e.what());
        return;
    }
    if (!ok)
        report.error(Report::in(table.configFileName()), "missing");
}

std::string generic(const fs::path& p) {
    return p.generic_string();
}

} // namespace

std::unique_ptr<Content> Content::load(const fs::path& streaming, const fs::path& resources,
                                       const fs::path& bundles, Report& report) {
    auto c = std::make_unique<Content>();
    // The tables are read as the game reads them: from the streaming folder,
    // with an empty persistent folder in front of it.
    std::error_code ec;
    // The process id keeps two checks running at once from sharing, and deleting, the same folder.
    const fs::path persistent = fs::temp_directory_path() / ("contentcheck-" + std::to_string(::getpid()));
    fs::create_directories(persistent, ec);
    engine::device::Paths::Configure(persistent, streaming);
    Tables& t = c->tables;
    // A table added to Tables has to be listed here too, or it stays empty and the rules have no
    // rows of it to check.
    for (Tarvo::Data::ConfigBase* table : std::initializer_list<Tarvo::Data::ConfigBase*>{
             &t.challenge, &t.field, &t.shape, &t.roundFactor, &t.targetGroup, &t.target, &t.score, &t.effect,
             &t.sound, &t.bow, &t.arrow, &t.crosshair, &t.itemEffect, &t.aimParam})
        read(*table, report);
    const fs::path textDir = streaming / Tarvo::Data::ConfigBase::kConfigFolder / "text";
    for (const auto& entry : fs::directory_iterator(textDir, ec)) {
        const std::string name = entry.path().filename().string();
        // "text_English.cfg" passes; a subfolder or "text_English.cfg.bak" does not.
        if (!entry.is_regular_file() || !name.starts_with("text_") || !name.ends_with(".cfg"))
            continue;
        auto proxy = std::make_unique<Tarvo::Data::StringProxy>();
        if (!proxy->readFromLocalFile(std::string(Tarvo::Data::ConfigBase::kConfigFolder) + "text/" + name,
                                      proxy->instance))
            report.error(Report::in("text/" + name), "cannot be read");
        // The table is kept even after a failed read, so the language still has an entry in texts.
        t.texts[name] = std::move(proxy);
    }
    // Has to wait until the last table and text has been read, since the lookup was set up with
    // this folder.
    fs::remove_all(persistent, ec);

    c->resources_ = resources;
    for (auto it = fs::recursive_directory_iterator(resources, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file())
            continue;
        const fs::path rel = fs::relative(it->path(), resources);
        // "Sound/Hit.wav" is filed as "Sound/Hit" with the extension ".wav". Files that differ
        // only in extension share one entry, and only the last extension is cut, so "a.b.wav"
        // becomes "a.b".
        fs::path stem = rel;
        stem.replace_extension();
        c->files_[generic(stem)].insert(rel.extension().string());
        c->folders_.insert(generic(*rel.begin()));
    }

    const engine::AssetKinds kinds = engine::AssetKinds::standard();
    for (const auto& entry : fs::directory_iterator(bundles, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".ab")
            continue;
        const std::string name = entry.path().stem().string();
        auto zip = engine::io::ZipReader::Open(entry.path());
        if (!zip) {
            report.error(Report::in("BG/" + name + ".ab"), "cannot be opened");
            continue;
        }
        engine::ZipSource source(std::move(zip), "BG/" + name + ".ab");
        const auto index = engine::BundleIndex::read(source, kinds, "BG/" + name + ".ab");
        if (!index) {
            report.error(Report::in("BG/" + name + ".ab"), "no readable index.json");
            continue;
        }
        // The entry is made only once the index has been read, so a field shape that names a
        // broken bundle is also told that there is no such bundle.
        Bundle& b = c->bundles_[name];
        for (const auto& a : index->assets)
            b.assets.insert(a.name);
    }
    return c;
}

// The extension includes its dot; an empty one accepts a file of any type under that path.
bool Content::hasResource(const std::string& path, const std::string& extension) const {
    const auto it = files_.find(path);
    return it != files_.end() && (extension.empty() || it->second.contains(extension));
}

std::optional<std::string> Content::fileOf(const std::string& path, const std::string& extension) const {
    if (!hasResource(path, extension))
        return std::nullopt;
    return path + extension;
}

// The result is sorted by resource path, because files_ is an ordered map.
std::vector<std::string> Content::filesWith(const std::string& extension) const {
    std::vector<std::string> out;
    for (const auto& [path, extensions] : files_)
        if (extensions.contains(extension))
            out.push_back(path + extension);
    return out;
}

// A file that is missing or no JSON is remembered as an empty value, so it is not read again.
// Returned pointers stay good as long as the Content lives: map entries do not move and none are
// erased. Because this const method fills the cache, calls must not overlap between threads.
const Json* Content::json(const std::string& file) const {
    auto it = parsed_.find(file);
    if (it == parsed_.end()) {
        std::optional<Json> value;
        if (const auto text = engine::io::ReadAllText(resources_ / file)) {
            // With exceptions turned off, bad text comes back as a discarded value, tested below.
            Json j = Json::parse(*text, nullptr, false);
            if (!j.is_discarded())
                value = std::move(j);
        }
        it = parsed_.emplace(file, std::move(value)).first;
    }
    return it->second ? &*it->second : nullptr;
}

} // namespace tools::contentcheck
