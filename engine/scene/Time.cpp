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
    origin_ = clock_();
    lastReal_ = origin_;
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
    origin_ = clock_();
    lastReal_ = origin_;
}

double Time::now() const {
    return clock_();
}

void Time::beginFrame() {
    const double real = clock_();
    ++frameCount_;
    double raw = real - lastReal_;
    lastReal_ = real;
    realTime_ = real - origin_;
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
    return fixedTime_ + fixedStep_ <= time_;
}

void Time::endFixedStep() {
    fixedTime_ += fixedStep_;
    inFixedStep_ = false;
}

} // namespace engine
