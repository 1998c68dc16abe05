#pragma once
// Turns a finished match into a level event for the publisher SDK: the status
// from the match's grade, the level from its challenge, and the record text
// made of the recording's file name and bytes.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "src/data/PlayerTypes.h"

class UploadToServer {
public:
    using Job = std::function<void()>;

    // The player's result of the match, copied when the match ended.
    struct LevelResult {
        Tarvo::Data::ShootPhase phase = Tarvo::Data::ShootPhase::None;
        std::int32_t score = 0;
        std::int32_t arrowed = 0;
        std::int32_t choosenFieldID = 0;
    };

    UploadToServer() = delete;

    // Any thread. Queues ZephRecorder::LevelInfoEvent on the main thread with
    // the status (quit for no grade, fail, else finish), the challenge id, the
    // arrows used plus one, the score, the medal (grade - 1), fps and the
    // record text. Without a result nothing is sent (logged).
    static void upload(const std::vector<std::uint8_t>* record, int fps, const std::string& filename,
                       const std::optional<LevelResult>& result, const std::function<void(Job)>& mainThread);

    // Base64 of the gzip of filename followed by the base64 of record. Empty
    // without bytes, and when the compression fails (logged).
    static std::string recordText(const std::vector<std::uint8_t>* record, const std::string& filename);
};
