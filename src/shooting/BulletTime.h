#pragma once
// Slow motion: slows the whole game to a time scale (the physics step with
// it, so physics keeps its 50 steps per real second) and restores normal
// speed after about `interval` real seconds, counted in game time by the
// main-thread queue's scheduler.

#include "src/core/Singleton.h"

namespace Tarvo::Util {

class BulletTime {
public:
    static constexpr float kNormalFixedStep = 0.02f;

    static BulletTime* Instance() { return Singleton<BulletTime>::Instance(); }

    // A second call before the restore replaces the scale at once; the first
    // restore still comes and restores normal speed.
    void StartBulletTime(float timeScale, float interval);

private:
    friend class ::Singleton<BulletTime>;
    BulletTime() = default;
};

} // namespace Tarvo::Util
