#pragma once
// What the shooting screen's match reaches outside the screen, each as a
// call that tests replace: the targets of the rounds, the match recorder,
// the score sound, the continue video and its offer (GameRelifeView), the treasure gold and
// the equipment kept across scenes. The defaults reach the game's own
// modules: the match's target manager (none before the view has built the
// scene: no round is cleared, nothing fires), the treasure manager, the match
// recorder, the score voice, the sound manager, the ad placements, the
// continue offer and the kept equipment's parking.

#include <cstdint>
#include <functional>
#include <string>

class PlayerInfo;
class ShootData;
class Statistic;
class TargetHost;

struct MatchServices {
    // Targets, by round.
    std::function<bool(int32_t round)> roundCleared; // no live scoring target left
    std::function<void(int32_t round)> roundToNextRound;
    std::function<void(int32_t round)> playRoundAnimations;
    std::function<int32_t(int32_t round)> roundFire; // how many fired
    // The recorder.
    std::function<void(PlayerInfo& player, int32_t seed)> matchBegin;
    std::function<void(int32_t score)> roundEnd;
    // The shot's "shot:" line (see ReplayReport::shotLine); unset, no line.
    std::function<std::string(const ShootData& shot, int32_t score)> describeShot;
    // Sounds.
    std::function<void(const Statistic& rounds, int32_t score)> scoreSound;
    std::function<void(const char* name)> effect;
    // The continue: the video preload and the offer (true: it opened).
    std::function<void()> preloadRelifeVideo;
    std::function<bool()> relifeOffer;
    // The treasure gold of the match, taken (and reset).
    std::function<int32_t()> takeTreasureGain;
    // Re-use the equipment kept across scenes.
    std::function<void()> safeReuse;

    // The game's own (the host is the match's; its target manager is the current one).
    static MatchServices standard(TargetHost* host);
};
