/*
 * Keeps one bundle object per archive file, found by a normalised path, and shares ownership of it
 * until it is closed. A direct open does all its work in one call, while an open request spreads
 * reading and unpacking over two steps. Both end in adopt(), which reads the index, builds the
 * library, registers the scenes and only then records the bundle. Requests and bundles point back
 * to the registry; its destructor cuts the link for bundles, but a pending open request needs the
 * registry to be alive.
 */
#include "engine/assets/AssetBundles.h"

#include "engine/assets/ResourcePath.h"
#include "engine/assets/SceneAsset.h"
#include "engine/base/Log.h"
#include "engine/io/Zip.h"
#include "engine/scene/World.h"

namespace engine {

// ---- the open request ----

BundleOpenRequest::BundleOpenRequest(AssetBundles& owner, io::Path file)
    : StagedRequest(owner.world()), owner_(&owner), file_(std::move(file)) {}

void BundleOpenRequest::step() {
    // Checked on each step, because the same file may have been opened by another call since the
    // last one.
    if (auto open = owner_->find(file_)) {
        bundle_ = std::move(open);
        return finish();
    }
    // The first step only reads the bytes and stops at half progress; the next one parses them. A
    // missing or unreadable file finishes with no bundle.
    if (!read_) {
        read_ = true;
        if (!io::FileExists(file_)) {
            log::error("assets: no bundle file " + file_.string());
            return finish();
        }
        bytes_ = io::ReadAllBytes(file_);
        if (!bytes_)
            return finish();
        return setProgress(0.5f);
    }
    auto zip = io::ZipReader::OpenBytes(std::move(*bytes_));
    bytes_.reset();
    if (zip)
        bundle_ = owner_->adopt(file_, std::move(zip));
    finish();
}

// ---- the registry ----

AssetBundles::AssetBundles(World& world, const AssetKinds& kinds, AssetLibrary* fallback,
                           io::Path persistentRoot)
    : world_(&world), kinds_(&kinds), fallback_(fallback), persistentRoot_(std::move(persistentRoot)) {}

AssetBundles::~AssetBundles() {
    // Uses detach() instead of close(), which would call forget() and erase from open_ during this
    // loop. Bundles still held elsewhere live on, closed.
    for (auto& [key, bundle] : open_)
        bundle->detach();
}

std::optional<io::Path> AssetBundles::pathFor(std::string_view name) const {
    if (!resourcepath::isSafe(name)) {
        log::error("assets: refused the bundle name \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    // Joining an absolute path would discard persistentRoot_, so the name is checked first. The
    // extension is appended as text, so a dot in the name, as in "v1.2", survives.
    return persistentRoot_ / (std::string(name) + std::string(extension));
}

// Makes "packs/./a.ab" and "packs/x/../a.ab" the same key. The clean-up works on the text alone,
// so a symbolic link and its target get different keys. If no absolute path can be made, the given
// one is used.
std::string AssetBundles::keyOf(const io::Path& file) {
    std::error_code ec;
    io::Path p = std::filesystem::absolute(file, ec);
    return (ec ? file : p).lexically_normal().string();
}

std::shared_ptr<AssetBundle> AssetBundles::find(const io::Path& file) const {
    const auto it = open_.find(keyOf(file));
    return it == open_.end() ? nullptr : it->second;
}

std::shared_ptr<AssetBundle> AssetBundles::open(const io::Path& file) {
    if (auto b = find(file))
        return b;
    if (!io::FileExists(file)) {
        log::error("assets: no bundle file " + file.string());
        return nullptr;
    }
    auto zip = io::ZipReader::Open(file);
    return zip ? adopt(file, std::move(zip)) : nullptr;
}

std::shared_ptr<BundleOpenRequest> AssetBundles::openAsync(const io::Path& file) {
    auto request = std::make_shared<BundleOpenRequest>(*this, file);
    world_->track(request);
    return request;
}

std::shared_ptr<AssetBundle> AssetBundles::adopt(const io::Path& file, std::unique_ptr<io::ZipReader> zip) {
    // Two asynchronous opens of one file: the one finishing second takes the first one's bundle.
    if (auto b = find(file))
        return b;
    const std::string label = file.string();
    auto contents = std::make_shared<AssetBundle::Contents>();
    contents->source = std::make_shared<ZipSource>(std::move(zip), label);
    // A bad index returns before anything is registered, so neither scenes nor an entry in open_
    // are left behind.
    auto index = BundleIndex::read(*contents->source, *kinds_, label);
    if (!index)
        return nullptr;
    contents->index = std::move(*index);
    contents->library = std::make_unique<AssetLibrary>(contents->source, *kinds_, *world_, fallback_);
    registerScenes(contents, label);
    const std::string key = keyOf(file);
    auto bundle = std::make_shared<AssetBundle>(*this, key, file, contents);
    open_[key] = bundle;
    return bundle;
}

// Each scene loads by its name from the bundle's archive, also after the bundle closed.
void AssetBundles::registerScenes(const std::shared_ptr<AssetBundle::Contents>& contents,
                                  const std::string& label) {
    // The builder holds its own share of contents, which keeps the archive and library alive after
    // close(). It captures copies because path ends with the loop. A file "levels/forest" with its
    // extension is registered as "forest" but loaded as "levels/forest", and only when the scene
    // is built.
    for (const std::string& path : contents->index.scenes) {
        const std::string resource(resourcepath::withoutExtension(path));
        world_->scenes().add(std::string(resourcepath::stem(path)), [contents, resource,
                                                                     label](Scene& scene) {
            auto asset =
                std::dynamic_pointer_cast<SceneAsset>(contents->library->load(resource, typeid(SceneAsset)));
            if (asset)
                asset->build(scene);
            else
                log::error("assets: " + label + ": the scene \"" + resource + "\" could not be built");
        });
    }
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundles::openBundles() const {
    std::vector<std::shared_ptr<AssetBundle>> out;
    for (const auto& [key, b] : open_)
        out.push_back(b);
    return out;
}

void AssetBundles::closeAll() {
    // Works on a copy, since each close() erases its entry from open_ and would break a loop over
    // the map itself.
    auto bundles = openBundles();
    for (auto& b : bundles)
        b->close();
}

void AssetBundles::forget(const std::string& key, const AssetBundle* bundle) {
    const auto it = open_.find(key);
    // Erases the entry only if it holds this very bundle; a missing key is ignored.
    if (it != open_.end() && it->second.get() == bundle)
        open_.erase(it);
}

} // namespace engine
