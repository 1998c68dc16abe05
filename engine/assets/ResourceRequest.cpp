#include "engine/assets/ResourceRequest.h"

#include "engine/assets/ResourcePath.h"
#include "engine/base/Log.h"

namespace engine {

ResourceRequest::ResourceRequest(AssetLibrary& library, std::string path, const std::type_info& type)
    : StagedRequest(library.world()), library_(&library), path_(std::move(path)), type_(&type) {}

void ResourceRequest::step() {
    if (stage_ == 0)
        readStage();
    else
        buildStage();
}

// First frame: find the file and read it (nothing to read when the asset is alive already).
void ResourceRequest::readStage() {
    stage_ = 1;
    if (!resourcepath::isSafe(path_)) {
        log::error("assets: refused the resource path \"" + path_ + "\"");
        return finish();
    }
    where_ = library_->locate(path_, *type_);
    if (!where_)
        return finish();
    if (!where_->file.empty() && !library_->alive(*where_)) {
        bytes_ = library_->source().read(where_->file);
        if (!bytes_) {
            log::error("assets: cannot read " + library_->source().describe(where_->file));
            return finish();
        }
    }
    setProgress(0.5f);
}

// Second frame: build the asset from the bytes.
void ResourceRequest::buildStage() {
    asset_ = library_->load(*where_, path_, bytes_ ? &*bytes_ : nullptr);
    bytes_.reset();
    finish();
}

} // namespace engine
