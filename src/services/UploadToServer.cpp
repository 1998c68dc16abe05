#include "src/services/UploadToServer.h"

#include "engine/base/Log.h"
#include "engine/io/Base64.h"
#include "src/core/TextCodecs.h"
#include "src/services/ZephRecorder.h"

using Tarvo::Data::ShootPhase;

namespace {

ZephRecorder::LevelStatus statusOf(ShootPhase phase) {
    switch (phase) {
    case ShootPhase::None:
        return ZephRecorder::LevelStatus::LevelState_quit;
    case ShootPhase::Fail:
        return ZephRecorder::LevelStatus::LevelState_fail;
    default:
        return ZephRecorder::LevelStatus::LevelState_finish;
    }
}

} // namespace

std::string UploadToServer::recordText(const std::vector<std::uint8_t>* record, const std::string& filename) {
    if (!record || record->empty())
        return {};
    const std::string inner = filename + engine::io::Base64Encode(*record);
    auto text = Tarvo::Util::GZip::Compress(inner);
    if (!text) {
        engine::log::error("UploadToServer: the record text of " + filename + " could not be compressed");
        return {};
    }
    return *text;
}

void UploadToServer::upload(const std::vector<std::uint8_t>* record, int fps, const std::string& filename,
                            const std::optional<LevelResult>& result,
                            const std::function<void(Job)>& mainThread) {
    if (!result) {
        engine::log::error("UploadToServer: no player data; the level event of " + filename + " is not sent");
        return;
    }
    const int status = static_cast<int>(statusOf(result->phase));
    const int level = result->choosenFieldID;
    const int arrow = result->arrowed + 1;
    const int score = result->score;
    const int medal = static_cast<int>(result->phase) - 1;
    mainThread([level, status, arrow, score, medal, fps, text = recordText(record, filename)] {
        ZephRecorder::LevelInfoEvent(level, status, arrow, score, medal, fps, text);
    });
}
