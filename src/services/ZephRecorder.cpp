/*
 * Sorts a level status into one of four SDK calls on the spot, keeping no state between events.
 */
#include "src/services/ZephRecorder.h"

#include <string>

#include "engine/base/Log.h"
#include "src/services/BrindelSdk.h"

namespace {

constexpr int kCrownStar = 4;

} // namespace

void ZephRecorder::LevelInfoEvent(int level, int status, int arrow, int score, int star, int fps,
                                  const std::string& record) {
    // The frame rate and the record text end here: no SDK call carries them.
    engine::log::debug("ZephRecorder: level " + std::to_string(level) + " status " + std::to_string(status) +
                       " fps " + std::to_string(fps) + ", record text of " + std::to_string(record.size()) +
                       " characters");
    const int skill = star == kCrownStar ? 1 : 0;
    const std::string screenInfo;
    // LevelStatus has a fixed underlying type, so casting an unknown status such as 9 is well
    // defined and lands in the default branch.
    switch (static_cast<LevelStatus>(status)) {
    case LevelStatus::LevelState_start:
    case LevelStatus::LevelState_retry:
        BrindelSdk::LevelStart(level);
        break;
    case LevelStatus::LevelState_finish:
        // The finish call alone carries arrows, score and star; fail and quit pass on just the
        // level, the skill flag and the empty text.
        BrindelSdk::LevelFinish(level, arrow, score, star, skill, skill, screenInfo);
        break;
    case LevelStatus::LevelState_fail:
        BrindelSdk::LevelFail(level, skill, skill, screenInfo);
        break;
    case LevelStatus::LevelState_quit:
        BrindelSdk::LevelQuit(level, skill, skill, screenInfo);
        break;
    default:
        break;
    }
}

// The enum overload casts its value and ends in this empty body too.
void ZephRecorder::RecordUserBehavior(int) {}
