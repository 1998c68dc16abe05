#pragma once
// An asynchronous asset load: progress each frame, the done flag, then the
// asset (nullptr when there was none). The file is read in one frame and the
// asset built in a later one, always on the main thread; a request never
// completes in the frame that made it.

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/StagedRequest.h"

namespace engine {

class ResourceRequest : public StagedRequest {
public:
    ResourceRequest(AssetLibrary& library, std::string path, const std::type_info& type);

    const std::string& path() const { return path_; }
    // The loaded asset once done (nullptr before, or when there was none).
    const std::shared_ptr<Asset>& asset() const { return asset_; }
    template <typename T> std::shared_ptr<T> assetAs() const { return std::dynamic_pointer_cast<T>(asset_); }

private:
    void step() override;
    void readStage();
    void buildStage();

    AssetLibrary* library_;
    std::string path_;
    const std::type_info* type_;
    std::optional<AssetLibrary::Located> where_;
    std::optional<io::Bytes> bytes_;
    std::shared_ptr<Asset> asset_;
    int stage_ = 0;
};

} // namespace engine
