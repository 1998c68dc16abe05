/*
 * Counts frames into half-second periods and stores one rate sample per frame, which End()
 * averages. The counters and samples are shared under one mutex, and Update() and End() have no
 * effect until Start() has run.
 */
#include "src/shooting/ShootFps.h"

#include "engine/scene/World.h"

ShootFps& ShootFps::Instance() {
    static ShootFps _shootfps;
    return _shootfps;
}

// Takes no lock itself: Start() and Update() call it while holding mutex_, which is not recursive.
float ShootFps::now() const {
    if (clock_)
        return clock_();
    engine::World* world = engine::World::currentOrNull();
    return world ? world->time().unscaledTime() : 0.0f;
}

void ShootFps::clock(Clock c) {
    std::lock_guard lock(mutex_);
    clock_ = std::move(c);
}

bool ShootFps::running() const {
    std::lock_guard lock(mutex_);
    return inited;
}

void ShootFps::Start() {
    std::lock_guard lock(mutex_);
    inited = true;
    m_FpsNextPeriod = now() + fpsMeasurePeriod;
    allFps.clear();
    m_CurrentFps = 0;
    m_FpsAccumulator = 0;
}

void ShootFps::Update() {
    std::lock_guard lock(mutex_);
    if (!inited)
        return;
    ++m_FpsAccumulator;
    if (now() > m_FpsNextPeriod) {
        // With 30 frames in the period this gives 30 / 0.5 = 60; the frame that closes the period
        // is counted too.
        m_CurrentFps = static_cast<int32_t>(static_cast<float>(m_FpsAccumulator) / fpsMeasurePeriod);
        m_FpsAccumulator = 0;
        m_FpsNextPeriod += fpsMeasurePeriod;
    }
    allFps.push_back(m_CurrentFps);
}

int32_t ShootFps::End() {
    std::lock_guard lock(mutex_);
    if (!inited)
        return 0;
    inited = false;
    if (allFps.empty())
        return 0;
    int64_t sum = 0;
    for (int32_t fps : allFps)
        sum += fps;
    const double mean = static_cast<double>(sum) / static_cast<double>(allFps.size());
    return static_cast<int32_t>(mean + 0.5);
}
