/*
 * Reads a package file whole in a single step: read() creates the request and gives it to the
 * world, and step() stores either the bytes or an error before finishing.
 */
#include "engine/assets/PackageFiles.h"

#include "engine/scene/World.h"

namespace engine {

PackageReadRequest::PackageReadRequest(World& world, io::Path path)
    : StagedRequest(world), path_(std::move(path)) {}

void PackageReadRequest::step() {
    if (!io::FileExists(path_)) {
        error_ = "no such file in the package: " + path_.string();
    } else if (auto bytes = io::ReadAllBytes(path_)) {
        bytes_ = std::move(*bytes);
    } else {
        error_ = "cannot read " + path_.string();
    }
    finish();
}

void PackageReadRequest::release() {
    bytes_.clear();
    // clear() alone would keep the capacity allocated.
    bytes_.shrink_to_fit();
}

std::shared_ptr<PackageReadRequest> PackageFiles::read(const io::Path& path) {
    auto request = std::make_shared<PackageReadRequest>(*world_, path);
    world_->track(request);
    return request;
}

} // namespace engine
