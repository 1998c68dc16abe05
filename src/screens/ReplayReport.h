#pragma once
// What a watched match did, set beside its recording: each shot as its
// "shot:" line, every round's score and wind, the match score. The shooting
// screen fills it while a replay runs; the test option --replay prints it.
// The recorded side comes from the recording's round-begin records (their
// wind and score `s`); the replayed side is what the watched match drew and
// scored. The replayed wind is the wind drawn from the seed, before the
// recorded one is put in its place, so a broken draw shows.
//
// Main thread only; one report, for the replay under way or the last one.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "src/data/proto/ProRecords.h"

class ShootData;
class TargetManager;

namespace Screens {

class ReplayReport {
public:
    static ReplayReport& Instance();

    // A new report for a replay of `match` (none: a report with no recorded rounds).
    void begin(std::shared_ptr<const Tarvo::Protobuf::ProMatch> match);
    // A round of the watched match starts with `drawn` as its wind; answers
    // the recorded wind of that round (in order), or `drawn` past the last.
    glm::vec2 roundStart(glm::vec2 drawn);
    void roundEnd(int32_t score);
    void shot(std::string line);
    void matchEnd(int32_t score);
    // The watched match has been torn down.
    void finish() { finished_ = true; }

    bool active() const { return active_; }
    bool finished() const { return finished_; }
    int32_t shots() const { return int32_t(shots_.size()); }
    // The recorded and the replayed rounds, scores, match score and winds are equal.
    bool matches() const;
    // The shot lines, then the summary, the last line "replay: matches" or "replay: differs".
    std::vector<std::string> lines() const;

    // The shot's line: round, outcome, end material and type, each hit as
    // target row/place in the round/score zone/score, and the shot's score.
    static std::string shotLine(const ShootData& shot, int32_t score, TargetManager* targets);

private:
    bool active_ = false;
    bool finished_ = false;
    std::vector<std::string> shots_;
    std::vector<int32_t> recordedScores_;
    std::vector<glm::vec2> recordedWinds_;
    std::vector<int32_t> replayedScores_;
    std::vector<glm::vec2> replayedWinds_;
    int32_t replayedMatchScore_ = 0;
};

} // namespace Screens
