#pragma once
// The voice that announces a finished round's total score: the spoken number
// or the spoken "n points", one of the two drawn with the engine's random
// source (never the match's), nothing for a total outside 1 ... 30.

#include <cstdint>

class Statistic;

class ShootResultSound {
public:
    static void PlayScoreSound(const Statistic* analyse, int32_t totalScore);
};
