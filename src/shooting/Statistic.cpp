/*
 * Stores every non-null shot and updates the combo from it; while the multi-target flag is set the
 * combo keeps its value, otherwise a miss resets it.
 */
#include "src/shooting/Statistic.h"

void Statistic::addRound(std::shared_ptr<ShootData> sd) {
    if (!sd)
        return;
    roundShootResult.push_back(sd);
    const std::size_t hits = sd->listResults.size();
    multiTarget_ = multiTarget_ || hits > 1;
    if (multiTarget_)
        return;
    if (hits == 1 && sd->listResults.front() && sd->listResults.front()->hitScore > 9)
        ++x10Combo_;
    else
        x10Combo_ = 0;
}

std::shared_ptr<ShootData> Statistic::getCurRound() const {
    return roundShootResult.empty() ? nullptr : roundShootResult.back();
}
