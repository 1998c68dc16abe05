/*
 * Renders small sound recipes to samples and measures them instead of comparing them with stored
 * audio. Pitch is read from counted zero crossings, loudness from the mean square, and the effect
 * of filters from how far neighbouring samples jump. On top of these measures the tests check
 * tones, noise, echoes, pattern sequences, loops and levels. Recipes that give no rate are counted
 * at 22050 samples a second, so the sample positions in the tests are seconds times that number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/io/Json.h"
#include "tools/assetgen/SoundRecipe.h"

namespace {

using namespace tools::assetgen;

// Errors from parsing and from rendering both pass through to the caller, which the tests on
// refused recipes rely on.
std::vector<int16_t> render(const std::string& recipe) {
    return SoundRecipe::parse(engine::io::json::Json::parse(recipe)).render();
}

// A plain tone rises through zero once a cycle, so the count over one second is its frequency. The
// end must not lie past the last sample, as it isn't checked here.
int upwardCrossings(const std::vector<int16_t>& s, std::size_t from, std::size_t to) {
    int n = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        n += s[i - 1] < 0 && s[i] >= 0;
    return n;
}

// The mean square over the range. The sum stops at the end of the sound, but the divisor is the
// full length asked for; an empty range divides by 1 and gives 0.
double energy(const std::vector<int16_t>& s, std::size_t from, std::size_t to) {
    double e = 0;
    for (std::size_t i = from; i < to && i < s.size(); ++i)
        e += double(s[i]) * s[i];
    return e / double(std::max<std::size_t>(1, to - from));
}

// How rough the signal is: the mean size of sample-to-sample steps over the mean size.
double roughness(const std::vector<int16_t>& s) {
    // Both sums grow alike with the volume, so the ratio compares sounds of different loudness. A
    // silent signal has no roughness, as it would divide 0 by 0.
    double steps = 0, size = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        steps += std::abs(double(s[i]) - s[i - 1]);
        size += std::abs(double(s[i]));
    }
    return steps / size;
}

TEST(Synth, NoteNamesAndSweepsSetThePitch) {
    EXPECT_NEAR(noteFrequency("A4"), 440.0, 1e-9);
    // C4 lies nine semitones below A4: 440 x 2^(-9/12) = 261.626. The next two cover a sharp and a
    // flat.
    EXPECT_NEAR(noteFrequency("C4"), 261.626, 1e-3);
    EXPECT_NEAR(noteFrequency("F#3"), 184.997, 1e-3);
    EXPECT_NEAR(noteFrequency("Bb2"), 116.541, 1e-3);
    const auto a = render(R"({"seconds": 1, "rate": 22050, "gain": 0.5,
        "layers": [{"type": "tone", "freq": "A4", "attack": 0, "release": 0}]})");
    EXPECT_NEAR(upwardCrossings(a, 0, a.size()), 440, 2);
    // An exponential sweep from 200 to 800 Hz spends as long in each octave.
    const auto sweep = render(R"({"seconds": 2, "gain": 0.5,
        "layers": [{"type": "tone", "freq": 200, "to": 800, "curve": "exp", "attack": 0, "release": 0}]})");
    // One octave a second: 200 to 400 Hz in the first half, 400 to 800 Hz in the second, so the
    // second half holds twice the cycles. A linear sweep would miss this ratio.
    const int first = upwardCrossings(sweep, 0, 22050), second = upwardCrossings(sweep, 22050, 44100);
    EXPECT_NEAR(second, 2 * first, 6);
    // A bend glides the pitch down by its semitones over its time.
    const auto bent = render(R"({"seconds": 1, "gain": 0.5,
        "layers": [{"type": "tone", "freq": 880, "bend": -12, "bendTime": 0.5, "attack": 0, "release": 0}]})");
    // Twelve semitones down from 880 Hz is 440 Hz, reached after 0.5 s. The half second that
    // remains holds 220 cycles.
    EXPECT_NEAR(upwardCrossings(bent, 11025, 22050), 220, 3);
}

TEST(Synth, FiltersShapeTheNoiseTheyAreGiven) {
    // Left open inside the layer, so a test can close it as it is or add effects to that layer
    // first. The fixed seed gives the three renders the same noise.
    const std::string white =
        R"({"seconds": 1, "seed": 4, "peak": 0.8, "layers": [{"type": "noise", "color": "white")";
    const double raw = roughness(render(white + "}]}"));
    const double low = roughness(render(white + R"(, "effects": [{"type": "lowpass", "freq": 500}]}]})"));
    const double high = roughness(render(white + R"(, "effects": [{"type": "highpass", "freq": 6000}]}]})"));
    EXPECT_LT(low, raw * 0.4);
    EXPECT_GT(high, raw);
    const double pink =
        roughness(render(R"({"seconds": 1, "peak": 0.8, "layers": [{"type": "noise", "color": "pink"}]})"));
    const double brown =
        roughness(render(R"({"seconds": 1, "peak": 0.8, "layers": [{"type": "noise", "color": "brown"}]})"));
    // White, pink and brown noise hold less and less of the high frequencies, so their roughness
    // falls in that order.
    EXPECT_LT(pink, raw);
    EXPECT_LT(brown, pink);
}

TEST(Synth, DelayAndReverbRingOnAfterTheSound) {
    // Lacks its final brace, so the effects added below belong to the whole recipe and not to the
    // layer. The click is over after 0.05 s, about 1100 samples.
    const std::string click = R"({"seconds": 1, "gain": 0.5, "layers": [{"type": "tone", "freq": 1000,
        "length": 0.05, "attack": 0.001, "release": 0.01}])";
    const auto dry = render(click + "}");
    const auto echoed =
        render(click + R"(, "effects": [{"type": "delay", "time": 0.3, "feedback": 0.5, "mix": 0.5}]})");
    const auto room = render(click + R"(, "effects": [{"type": "reverb", "size": 0.8, "mix": 0.5}]})");
    // From 0.1 s on the dry click is exactly silent, so whatever the other two renders hold there
    // comes from their effect.
    EXPECT_EQ(energy(dry, 2205, 22050), 0);
    // Compares the window where the echo falls, 6615 being 0.3 x 22050, with the gap from 0.2 to
    // 0.27 s just before it.
    EXPECT_GT(energy(echoed, 6615, 6615 + 1100), energy(echoed, 4410, 6000) * 100); // the echo at 0.3 s
    EXPECT_GT(energy(room, 2205, 6615), 1000);
}

// A pattern sequence lasts as long as its patterns at the tempo, and its notes
// land on their steps.
TEST(Synth, PatternsPlayTheirNotesOnTheTemposGrid) {
    // 120 beats a minute at four steps a beat make 0.125 s a step. Three patterns of eight steps
    // are 24 steps, or 3 s.
    const char* song = R"({"tempo": 120, "stepsPerBeat": 4, "gain": 0.5,
        "instruments": {"blip": {"wave": "sine", "attack": 0.001, "release": 0.01}},
        "patterns": {"a": {"steps": 8, "notes": [["A4", 0, 1]]}, "b": {"steps": 8, "notes": [["A5", 4, 2, 0.5]]}},
        "layers": [{"type": "pattern", "instrument": "blip", "sequence": ["a", "b", "a"]}]})";
    const auto s = render(song);
    const auto at = [](double steps) {
        return static_cast<std::size_t>(steps * 22050 / 8);
    }; // 0.125 s a step
    ASSERT_EQ(s.size(), at(24));
    EXPECT_GT(energy(s, 0, at(1)), 1e6);
    // The note's release has to end within its own step; ten samples of slack allow for rounding,
    // then there is silence until the second pattern.
    EXPECT_EQ(energy(s, at(1) + 10, at(8)), 0);
    // Pattern "b" starts at step 8 and its note at its step 4, hence 12. 880 Hz for 0.25 s gives
    // 220 cycles.
    EXPECT_NEAR(upwardCrossings(s, at(12), at(14)), 220, 2); // A5 for a quarter second
    // The third entry plays "a" again, from step 16.
    EXPECT_GT(energy(s, at(16), at(17)), 1e6);
}

// A wrapping loop hears what rings on past its end at its head, so the join is
// as smooth as the inside; a one-shot sound ends at silence.
TEST(Synth, WrappingLoopsCarryTheirTailOntoTheHead) {
    // The note starts at step 12 of 16 and lasts 8, so four steps, or 0.5 s, reach past the end
    // and are laid over the start. The length stays 16 steps, or 2 s.
    const auto s = render(R"({"tempo": 120, "loop": true, "seam": "wrap", "gain": 0.4,
        "instruments": {"pad": {"wave": "sine", "attack": 0.01, "release": 0.2}},
        "patterns": {"a": {"steps": 16, "notes": [["C4", 12, 8]]}},
        "layers": [{"type": "pattern", "instrument": "pad", "sequence": ["a"]}]})");
    ASSERT_EQ(s.size(), 22050u * 2);
    EXPECT_GT(energy(s, 0, 2205), 1e6); // the note begun at step 12 sounds on over the head
    int largest = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        largest = std::max(largest, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), largest);
    const auto shot =
        render(R"({"seconds": 0.2, "gain": 0.5, "layers": [{"type": "tone", "freq": 300, "release": 0}]})");
    // Even with a release of 0 the last sample must be silent, so a sound cut short doesn't end in
    // a click.
    EXPECT_EQ(shot.back(), 0);
}

// With "peak" the mix is scaled to the level asked for, here half of full scale although the
// layer's gain is 3. With a plain "gain" the same layer would exceed full scale, and rendering
// must throw rather than cut off the tops.
TEST(Synth, PeakSetsTheLoudestSampleAndAClippingMixIsRefused) {
    const auto s =
        render(R"({"seconds": 0.5, "peak": 0.5, "layers": [{"type": "tone", "freq": 100, "gain": 3}]})");
    int loudest = 0;
    for (int16_t v : s)
        loudest = std::max(loudest, std::abs(int(v)));
    EXPECT_NEAR(loudest, 0.5 * 32767, 2);
    EXPECT_THROW(
        render(R"({"seconds": 0.5, "gain": 1, "layers": [{"type": "tone", "freq": 100, "gain": 3}]})"),
        RecipeError);
}

TEST(Synth, BrokenSequencesNameTheirKey) {
    // A pattern of 4 steps has steps 0 to 3, so a note at step 4 is refused, even though no layer
    // plays that pattern. A delay with feedback 1 is refused too: its echoes would never die away.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"layers": [{"type": "pattern", "instrument": "x", "sequence": ["a"]}]})", "\"tempo\""},
        {R"({"tempo": 100, "patterns": {"a": {"notes": []}}, "instruments": {"x": {}},
            "layers": [{"type": "pattern", "instrument": "y", "sequence": ["a"]}]})",
         "\"layers[0].instrument\""},
        {R"({"tempo": 100, "instruments": {"x": {}},
            "layers": [{"type": "pattern", "instrument": "x", "sequence": ["b"]}]})",
         "\"layers[0].sequence\""},
        {R"({"tempo": 100, "patterns": {"a": {"steps": 4, "notes": [["C4", 4, 1]]}}, "layers": [{"type": "tone"}]})",
         "\"patterns.a.notes[0]\""},
        {R"({"seconds": 1, "layers": [{"type": "tone", "freq": "H2"}]})", "\"layers[0].freq\""},
        {R"({"seconds": 1, "layers": [{"type": "tone", "effects": [{"type": "chorus"}]}]})",
         "\"layers[0].effects[0].type\""},
        {R"({"seconds": 1, "layers": [{"type": "tone", "effects": [{"type": "delay", "feedback": 1}]}]})",
         "\"layers[0].effects[0].feedback\""},
        {R"({"seconds": 1, "seam": "cut", "layers": [{"type": "tone"}]})", "\"seam\""},
        {R"({"tempo": 100, "instruments": {"x": {"type": "drum"}}, "layers": [{"type": "tone"}]})",
         "\"instruments.x.type\""},
    };
    for (const auto& [recipe, named] : cases) {
        try {
            // Run for its exception alone; the samples are dropped.
            render(recipe);
            ADD_FAILURE() << recipe;
        } catch (const RecipeError& e) {
            EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
        }
    }
}

} // namespace
