#pragma once
// Reads of files inside the application package (the streaming-assets
// folder). On the phone such a file can only be read through an asynchronous
// request; on the desktop the request reads the plain file in the frame after
// it was made, so callers wait the same way.
//
//   auto req = package.read(streamingPath + "/ReadWritePath/Config/Engine.cfg");
//   co_yield req;                       // in a routine
//   if (req->error().empty()) use(req->bytes());
//   req->release();

#include <memory>
#include <string>

#include "engine/assets/StagedRequest.h"
#include "engine/io/Bytes.h"
#include "engine/io/Files.h"

namespace engine {

class PackageReadRequest : public StagedRequest {
public:
    PackageReadRequest(World& world, io::Path path);

    const io::Path& path() const { return path_; }
    // Every byte of the file once done (empty on failure).
    const io::Bytes& bytes() const { return bytes_; }
    std::string text() const { return io::ToString(bytes_); }
    // "" on success, else what went wrong.
    const std::string& error() const { return error_; }
    // Drops the bytes; the request stays done.
    void release();

private:
    void step() override;

    io::Path path_;
    io::Bytes bytes_;
    std::string error_;
};

class PackageFiles {
public:
    explicit PackageFiles(World& world) : world_(&world) {}
    // Tracked by the world; completes in the next frame.
    std::shared_ptr<PackageReadRequest> read(const io::Path& path);

private:
    World* world_;
};

} // namespace engine
