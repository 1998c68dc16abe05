#pragma once
// The clocks of a run, advanced by the frame loop:
//   time()          game time: scaled seconds since start, the sum of frame deltas
//   deltaTime()     the scaled delta of this frame (the fixed step inside physics steps)
//   unscaledTime()  real seconds since start, unscaled: the wall clock, or the
//                   fixed frame deltas added up when a fixed frame delta is set
//   frameCount()    frames begun so far (the first frame is 1)
//   fixedTime()     the physics-step clock: game time advanced by the fixed step per step
// Frame delta = min(real delta, maximumDeltaTime) × timeScale, or the fixed
// frame delta × timeScale when a fixed frame delta is set (headless runs,
// replays, tests). The real clock is injectable.

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

class Time {
public:
    using Clock = std::function<double()>; // monotonic seconds

    static constexpr double defaultFixedStep = 0.02;
    static constexpr double minimumFixedStep = 0.0001;
    static constexpr double defaultMaximumDelta = 1.0 / 3.0;
    // Part of a step by which the physics clock may run ahead of game time.
    static constexpr double stepTolerance = 1e-4;

    Time();

    float time() const { return static_cast<float>(time_); }
    double timeAsDouble() const { return time_; }
    float deltaTime() const { return static_cast<float>(inFixedStep_ ? fixedStep_ : delta_); }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
    float unscaledTime() const { return static_cast<float>(realTime_); }
    std::int64_t frameCount() const { return frameCount_; }
    float fixedTime() const { return static_cast<float>(fixedTime_); }
    double fixedTimeAsDouble() const { return fixedTime_; }
    bool inFixedStep() const { return inFixedStep_; }
    // True once game time reached `due`, give or take a microsecond, so that a
    // float delay such as 0.2f is met by frames that add up to 0.2.
    bool reached(double due) const { return time_ + 1e-6 >= due; }

    float timeScale() const { return static_cast<float>(timeScale_); }
    // Negative values are taken as 0.
    void timeScale(float s);
    float fixedDeltaTime() const { return static_cast<float>(fixedStep_); }
    // Clamped below to minimumFixedStep so time scale 0 cannot stall the loop.
    void fixedDeltaTime(float step);
    float maximumDeltaTime() const { return static_cast<float>(maxDelta_); }
    void maximumDeltaTime(float d);

    // Frames per second the loop paces itself to; <= 0 means unpaced.
    int targetFrameRate() const { return targetFrameRate_; }
    void targetFrameRate(int fps) { targetFrameRate_ = fps; }

    // A manual frame delta (unscaled seconds) in place of the real clock's.
    void fixedFrameDelta(std::optional<double> delta) { fixedFrameDelta_ = delta; }
    const std::optional<double>& fixedFrameDelta() const { return fixedFrameDelta_; }

    // Replaces the real clock (tests); resets the real-time origin.
    void clock(Clock c);
    double now() const;

    // --- driven by the frame loop ---
    void beginFrame();
    // True while another physics step is due; stepping advances the physics clock.
    bool physicsStepDue() const;
    void beginFixedStep() { inFixedStep_ = true; }
    void endFixedStep();

private:
    Clock clock_;
    double lastReal_ = 0.0;
    double time_ = 0.0;
    double delta_ = 0.0;
    double unscaledDelta_ = 0.0;
    double realTime_ = 0.0;
    double fixedTime_ = 0.0;
    double fixedStep_ = defaultFixedStep;
    double maxDelta_ = defaultMaximumDelta;
    double timeScale_ = 1.0;
    std::int64_t frameCount_ = 0;
    int targetFrameRate_ = -1;
    std::optional<double> fixedFrameDelta_;
    bool inFixedStep_ = false;
};

} // namespace engine
