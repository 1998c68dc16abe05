#include "src/screens/MatchServices.h"

#include "src/screens/DisplaySupport.h"
#include "src/screens/GameRelifeView.h"
#include "src/screens/ReplayReport.h"
#include "src/services/AdPlacements.h"
#include "src/services/WatchMatchExporter.h"
#include "src/targets/TargetManager.h"
#include "src/targets/Treasure.h"

MatchServices MatchServices::standard(TargetHost* host) {
    MatchServices s;
    const auto targets = [host] { return TargetManager::Instance(host); };
    s.roundCleared = [targets](int32_t r) { return targets()->checkRoundTarget(r); };
    s.roundToNextRound = [targets](int32_t r) { targets()->roundToNextRound(r); };
    s.playRoundAnimations = [targets](int32_t r) { targets()->PlayRoundAnimations(r); };
    s.roundFire = [targets](int32_t r) { return targets()->roundFire(r); };
    s.matchBegin = [](PlayerInfo& p, int32_t seed) {
        Tarvo::Record::WatchMatchExporter::getInstance()->MatchBegin(p, seed);
    };
    s.roundEnd = [](int32_t score) { Tarvo::Record::WatchMatchExporter::getInstance()->RoundEnd(score); };
    s.describeShot = [targets](const ShootData& shot, int32_t score) {
        return Screens::ReplayReport::shotLine(shot, score, targets());
    };
    s.scoreSound = [](const Statistic&, int32_t) {};
    s.effect = [](const char* name) { Screens::DisplaySound::PlayCache(name); };
    s.preloadRelifeVideo = [] { AdPlacements::PreloadRelifeVideo(); };
    s.relifeOffer = [] { return GameRelifeView::CheckAndShow(); };
    s.takeTreasureGain = [] {
        TreasureManager* t = TreasureManager::Instance();
        const int32_t gain = t->totalGain();
        t->totalGain(0);
        return gain;
    };
    s.safeReuse = [] {};
    return s;
}
