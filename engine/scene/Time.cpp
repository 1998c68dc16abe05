#include "engine/scene/Time.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {
double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

Time::Time() : clock_(steadySeconds) {
    lastReal_ = clock_();
}

void Time::timeScale(float s) {
    timeScale_ = s < 0.0f ? 0.0 : static_cast<double>(s);
}

void Time::fixedDeltaTime(float step) {
    fixedStep_ = std::max(static_cast<double>(step), minimumFixedStep);
}

void Time::maximumDeltaTime(float d) {
    maxDelta_ = std::max(static_cast<double>(d), minimumFixedStep);
}

void Time::clock(Clock c) {
    clock_ = c ? std::move(c) : Clock(steadySeconds);
    lastReal_ = clock_();
    realTime_ = 0.0;
}

double Time::now() const {
    return clock_();
}

void Time::beginFrame() {
    const double real = clock_();
    ++frameCount_;
    double raw = real - lastReal_;
    lastReal_ = real;
    // The real clock: the wall clock, uncapped, in a run paced by it; the
    // fixed frame delta added up in a run with one, so such runs read the
    // same real times every time.
    realTime_ += fixedFrameDelta_ ? *fixedFrameDelta_ : raw;
    if (fixedFrameDelta_) {
        raw = *fixedFrameDelta_;
    } else if (frameCount_ == 1) {
        raw = 0.0; // the first frame has nothing to measure
    }
    unscaledDelta_ = std::clamp(raw, 0.0, fixedFrameDelta_ ? raw : maxDelta_);
    delta_ = unscaledDelta_ * timeScale_;
    time_ += delta_;
}

bool Time::physicsStepDue() const {
    // A step set from a float (slow motion scales it alike with the frame
    // delta) may exceed the scaled delta by a rounding; the tolerance keeps
    // one step per frame instead of a frame without one.
    return fixedTime_ + fixedStep_ <= time_ + fixedStep_ * stepTolerance;
}

void Time::endFixedStep() {
    fixedTime_ += fixedStep_;
    inFixedStep_ = false;
}

} // namespace engine
