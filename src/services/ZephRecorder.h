#pragma once
// The level analytics recorder: maps a level status to the publisher SDK's
// level calls. Everything runs on the main thread.

#include <cstdint>
#include <string>

class ZephRecorder {
public:
    enum class LevelStatus : std::int32_t {
        LevelState_start = 1,
        LevelState_finish = 2,
        LevelState_fail = 3,
        LevelState_quit = 4,
        LevelState_retry = 5,
    };

    enum class UserBehavior : std::int32_t {
        EnterShop = 0,
        EnterEquip = 1,
        BuyBow = 2,
        ChangeBow = 3,
        FirstBowLevel = 4,
    };

    ZephRecorder() = delete;

    // Start and retry report a level start; finish, fail and quit report the
    // level's end with skill 1 for a crown (star 4), else 0, in both skill
    // fields and an empty screen text. A status outside 1..5 calls nothing.
    // The frame rate and the record text go no further than here.
    static void LevelInfoEvent(int level, int status, int arrow, int score, int star, int fps,
                               const std::string& record);

    // Kept for the places that report what the player does; records nothing.
    static void RecordUserBehavior(int behavior);
    static void RecordUserBehavior(UserBehavior behavior) { RecordUserBehavior(static_cast<int>(behavior)); }
};

// A level event as one record; nothing in the game fills it.
struct ZephRecordData {
    std::int32_t levelType = 0;
    std::int32_t level = 0;
    std::int32_t levelState = 0;
    std::int32_t moves = 0;
    std::int32_t score = 0;
    std::int32_t star = 0;
    std::int32_t curLevelSkill = 0;
    std::int32_t skillLv = 0;
    std::string screenInfo;
    std::int32_t screenInfoLevel = 0;
    std::int32_t fps = 0;
};
