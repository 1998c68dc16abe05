/*
 * Turns a resource path and a wanted type into a loaded asset. locate() or locateFile() picks the
 * kind and file, then load() returns the living object under that key or runs the kind's loader or
 * generator and records the result. The table holds weak pointers, so it never keeps an asset
 * alive by itself. References inside an asset come back through resolver_ to resolve(), which
 * tries this library before the fallback.
 */
#include "engine/assets/AssetLibrary.h"

#include "engine/assets/ResourcePath.h"
#include "engine/base/Log.h"

namespace engine {

AssetLibrary::AssetLibrary(std::shared_ptr<const AssetSource> source, const AssetKinds& kinds, World& world,
                           AssetLibrary* fallback)
    : source_(std::move(source)), kinds_(&kinds), world_(&world), fallback_(fallback) {
    // The resolver captures this, so whoever copies it must drop it before the library is
    // destroyed.
    resolver_ = [this](std::string_view path, const std::type_info& type) { return resolve(path, type); };
}

std::optional<AssetLibrary::Located> AssetLibrary::locate(std::string_view path,
                                                          const std::type_info& type) const {
    if (!resourcepath::isSafe(path))
        return std::nullopt;
    const std::vector<const AssetKind*> kinds = kinds_->forType(type);
    // The first file found wins, by kind and then by the order of the kind's extensions. With
    // ".wav" listed before ".ogg", the path "Sfx/hit" gives "Sfx/hit.wav" even when both files
    // exist.
    for (const AssetKind* k : kinds) {
        for (const std::string& ext : k->extensions) {
            std::string file = std::string(path) + ext;
            if (source_->contains(file))
                return Located{k, std::move(file)};
        }
    }
    // Generators come after every file has been tried, so a real file takes precedence over a
    // generated asset of the same path.
    for (const AssetKind* k : kinds)
        if (k->generate)
            return Located{k, {}};
    return std::nullopt;
}

std::optional<AssetLibrary::Located> AssetLibrary::locateFile(const std::string& file,
                                                              const std::type_info& type) const {
    if (!resourcepath::isSafe(file) || !source_->contains(file))
        return std::nullopt;
    const AssetKind* k = kinds_->forExtension(resourcepath::extension(file), type);
    if (!k)
        return std::nullopt;
    return Located{k, file};
}

std::string AssetLibrary::key(const Located& where, std::string_view path) {
    // The kind's name is part of the key because one picture can be loaded both as a texture and
    // as a sprite, which are separate objects. Generated assets have no file, so the path tells
    // them apart.
    return where.kind->name + "|" + (where.file.empty() ? std::string(path) : where.file);
}

std::shared_ptr<Asset> AssetLibrary::alive(const Located& where) const {
    const auto it = alive_.find(key(where, {}));
    return it == alive_.end() ? nullptr : it->second.lock();
}

std::shared_ptr<Asset> AssetLibrary::load(std::string_view path, const std::type_info& type) {
    if (!resourcepath::isSafe(path)) {
        log::error("assets: refused the resource path \"" + std::string(path) + "\"");
        return nullptr;
    }
    const auto where = locate(path, type);
    return where ? load(*where, path) : nullptr;
}

std::shared_ptr<Asset> AssetLibrary::load(const Located& where, std::string_view path,
                                          const io::Bytes* bytes) {
    const std::string k = key(where, path);
    // An expired entry falls through to a fresh load, which overwrites it below.
    if (auto it = alive_.find(k); it != alive_.end())
        if (auto a = it->second.lock())
            return a;

    std::shared_ptr<Asset> asset;
    if (where.file.empty()) {
        asset = where.kind->generate(path);
    } else {
        // Declared outside the inner block because bytes points into it until the loader has run.
        std::optional<io::Bytes> read;
        if (!bytes) {
            read = source_->read(where.file);
            if (!read) {
                log::error("assets: cannot read " + source_->describe(where.file));
                return nullptr;
            }
            bytes = &*read;
        }
        LoadContext context{
            std::string(path), source_->describe(where.file), world_, &resolver_, source_.get(), where.file};
        asset = where.kind->load(*bytes, context);
    }
    // A failure is not recorded, so the next request tries the file again.
    if (!asset)
        return nullptr;
    asset->resourcePath(std::string(path));
    alive_[k] = asset;
    return asset;
}

std::shared_ptr<Asset> AssetLibrary::resolve(std::string_view path, const std::type_info& type) {
    // The fallback is asked after any failure here, including a file that exists but could not be
    // loaded.
    if (auto a = load(path, type))
        return a;
    return fallback_ ? fallback_->resolve(path, type) : nullptr;
}

std::size_t AssetLibrary::aliveCount() const {
    std::size_t n = 0;
    for (const auto& [k, w] : alive_)
        if (!w.expired())
            ++n;
    return n;
}

void AssetLibrary::prune() {
    std::erase_if(alive_, [](const auto& e) { return e.second.expired(); });
}

} // namespace engine
