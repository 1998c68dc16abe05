/*
 * Fills a MatchServices with calls into the game's shared modules. The target calls look the
 * manager up when they run, not when the table is built, so the table can be made before the scene
 * exists.
 */
#include "src/screens/MatchServices.h"

#include "src/screens/DisplaySupport.h"
#include "src/screens/GameRelifeView.h"
#include "src/screens/ReplayReport.h"
#include "src/services/AdPlacements.h"
#include "src/services/WatchMatchExporter.h"
#include "src/shooting/ShootResultSound.h"
#include "src/targets/StaticObjectManager.h"
#include "src/targets/TargetManager.h"
#include "src/targets/Treasure.h"

MatchServices MatchServices::standard(TargetHost*) {
    MatchServices s;
    // The view makes the match's target manager as it builds the scene; before that there is none.
    const auto targets = [] { return TargetManager::Instance(nullptr); };
    // `targets` is copied into the closure, so nothing refers back to this function's locals. With
    // no manager the round counts as not cleared.
    s.roundCleared = [targets](int32_t r) {
        TargetManager* t = targets();
        return t && t->checkRoundTarget(r);
    };
    s.roundToNextRound = [targets](int32_t r) {
        if (TargetManager* t = targets())
            t->roundToNextRound(r);
    };
    s.playRoundAnimations = [targets](int32_t r) {
        if (TargetManager* t = targets())
            t->PlayRoundAnimations(r);
    };
    s.roundFire = [targets](int32_t r) {
        TargetManager* t = targets();
        return t ? t->roundFire(r) : 0;
    };
    s.matchBegin = [](PlayerInfo& p, int32_t seed) {
        Tarvo::Record::WatchMatchExporter::getInstance()->MatchBegin(p, seed);
    };
    s.roundEnd = [](int32_t score) { Tarvo::Record::WatchMatchExporter::getInstance()->RoundEnd(score); };
    // The manager may be null here and is passed on as it is.
    s.describeShot = [targets](const ShootData& shot, int32_t score) {
        return Screens::ReplayReport::shotLine(shot, score, targets());
    };
    s.scoreSound = [](const Statistic& rounds, int32_t score) {
        ShootResultSound::PlayScoreSound(&rounds, score);
    };
    s.effect = [](const char* name) { Screens::DisplaySound::PlayCache(name); };
    s.preloadRelifeVideo = [] { AdPlacements::PreloadRelifeVideo(); };
    s.relifeOffer = [] { return GameRelifeView::CheckAndShow(); };
    // Reads and zeroes the total in one call, so gold is not paid twice: after a gain of 30, the
    // first call gives 30 and the next 0.
    s.takeTreasureGain = [] {
        TreasureManager* t = TreasureManager::Instance();
        const int32_t gain = t->totalGain();
        t->totalGain(0);
        return gain;
    };
    s.safeReuse = [] { Tarvo::Fields::StaticObjectManager::safeReuse(); };
    return s;
}
