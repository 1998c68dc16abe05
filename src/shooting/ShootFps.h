#pragma once
// The frame-rate sampler of a match. Start() runs when a shooting scene is
// entered, Update() once per frame of that scene (the aim controller's frame
// step), End() once at the match end, on the worker thread, for the average
// that the recording keeps.
//
// Every frame appends one sample: the rate of the last completed half-second
// period (0 until the first one has ended), so the average is weighted by
// frames. Periods do not restart after a late frame: each following frame
// closes one overdue period until the period end has caught up.
//
// The real time read is the frame loop's unscaled clock: the wall clock in a
// window, the fixed frame delta added up in runs with a fixed delta. A mutex
// guards the samples between the worker's End() and the main thread's Update().

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

class ShootFps {
public:
    // Real seconds since the application started (not scaled by the game's
    // time scale).
    using Clock = std::function<float()>;

    static constexpr float fpsMeasurePeriod = 0.5f;

    // The shared sampler, created on first use (from any thread).
    static ShootFps& Instance();

    ShootFps() = default;
    ShootFps(const ShootFps&) = delete;
    ShootFps& operator=(const ShootFps&) = delete;

    // Starts sampling afresh: samples taken so far are discarded.
    void Start();
    // Takes the sample of the current frame; nothing unless sampling runs.
    void Update();
    // Stops sampling and returns the mean sample rounded half up; 0 when
    // sampling was not running or took no sample.
    int32_t End();

    // Replaces the real-time source (tests); an empty one restores the
    // current world's unscaled clock.
    void clock(Clock c);
    bool running() const;

private:
    float now() const;

    std::vector<int32_t> allFps;
    int32_t m_FpsAccumulator = 0;
    float m_FpsNextPeriod = 0.0f;
    int32_t m_CurrentFps = 0;
    bool inited = false;
    Clock clock_;
    mutable std::mutex mutex_;
};
