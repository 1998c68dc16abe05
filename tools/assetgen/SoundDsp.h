#pragma once
// The signal pieces the sound recipes are built from: band-limited
// oscillators, coloured noise, a resonant filter with a frequency sweep, a
// feedback delay, a small room reverb and a soft-clipping drive. Each works on
// whole buffers of doubles at one sample rate, so a recipe renders the same
// samples on every machine.

#include <cstdint>
#include <random>
#include <vector>

namespace tools::assetgen {

enum class Wave { Sine, Square, Triangle, Saw };
enum class NoiseColor { White, Pink, Brown };

// One sample of a wave at `phase` (in cycles) whose phase advances by `step`
// cycles a sample; square and saw are smoothed at their jumps (polyBLEP) so
// high notes do not alias into hiss.
double oscillator(Wave w, double phase, double step);

// Noise whose colour is kept between draws. The draws come from the recipe's
// one generator, so the same seed gives the same noise everywhere.
class NoiseSource {
public:
    explicit NoiseSource(NoiseColor c) : color_(c) {}
    double next(std::mt19937& random);

private:
    NoiseColor color_;
    double b_[7]{}; // pink: the filter's states; brown: b_[0]
};

struct FilterSpec {
    enum class Kind { Lowpass, Highpass, Bandpass } kind = Kind::Lowpass;
    double freq = 1000, to = -1; // to < 0: no sweep; else an exponential sweep over the buffer
    double q = 0.707;
};

struct DelaySpec {
    double time = 0.25, feedback = 0.35, mix = 0.3;
};

struct ReverbSpec {
    double size = 0.5, damp = 0.4, mix = 0.25;
};

struct Effect {
    enum class Kind { Filter, Delay, Reverb, Drive } kind = Kind::Filter;
    FilterSpec filter;
    DelaySpec delay;
    ReverbSpec reverb;
    double drive = 1; // Drive: the gain into the soft clip
};

// Runs the effect over the buffer in place.
void applyEffect(const Effect& e, std::vector<double>& buffer, int32_t rate);

} // namespace tools::assetgen
