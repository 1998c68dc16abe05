/*
 * Gathers the recorded and the replayed side of a watched match and compares them. begin clears
 * the single shared report and fills the recorded side from the match; roundStart, roundEnd, shot
 * and matchEnd then add the replayed side as the match runs, and lines puts both into text. Rounds
 * are paired by position alone, so roundStart has to be called once for each round, in order, and
 * before that round's roundEnd.
 */
#include "src/screens/ReplayReport.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <numeric>

#include "src/data/CommonDefines.h"
#include "src/shooting/ShootData.h"
#include "src/targets/TargetManager.h"
#include "src/targets/TargetObject.h"

namespace Screens {

namespace {

using Tarvo::Data::CommonDefines;
using Tarvo::Protobuf::ProRoundBegin;

// The place of the target among the targets of its round, or -1.
int32_t placeInRound(const TargetManager& targets, int32_t round, int32_t id) {
    // The fixed targets are searched before the random ones, and the index counts within the list
    // where the target was found, so place 0 can mean the first of either.
    for (const auto* lists : {&targets.roundTargets, &targets.roundRandomTargets}) {
        const auto it = lists->find(round);
        if (it == lists->end())
            continue;
        // Empty slots are skipped but still counted, so a place does not shift when an earlier
        // target is gone.
        for (std::size_t i = 0; i < it->second.size(); ++i)
            if (it->second[i] && it->second[i]->ID() == id)
                return int32_t(i);
    }
    return -1;
}

// A hit in zone 2 worth 10 on the round's first target, of table row 3, reads "3/0/2/10". A target
// that cannot be found shows row 0 and place -1.
std::string hitText(const ShootResult& hit, int32_t round, TargetManager* targets) {
    TargetObject* target = targets ? targets->FindObject(round, hit.id) : nullptr;
    const int32_t row = target && target->m_targetData ? target->m_targetData->ID : 0;
    const int32_t place = targets ? placeInRound(*targets, round, hit.id) : -1;
    return fmt::format("{}/{}/{}/{}", row, place, hit.hitScoreIndex, hit.hitScore);
}

std::string joined(const std::vector<int32_t>& values) {
    return values.empty() ? std::string("none") : fmt::format("{}", fmt::join(values, " "));
}

std::string joined(const std::vector<glm::vec2>& winds) {
    if (winds.empty())
        return "none";
    std::string out;
    for (const glm::vec2& w : winds)
        out += fmt::format("{}({},{})", out.empty() ? "" : " ", w.x, w.y);
    return out;
}

int32_t sum(const std::vector<int32_t>& values) {
    return std::accumulate(values.begin(), values.end(), 0);
}

} // namespace

ReplayReport& ReplayReport::Instance() {
    static ReplayReport report;
    return report;
}

// Only the scores and winds are copied out; the match itself is not kept. A null match still
// leaves an active, empty report, so nothing of the last replay remains.
void ReplayReport::begin(std::shared_ptr<const Tarvo::Protobuf::ProMatch> match) {
    *this = ReplayReport();
    active_ = true;
    if (!match || !match->rec)
        return;
    // Other record kinds are passed over, so entry k of both recorded lists is the k-th
    // round-begin record.
    for (const auto& record : *match->rec)
        if (const auto* round = dynamic_cast<const ProRoundBegin*>(record.get())) {
            recordedScores_.push_back(round->s);
            recordedWinds_.emplace_back(round->w.x, round->w.y);
        }
}

glm::vec2 ReplayReport::roundStart(glm::vec2 drawn) {
    // The size before the push is the index of the round now starting: with two recorded winds,
    // the third call has k = 2 and gets its own drawn wind back.
    const std::size_t k = replayedWinds_.size();
    replayedWinds_.push_back(drawn);
    // The 0 keeps scores and winds equally long and stays as the score of a round that never ends.
    replayedScores_.push_back(0);
    return k < recordedWinds_.size() ? recordedWinds_[k] : drawn;
}

void ReplayReport::roundEnd(int32_t score) {
    // A score that arrives before any round has started is dropped.
    if (!replayedScores_.empty())
        replayedScores_.back() = ProRoundBegin::saturate(score);
}

void ReplayReport::shot(std::string line) {
    shots_.push_back(std::move(line));
}

void ReplayReport::matchEnd(int32_t score) {
    replayedMatchScore_ = score;
}

// The vectors must agree in length and in exact float values. The recorded match score is the sum
// of the round scores: rounds of 30 and 45 need a replayed match score of 75.
bool ReplayReport::matches() const {
    return recordedScores_ == replayedScores_ && recordedWinds_ == replayedWinds_ &&
           sum(recordedScores_) == replayedMatchScore_;
}

std::vector<std::string> ReplayReport::lines() const {
    std::vector<std::string> out = shots_;
    out.push_back(fmt::format("replay: shots {}", shots_.size()));
    out.push_back(fmt::format("replay: rounds recorded {}, replayed {}", recordedScores_.size(),
                              replayedScores_.size()));
    out.push_back(fmt::format("replay: round scores recorded {}, replayed {}", joined(recordedScores_),
                              joined(replayedScores_)));
    out.push_back(fmt::format("replay: match score recorded {}, replayed {}", sum(recordedScores_),
                              replayedMatchScore_));
    out.push_back(
        fmt::format("replay: wind recorded {}, replayed {}", joined(recordedWinds_), joined(replayedWinds_)));
    if (!finished_)
        out.push_back("replay: the watched match did not end");
    // An unfinished match is reported as differing even when all values so far are equal.
    out.push_back(finished_ && matches() ? "replay: matches" : "replay: differs");
    return out;
}

std::string ReplayReport::shotLine(const ShootData& shot, int32_t score, TargetManager* targets) {
    std::string hits;
    for (const auto& hit : shot.listResults)
        if (hit)
            hits += (hits.empty() ? "" : " ") + hitText(*hit, shot.round, targets);
    return fmt::format("shot: round {}, outcome {}, material {}, type {}, hits {}, score {}", shot.round,
                       shot.getHited() ? "hit" : "miss", CommonDefines::materialName(shot.targetMat),
                       CommonDefines::hitTypeName(shot.targetType), hits.empty() ? "none" : hits, score);
}

} // namespace Screens
