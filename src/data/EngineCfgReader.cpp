/*
 * Loads the engine config on a routine: ReadCfg starts ReadAsync on the component, ReadAsync waits
 * for a FileRequest tracked by the current world, and parse turns the fetched bytes into a record.
 * A run that gets past the wait ends either in finished with the record or in fail with a reason.
 */
#include "src/data/EngineCfgReader.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/device/Paths.h"
#include "engine/io/Files.h"
#include "engine/scene/AsyncRequest.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "src/services/DeviceInfo.h"

namespace Tarvo::Data {

namespace {

// The engine's file request by path: the bytes are fetched on the first
// frame after it is tracked.
class FileRequest : public engine::AsyncRequest {
public:
    explicit FileRequest(std::string path) : path_(std::move(path)) {}
    void advance() override {
        // The request finishes even when no bytes came back, so the waiting routine resumes and
        // tells the two cases apart by bytes().
        bytes_ = engine::io::ReadAllBytes(path_);
        finish();
    }
    const std::optional<engine::io::Bytes>& bytes() const { return bytes_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::optional<engine::io::Bytes> bytes_;
};

void fail(const EngineCfgReader::ReadFailed& failed, const std::string& reason) {
    engine::log::error("engine config: " + reason);
    if (failed)
        failed(reason);
}

} // namespace

void EngineCfgReader::ReadCfg(engine::Component* worker, ReadFinished finished, ReadFailed failed) {
    if (!worker)
        return;
    worker->startRoutine(ReadAsync(std::move(finished), std::move(failed)));
}

// The callbacks are taken by value so that they live in the coroutine's frame; references could
// dangle once ReadCfg has returned.
engine::Routine EngineCfgReader::ReadAsync(ReadFinished finished, ReadFailed failed) {
    auto request = std::make_shared<FileRequest>(
        engine::device::Paths::Combine(DeviceInfo::StreamingPath(), kConfigFile));
    // Tracking has to come before the yield, because an untracked request is not advanced and the
    // wait would not end.
    engine::World::current().track(request);
    co_yield request;
    if (!request->bytes()) {
        fail(failed, "cannot read \"" + request->path() + "\"");
        co_return;
    }
    const engine::io::Bytes& bytes = *request->bytes();
    std::string error;
    // The view copies nothing; the bytes belong to the request, which this frame keeps alive
    // during the parse.
    auto cfg = parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
    if (!cfg) {
        fail(failed, "\"" + request->path() + "\" " + error);
        co_return;
    }
    if (finished)
        finished(std::move(cfg));
}

std::shared_ptr<EngineCfg> EngineCfgReader::parse(std::string_view text, std::string& error) {
    // The three bytes are the UTF-8 byte-order mark: EF BB BF 7B 7D is parsed as {}.
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    try {
        const nlohmann::json j = nlohmann::json::parse(text);
        // Valid JSON such as [] or 3 raises no exception, so it is turned down here.
        if (!j.is_object()) {
            error = "does not hold a JSON object";
            return nullptr;
        }
        auto cfg = std::make_shared<EngineCfg>();
        from_json(j, *cfg);
        return cfg;
    } catch (const nlohmann::json::exception& e) {
        error = std::string("does not parse: ") + e.what();
        return nullptr;
    }
}

} // namespace Tarvo::Data
