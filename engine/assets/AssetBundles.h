#pragma once
// The open asset bundles. A bundle is the file "<persistent root>/<name>.ab"
// (the name may hold folders: "BG/Field01"). Opening a file that is already
// open gives the bundle already open under that file. Scenes listed by a
// bundle are registered with the world's scene manager when it opens.
//
//   auto b = bundles.open(*bundles.pathFor("BG/Field01"));   // or nullptr (logged)
//   auto t = b->load<engine::Template>("Field01");
//   b->close();                                              // t stays alive

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/StagedRequest.h"

namespace engine {

class AssetBundles;

// Opens a bundle over two frames (read, then open); bundle() is nullptr when
// the file was missing or not a bundle.
class BundleOpenRequest : public StagedRequest {
public:
    BundleOpenRequest(AssetBundles& owner, io::Path file);
    const std::shared_ptr<AssetBundle>& bundle() const { return bundle_; }

private:
    void step() override;

    AssetBundles* owner_;
    io::Path file_;
    std::optional<io::Bytes> bytes_;
    std::shared_ptr<AssetBundle> bundle_;
    bool read_ = false;
};

class AssetBundles {
public:
    // `fallback`: where references that a bundle lacks resolve (the built-in resources).
    AssetBundles(World& world, const AssetKinds& kinds, AssetLibrary* fallback, io::Path persistentRoot);
    ~AssetBundles();
    AssetBundles(const AssetBundles&) = delete;
    AssetBundles& operator=(const AssetBundles&) = delete;

    static constexpr std::string_view extension = ".ab";

    // "<persistent root>/<name>.ab"; nullopt (logged) for a name that is
    // empty, absolute or climbs out with "..".
    std::optional<io::Path> pathFor(std::string_view name) const;

    // The bundle, or nullptr (logged) when the file is missing or not a bundle.
    std::shared_ptr<AssetBundle> open(const io::Path& file);
    // Tracked by the world.
    std::shared_ptr<BundleOpenRequest> openAsync(const io::Path& file);

    // The open bundle of that file, or nullptr.
    std::shared_ptr<AssetBundle> find(const io::Path& file) const;
    std::vector<std::shared_ptr<AssetBundle>> openBundles() const;
    // Closes every open bundle (objects taken stay alive).
    void closeAll();

    World& world() const { return *world_; }

private:
    friend class AssetBundle;
    friend class BundleOpenRequest;
    static std::string keyOf(const io::Path& file);
    // Builds the bundle from an opened archive (and registers it and its scenes).
    std::shared_ptr<AssetBundle> adopt(const io::Path& file, std::unique_ptr<io::ZipReader> zip);
    void registerScenes(const std::shared_ptr<AssetBundle::Contents>& contents, const std::string& label);
    void forget(const std::string& key, const AssetBundle* bundle);

    World* world_;
    const AssetKinds* kinds_;
    AssetLibrary* fallback_;
    io::Path persistentRoot_;
    std::map<std::string, std::shared_ptr<AssetBundle>> open_;
};

} // namespace engine
