#pragma once
// The four level calls of the publisher SDK that the analytics recorder makes,
// each sent to the native library "brindelsdk" by its entry point. A library
// or entry point that is missing is logged and the call is dropped.

#include <string>

class LevelEvents {
public:
    LevelEvents() = delete;

    static void LevelStart(int level);
    static void LevelFinish(int level, int moves, int score, int star, int curLevelSkill, int skillLv,
                            const std::string& screenInfo);
    static void LevelFail(int level, int curLevelSkill, int skillLv, const std::string& screenInfo);
    static void LevelQuit(int level, int curLevelSkill, int skillLv, const std::string& screenInfo);
};
