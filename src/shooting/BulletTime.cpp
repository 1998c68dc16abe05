/*
 * Sets the time scale and the physics step together, then queues a coroutine that puts both back.
 */
#include "src/shooting/BulletTime.h"

#include "engine/scene/World.h"
#include "src/core/MonoAsyncTask.h"

namespace Tarvo::Util {
namespace {

void setSpeed(float timeScale) {
    engine::Time& time = engine::World::current().time();
    time.timeScale(timeScale);
    time.fixedDeltaTime(timeScale * BulletTime::kNormalFixedStep);
}

Framework::Fiber restoreAfter(float delay) {
    co_yield delay;
    setSpeed(1.0f);
}

} // namespace

void BulletTime::StartBulletTime(float timeScale, float interval) {
    setSpeed(timeScale);
    // The wait is in scaled time: scale 0.2 for 3 real seconds waits 0.6.
    MonoAsyncTask::Instance()->addCoroutine(restoreAfter(timeScale * interval));
}

} // namespace Tarvo::Util
