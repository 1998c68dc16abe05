/*
 * Loads assets out of an opened archive, either directly or through queued requests that each call
 * the same load(). A name is matched to an index entry, the library locates the file for the
 * wanted type, and the library then loads it. The open state is simply whether contents_ is set,
 * so closing drops that share and pending requests run out without loading more.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/assets/AssetBundles.h"
#include "engine/assets/ResourcePath.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine {

// ---- requests ----

BundleLoadRequest::BundleLoadRequest(std::shared_ptr<AssetBundle> bundle, std::vector<std::string> names,
                                     const std::type_info& type, bool all)
    : StagedRequest(*bundle->world_), bundle_(std::move(bundle)), names_(std::move(names)), type_(&type),
      all_(all) {}

// Loads at most one name per call, and finishes in the same call as the last one: four names give
// progress 0.25, 0.5, 0.75 and 1. An empty name list or a closed bundle skips the loading and
// finishes at once.
void BundleLoadRequest::step() {
    if (!bundle_->isFront(this))
        return; // an earlier request of the bundle is still loading
    if (next_ < names_.size() && bundle_->isOpen()) {
        auto a = bundle_->load(names_[next_++], *type_);
        if (a || !all_)
            assets_.push_back(std::move(a));
        setProgress(float(next_) / float(names_.size()));
        if (next_ < names_.size())
            return;
    }
    // Fills the slots of names that were never tried with nullptr, so assets() still has one slot
    // per name after an early close.
    if (!all_)
        assets_.resize(names_.size());
    bundle_->popFront();
    finish();
}

// ---- the bundle ----

AssetBundle::AssetBundle(AssetBundles& owner, std::string key, io::Path file,
                         std::shared_ptr<Contents> contents)
    : owner_(&owner), world_(&owner.world()), key_(std::move(key)), file_(std::move(file)),
      contents_(std::move(contents)) {
    // Copied, so scenePaths() still answers after contents_ is gone.
    scenePaths_ = contents_->index.scenes;
}

std::string AssetBundle::name() const {
    std::string n = file_.filename().string();
    // A file called just ".ab" keeps its name rather than becoming empty.
    if (n.size() > 3 && n.ends_with(".ab"))
        n.resize(n.size() - 3);
    return n;
}

std::vector<std::string> AssetBundle::assetNames() const {
    std::vector<std::string> out;
    if (contents_)
        for (const auto& e : contents_->index.assets)
            out.push_back(e.name);
    return out;
}

const BundleIndex::Entry* AssetBundle::entry(std::string_view name) const {
    if (!contents_)
        return nullptr;
    // Index names are searched in full before paths, so a name match late in the index wins over
    // an earlier path match. The result points into contents_ and is valid only while the bundle
    // stays open.
    for (const auto& e : contents_->index.assets)
        if (e.name == name)
            return &e;
    for (const auto& e : contents_->index.assets)
        if (resourcepath::withoutExtension(e.file) == name)
            return &e;
    return nullptr;
}

bool AssetBundle::contains(std::string_view name) const {
    return entry(name) != nullptr;
}

std::shared_ptr<Asset> AssetBundle::load(std::string_view name, const std::type_info& type) {
    if (!contents_) {
        log::error("assets: the bundle " + file_.string() + " is closed; cannot load \"" + std::string(name) +
                   "\"");
        return nullptr;
    }
    const BundleIndex::Entry* e = entry(name);
    if (!e)
        return nullptr;
    const auto where = contents_->library->locateFile(e->file, type);
    if (!where)
        return nullptr;
    return contents_->library->load(*where, resourcepath::withoutExtension(e->file));
}

std::vector<std::shared_ptr<Asset>> AssetBundle::loadAll(const std::type_info& type) {
    std::vector<std::shared_ptr<Asset>> out;
    for (const std::string& name : assetNames())
        if (auto a = load(name, type))
            out.push_back(std::move(a));
    return out;
}

std::shared_ptr<BundleLoadRequest> AssetBundle::enqueue(std::vector<std::string> names,
                                                        const std::type_info& type, bool all) {
    auto request = std::make_shared<BundleLoadRequest>(shared_from_this(), std::move(names), type, all);
    // The queue holds plain pointers that are only compared, never followed. The request itself
    // holds the bundle, so a pending load keeps it alive.
    queue_.push_back(request.get());
    world_->track(request);
    return request;
}

std::shared_ptr<BundleLoadRequest> AssetBundle::loadAsync(std::string_view name, const std::type_info& type) {
    return enqueue({std::string(name)}, type, false);
}

std::shared_ptr<BundleLoadRequest> AssetBundle::loadAllAsync(const std::type_info& type) {
    return enqueue(assetNames(), type, true);
}

void AssetBundle::close() {
    if (!contents_)
        return;
    // Reset first, so a second close() returns early. forget() may drop the last reference to this
    // bundle, so nothing may use its members afterwards.
    contents_.reset();
    if (owner_)
        owner_->forget(key_, this);
}

void AssetBundle::detach() {
    contents_.reset();
    owner_ = nullptr;
}

} // namespace engine
