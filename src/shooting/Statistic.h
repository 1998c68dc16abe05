#pragma once
// The record of a match's shots, in firing order, with the run of
// consecutive single-target shots that scored more than 9.

#include <cstdint>
#include <memory>
#include <vector>

#include "src/shooting/ShootData.h"

class Statistic {
public:
    // Some shot of the match hit more than one target; the combo is then no
    // longer counted.
    bool multiTarget() const { return multiTarget_; }
    void multiTarget(bool on) { multiTarget_ = on; }
    int32_t x10Combo() const { return x10Combo_; }
    void x10Combo(int32_t n) { x10Combo_ = n; }

    // Appends the shot (none is not recorded) and counts the combo.
    void addRound(std::shared_ptr<ShootData> sd);
    // The latest shot, or none.
    std::shared_ptr<ShootData> getCurRound() const;

    std::vector<std::shared_ptr<ShootData>> roundShootResult;

private:
    bool multiTarget_ = false;
    int32_t x10Combo_ = 0;
};
