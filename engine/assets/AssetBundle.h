#pragma once
// An open asset bundle: a zip archive with an index (BundleIndex.h) whose
// assets load by name, synchronously or through requests that run one after
// the other in the order they were made. References inside a bundle's
// templates resolve in the bundle first, then in the built-in resources.
// Opening a bundle registers its scenes with the world's scene manager under
// their names. Closing it keeps every object already taken from it alive
// (and its scenes loadable); further loads give nothing.
//
// Bundles are opened through AssetBundles (AssetBundles.h).

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/BundleIndex.h"
#include "engine/assets/StagedRequest.h"

namespace engine {

class AssetBundle;
class AssetBundles;
class World;

// Loads one named asset, or every asset of a bundle, one per frame.
class BundleLoadRequest : public StagedRequest {
public:
    // `all`: a load of every asset, whose answer leaves out the ones that gave nothing.
    BundleLoadRequest(std::shared_ptr<AssetBundle> bundle, std::vector<std::string> names,
                      const std::type_info& type, bool all);

    // The first asset (the one asked for), nullptr when missing or not done.
    std::shared_ptr<Asset> asset() const { return assets_.empty() ? nullptr : assets_.front(); }
    template <typename T> std::shared_ptr<T> assetAs() const { return std::dynamic_pointer_cast<T>(asset()); }
    // One slot per name, in order (nullptr for one that failed).
    const std::vector<std::shared_ptr<Asset>>& assets() const { return assets_; }

private:
    void step() override;

    std::shared_ptr<AssetBundle> bundle_;
    std::vector<std::string> names_;
    const std::type_info* type_;
    bool all_;
    std::size_t next_ = 0;
    std::vector<std::shared_ptr<Asset>> assets_;
};

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    // What stays behind a bundle: the archive and the library reading it.
    struct Contents {
        std::shared_ptr<ZipSource> source;
        std::unique_ptr<AssetLibrary> library;
        BundleIndex index;
    };

    AssetBundle(AssetBundles& owner, std::string key, io::Path file, std::shared_ptr<Contents> contents);
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    const io::Path& file() const { return file_; }
    // The file name without folders and ".ab".
    std::string name() const;
    bool isOpen() const { return contents_ != nullptr; }

    std::vector<std::string> assetNames() const;
    const std::vector<std::string>& scenePaths() const { return scenePaths_; }
    bool contains(std::string_view name) const;

    // The asset of that index name (or archive path without extension);
    // nullptr when missing, of another type, bad, or the bundle is closed.
    std::shared_ptr<Asset> load(std::string_view name, const std::type_info& type);
    template <typename T> std::shared_ptr<T> load(std::string_view name) {
        return std::dynamic_pointer_cast<T>(load(name, typeid(T)));
    }
    // Every asset of the index (of the wanted type), in index order.
    std::vector<std::shared_ptr<Asset>> loadAll(const std::type_info& type = typeid(Asset));

    // Tracked by the world; they run in the order they were made.
    std::shared_ptr<BundleLoadRequest> loadAsync(std::string_view name,
                                                 const std::type_info& type = typeid(Asset));
    std::shared_ptr<BundleLoadRequest> loadAllAsync(const std::type_info& type = typeid(Asset));

    // Closes the bundle; objects already taken stay alive. Pending requests
    // finish with nothing. Closing twice does nothing.
    void close();

private:
    friend class AssetBundles;
    // The registry goes away first: the bundle closes and forgets it.
    void detach();
    friend class BundleLoadRequest;
    const BundleIndex::Entry* entry(std::string_view name) const;
    std::shared_ptr<BundleLoadRequest> enqueue(std::vector<std::string> names, const std::type_info& type,
                                               bool all);
    bool isFront(const BundleLoadRequest* r) const { return !queue_.empty() && queue_.front() == r; }
    void popFront() { queue_.pop_front(); }

    AssetBundles* owner_;
    World* world_;
    std::string key_;
    io::Path file_;
    std::shared_ptr<Contents> contents_;
    std::vector<std::string> scenePaths_;
    std::deque<const BundleLoadRequest*> queue_;
};

} // namespace engine
