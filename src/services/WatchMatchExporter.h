#pragma once
// The match recorder: records one played match as a ProMatch (seed and
// equipment, every round's start, wind and score, every touch with its
// begin, end and aim pairs, the finger's track of every touch, every button
// press), each entry timed in seconds since the match began on the
// physics-step clock. The shooting screen drives it on the main thread; it
// reads no input itself.
//
// MatchEnd hands the finished message to the worker, which writes it as
// "<UTC ticks>#<challenge id>.so" into the recordings folder and hands it,
// with the level's result, to the publisher SDK (UploadToServer). The lists
// move into that message on the main thread, so the worker owns what it
// writes and the next match starts new lists.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "src/data/proto/ProRecords.h"
#include "src/services/RecordTasks.h"
#include "src/services/TouchExporters.h"
#include "src/services/UploadToServer.h"
#include "src/shooting/TouchStatus.h"

class PlayerInfo;

namespace Tarvo::Record {

enum class MatchStatus : std::uint8_t { Match_Start_Record = 0, Match_Flush_Record = 1 };

class WatchMatchExporter {
public:
    // What the recorder reads from the rest of the game.
    struct Sources {
        // The physics-step clock, in seconds.
        std::function<double()> fixedClock;
        // The match's average frame rate; asking ends the sampling.
        std::function<std::int32_t()> frameRate;
        // The player's result of the match; none without player data.
        std::function<std::optional<UploadToServer::LevelResult>()> result;

        static Sources game();
    };

    // A finished match as the worker takes it.
    struct Flush {
        std::shared_ptr<Protobuf::ProMatch> match;
        std::int32_t fid = 0;
        std::optional<UploadToServer::LevelResult> result;
    };

    // The game's recorder, made on first use.
    static WatchMatchExporter* getInstance();

    WatchMatchExporter(RecordTasks tasks, Sources sources);

    // Starts a new recording of a played match. A watched match (a replay)
    // is not recorded: the call only ends the recording in progress without
    // a hand-over.
    void MatchBegin(const PlayerInfo& pi, int seed);
    void RoundBegin(int roundindex, const glm::vec3& wind);
    // The score of the round begun last; nothing before the first round.
    void RoundEnd(std::int32_t score);
    void TouchBegin(const glm::vec3& v3, bool touchUI);
    void ScreenMove(const glm::vec3& v);
    void TouchMove(const Protobuf::ProVec2& r, const Protobuf::ProVec2& pr);
    void TouchEnd(const glm::vec3& v3);
    void BtnRecord(Protobuf::ProBtnEnum btn);
    // Hands the recording over once per match; nothing before a MatchBegin.
    void MatchEnd();

    // The worker's part of MatchEnd: serialise, write into folder, then
    // queue the level event through mainThread (none: the event is dropped).
    static void flush(const Flush& done, const std::string& folder,
                      const std::function<void(Job)>& mainThread);
    // "<ticks>#<fid>.so"
    static std::string fileName(std::int64_t ticks, std::int32_t fid);

    TouchStatus curStatus() const { return curStatus_; }
    MatchStatus status() const { return mStatus; }
    const Protobuf::ProRecordList& sequence() const { return sampleSequenceCon; }
    const std::vector<std::shared_ptr<Protobuf::ProTMove>>& screenMoves() const { return sampleScreenMove; }
    const std::vector<std::shared_ptr<Protobuf::ProBtnRec>>& buttons() const { return sampleBtnCon; }

private:
    // Seconds since the match began, taken in double precision.
    float elapsed() const;

    RecordTasks tasks_;
    Sources sources_;

    double tMatchBegin = 0;
    TouchStatus curStatus_ = TouchStatus::None;
    TouchBegin_Exporter begin;
    TouchEnd_Exporter end;
    TouchMove_Exporter move;
    std::shared_ptr<Protobuf::ProMatch> OneMatch;
    Protobuf::ProRecordList sampleSequenceCon;
    std::vector<std::shared_ptr<Protobuf::ProTMove>> sampleScreenMove;
    std::shared_ptr<Protobuf::ProTMove> ptMove;
    std::vector<std::shared_ptr<Protobuf::ProBtnRec>> sampleBtnCon;
    std::shared_ptr<Protobuf::ProMatchBegin> sample_match;
    std::shared_ptr<Protobuf::ProRoundBegin> sample_round;
    // No recording is open until the first MatchBegin.
    MatchStatus mStatus = MatchStatus::Match_Flush_Record;
};

} // namespace Tarvo::Record
