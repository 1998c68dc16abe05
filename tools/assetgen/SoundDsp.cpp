/*
 * Computes oscillator and noise samples one at a time, and runs a filter, delay, reverb or drive
 * over a buffer in place. applyEffect picks the effect by its kind and hands on just that effect's
 * settings. The effects' state lives in locals that start from silence on each call, so a signal
 * has to be passed whole and not in chunks. NoiseSource keeps its state between calls, and its
 * output depends on the order of draws from the shared generator.
 */
#include "tools/assetgen/SoundDsp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tools::assetgen {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

// The band-limiting correction of a unit jump at phase 0 for a phase step of dt.
double polyBlep(double t, double dt) {
    if (dt <= 0)
        return 0;
    // Only one step on either side of the jump is corrected. With dt = 0.1, t = 0 gives -1 and t =
    // 0.05 gives -0.25, so a saw starts its cycle at 0, halfway up the jump, instead of at -1.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// A biquad section (the usual cookbook forms) recomputed as its frequency moves.
class Biquad {
public:
    void set(const FilterSpec& f, double freq, int32_t rate) {
        // The cutoff stays below half the rate, so the sine in alpha is positive and the filter
        // stays stable.
        const double w = kTau * std::clamp(freq, 10.0, rate * 0.45) / rate;
        const double cw = std::cos(w), alpha = std::sin(w) / (2 * std::max(f.q, 0.05));
        double b0 = 0, b1 = 0, b2 = 0;
        switch (f.kind) {
        case FilterSpec::Kind::Lowpass:
            b0 = b2 = (1 - cw) / 2;
            b1 = 1 - cw;
            break;
        case FilterSpec::Kind::Highpass:
            b0 = b2 = (1 + cw) / 2;
            b1 = -(1 + cw);
            break;
        case FilterSpec::Kind::Bandpass:
            b0 = alpha;
            b2 = -alpha;
            break;
        }
        const double a0 = 1 + alpha;
        b0_ = b0 / a0;
        b1_ = b1 / a0;
        b2_ = b2 / a0;
        a1_ = -2 * cw / a0;
        a2_ = (1 - alpha) / a0;
    }
    double run(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    // The coefficients start as a plain pass-through. The history below them survives set(), so a
    // sweep can change the filter without restarting the signal.
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

void filter(const FilterSpec& f, std::vector<double>& buf, int32_t rate) {
    Biquad b;
    const bool sweeps = f.to > 0;
    b.set(f, f.freq, rate);
    const double n = static_cast<double>(std::max<std::size_t>(buf.size(), 1));
    for (std::size_t i = 0; i < buf.size(); ++i) {
        // Every 32 samples is often enough for a smooth sweep and saves the trigonometry. From
        // 1000 to 4000 Hz, the middle of the buffer is at 2000 Hz.
        if (sweeps && i % 32 == 0)
            b.set(f, f.freq * std::pow(f.to / f.freq, static_cast<double>(i) / n), rate);
        buf[i] = b.run(buf[i]);
    }
}

void delay(const DelaySpec& d, std::vector<double>& buf, int32_t rate) {
    const auto lag = std::max<std::size_t>(1, static_cast<std::size_t>(d.time * rate));
    std::vector<double> line(lag, 0.0);
    std::size_t at = 0;
    for (double& x : buf) {
        // The slot is read before it is overwritten, so it holds what went in lag samples ago. The
        // echo fades out as long as the feedback is below 1.
        const double echoed = line[at];
        line[at] = x + echoed * d.feedback;
        at = (at + 1) % lag;
        x += echoed * d.mix;
    }
}

// A small room: four damped combs in parallel, then two all-passes.
void reverb(const ReverbSpec& r, std::vector<double>& buf, int32_t rate) {
    constexpr std::array<double, 4> combMs = {29.7, 37.1, 41.1, 43.7};
    constexpr std::array<double, 2> passMs = {5.0, 1.7};
    const double scale = 0.6 + r.size * 1.4;
    // Sizes from 0 to 1 give a feedback of 0.7 to 0.95, under 1 so that the tail dies away.
    const double feedback = 0.7 + r.size * 0.25;
    std::vector<double> wet(buf.size(), 0.0);
    for (double ms : combMs) {
        const auto len = std::max<std::size_t>(1, static_cast<std::size_t>(ms * scale * rate / 1000));
        std::vector<double> line(len, 0.0);
        double low = 0;
        std::size_t at = 0;
        for (std::size_t i = 0; i < buf.size(); ++i) {
            const double out = line[at];
            // A low-pass inside the loop takes more off the highs on each round trip, so the tail
            // grows duller as it fades.
            low = out * (1 - r.damp) + low * r.damp;
            line[at] = buf[i] + low * feedback;
            at = (at + 1) % len;
            wet[i] += out * 0.25;
        }
    }
    for (double ms : passMs) {
        const auto len = std::max<std::size_t>(1, static_cast<std::size_t>(ms * rate / 1000));
        std::vector<double> line(len, 0.0);
        std::size_t at = 0;
        for (double& x : wet) {
            const double held = line[at];
            // The all-pass spreads echoes in time but leaves the level of each frequency alone.
            const double y = -x * 0.5 + held;
            line[at] = x + held * 0.5;
            at = (at + 1) % len;
            x = y;
        }
    }
    for (std::size_t i = 0; i < buf.size(); ++i)
        buf[i] = buf[i] * (1 - r.mix * 0.5) + wet[i] * r.mix;
}

} // namespace

double oscillator(Wave w, double phase, double step) {
    // Taking off the floor also brings a negative phase, which frequency modulation can cause,
    // into 0 to 1.
    const double p = phase - std::floor(phase);
    switch (w) {
    case Wave::Sine:
        return std::sin(kTau * p);
    case Wave::Square: {
        double v = p < 0.5 ? 1.0 : -1.0;
        v += polyBlep(p, step);
        // The square falls at half a cycle, so the phase is shifted by half to put that jump at 0,
        // and the correction is subtracted.
        v -= polyBlep(std::fmod(p + 0.5, 1.0), step);
        return v;
    }
    case Wave::Triangle:
        return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Saw:
        return 2 * p - 1 - polyBlep(p, step);
    }
    return 0;
}

double NoiseSource::next(std::mt19937& random) {
    const double white = static_cast<double>(random()) / 4294967295.0 * 2 - 1;
    switch (color_) {
    case NoiseColor::White:
        return white;
    case NoiseColor::Brown:
        b_[0] = std::clamp(b_[0] * 0.98 + white * 0.12, -1.0, 1.0);
        return b_[0];
    case NoiseColor::Pink: { // a sum of first-order sections with spread poles
        b_[0] = 0.99886 * b_[0] + white * 0.0555179;
        b_[1] = 0.99332 * b_[1] + white * 0.0750759;
        b_[2] = 0.96900 * b_[2] + white * 0.1538520;
        b_[3] = 0.86650 * b_[3] + white * 0.3104856;
        b_[4] = 0.55000 * b_[4] + white * 0.5329522;
        b_[5] = -0.7616 * b_[5] - white * 0.0168980;
        const double pink = b_[0] + b_[1] + b_[2] + b_[3] + b_[4] + b_[5] + b_[6] + white * 0.5362;
        // Stored after the sum, so this term is heard one sample late.
        b_[6] = white * 0.115926;
        return pink * 0.2;
    }
    }
    return white;
}

void applyEffect(const Effect& e, std::vector<double>& buffer, int32_t rate) {
    switch (e.kind) {
    case Effect::Kind::Filter:
        filter(e.filter, buffer, rate);
        break;
    case Effect::Kind::Delay:
        delay(e.delay, buffer, rate);
        break;
    case Effect::Kind::Reverb:
        reverb(e.reverb, buffer, rate);
        break;
    case Effect::Kind::Drive:
        // Dividing by tanh(drive) keeps an input of 1 at 1 whatever the drive, which must not be
        // 0.
        for (double& x : buffer)
            x = std::tanh(x * e.drive) / std::tanh(e.drive);
        break;
    }
}

} // namespace tools::assetgen
