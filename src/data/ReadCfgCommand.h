#pragma once
// Offers the reading of every configuration table to the worker thread; when
// it is done, "cred" is sent on the main thread (in the next frame), also
// when a table failed: callers that need the tables test DataCore::DataReady.

#include "engine/mvc/Command.h"
#include "src/core/UMessage.h"

namespace Tarvo::Data {

class ReadCfgCommand : public engine::mvc::SimpleCommand {
public:
    static constexpr const char* kCred = UMessage::ConfigReaded;

    void Execute(const engine::mvc::Notification& notification) override;
};

} // namespace Tarvo::Data
