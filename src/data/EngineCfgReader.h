#pragma once
// Reads the engine config from the package (the streaming-assets folder,
// never the persistent copy) on a routine of a scene component, and hands
// the record to a callback. A file that cannot be fetched or does not parse
// as a JSON object gives no record: the failure is logged with the path and
// the reason and handed to the failure callback, so start-up can show an
// error instead of waiting on the splash.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Routine.h"
#include "src/core/Singleton.h"
#include "src/data/EngineCfg.h"

namespace engine {
class Component;
}

namespace Tarvo::Data {

class EngineCfgReader {
public:
    static constexpr const char* kConfigFile = "ReadWritePath/Config/Engine.cfg";

    using ReadFinished = std::function<void(std::shared_ptr<EngineCfg>)>;
    using ReadFailed = std::function<void(const std::string& reason)>;

    static EngineCfgReader* instance() { return Singleton<EngineCfgReader>::Instance(); }

    // Starts ReadAsync on worker; nothing at all when worker is missing.
    void ReadCfg(engine::Component* worker, ReadFinished finished, ReadFailed failed = {});
    // The routine: fetch the file, wait for it, parse it, call back.
    engine::Routine ReadAsync(ReadFinished finished, ReadFailed failed = {});

    // The record of a text, or nullptr with the reason in error.
    static std::shared_ptr<EngineCfg> parse(std::string_view text, std::string& error);

private:
    friend class ::Singleton<EngineCfgReader>;
    EngineCfgReader() = default;
};

} // namespace Tarvo::Data
