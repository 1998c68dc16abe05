/*
 * Checks that a voice table is parsed with its defaults filled in, spoken into levelled WAV files,
 * and refused with an error that names the key at fault. Broken tables go through a helper that
 * turns the error into its text, so that each case is a search for a substring. The speaking test
 * expects real audio back from espeak-ng and so needs that program where it runs, while the WAV
 * reader is fed bytes built in memory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/io/Json.h"
#include "tools/assetgen/SoundRecipe.h"
#include "tools/assetgen/VoiceTable.h"
#include "tools/assetgen/WavFile.h"

namespace {

using namespace tools::assetgen;
using engine::io::json::Json;

// Only a RecipeError is caught; another exception, such as a JSON syntax error, leaves the helper
// and fails the test.
std::string failure(const std::string& table) {
    try {
        VoiceTable::parse(Json::parse(table));
    } catch (const RecipeError& e) {
        return e.what();
    }
    return "";
}

TEST(VoiceTable, BrokenTablesNameTheLineAndKey) {
    // The quotes belong to the expected text: "lines[0]" with its closing quote cannot match
    // "lines[0].name", so each case pins the exact key.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"voice": "en-us"})", "\"lines\""},
        {R"({"lines": [{"name": "VO_1"}]})", "\"lines[0]\""},
        {R"({"lines": [{"name": "../VO_1", "words": "one"}]})", "\"lines[0].name\""},
        {R"({"lines": [{"name": "VO_1", "words": "one"}, {"name": "VO_1", "words": "two"}]})",
         "\"lines[1].name\""},
        {R"({"lines": [{"name": "VO_1", "words": "one", "voice": "--help"}]})", "\"lines[0].voice\""},
        {R"({"lines": [{"name": "VO_1", "words": "one", "pitch": 120}]})", "\"lines[0].pitch\""},
        {R"({"lines": [{"name": "VO_1", "words": "one", "loud": 1}]})", "\"lines[0].loud\""},
        {R"({"speed": 2, "lines": [{"name": "VO_1", "words": "one"}]})", "\"speed\""},
    };
    for (const auto& [table, named] : cases)
        EXPECT_NE(failure(table).find(named), std::string::npos) << table << " -> " << failure(table);
    // The first line overrides the table's pitch of 40; the second gives neither pitch nor voice
    // and takes both from the table.
    const auto t = VoiceTable::parse(Json::parse(
        R"({"voice": "en-us+m3", "pitch": 40, "lines": [{"name": "VO_GO", "words": "Go!", "pitch": 70}, {"name": "B", "words": "b"}]})"));
    ASSERT_EQ(t.lines.size(), 2u);
    EXPECT_EQ(t.lines[0].pitch, 70);
    EXPECT_EQ(t.lines[1].pitch, 40);
    EXPECT_EQ(t.lines[1].voice, "en-us+m3");
}

// The synthesiser's line comes back trimmed, at the table's rate and peak.
TEST(VoiceTable, LinesAreSpokenAndLevelled) {
    const auto t = VoiceTable::parse(
        Json::parse(R"({"rate": 16000, "peak": 0.8, "lines": [{"name": "VO_7", "words": "Seven."}]})"));
    const auto files = t.speak("espeak-ng");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].first, "VO_7.wav");
    const auto& bytes = files[0].second;
    const Pcm pcm = readWav(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    EXPECT_EQ(pcm.rate, 16000);
    ASSERT_GT(pcm.samples.size(), 1600u); // longer than a tenth of a second
    EXPECT_LT(pcm.samples.size(), 16000u * 2);
    int loudest = 0;
    for (int16_t s : pcm.samples)
        loudest = std::max(loudest, std::abs(int(s)));
    // 0.8 of full scale is 26213.6, so a peak from 26212 to 26215 passes.
    EXPECT_NEAR(loudest, 0.8 * 32767, 2);
    EXPECT_EQ(pcm.samples.front(), 0); // faded in at the cut

    try {
        // /bin/false exits with a failure, so speak must throw, and the message must name the line
        // being spoken.
        t.speak("/bin/false");
        ADD_FAILURE();
    } catch (const RecipeError& e) {
        EXPECT_NE(std::string(e.what()).find("VO_7"), std::string::npos) << e.what();
    }
}

std::vector<uint8_t> wav8Stereo(const std::vector<std::pair<uint8_t, uint8_t>>& frames) {
    std::vector<uint8_t> b = {'R',  'I',  'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V',  'E',  'f', 'm',
                              't',  ' ',  16,  0,   0, 0, 1, 0, 2,   0,   0x40, 0x1f, 0,   0,
                              0x80, 0x3e, 0,   0,   2, 0, 8, 0, 'd', 'a', 't',  'a'};
    // The data length is written as one byte and three zeros, so at most 127 frames of two bytes
    // fit.
    const auto n = static_cast<uint8_t>(frames.size() * 2);
    b.insert(b.end(), {n, 0, 0, 0});
    for (auto [l, r] : frames)
        b.insert(b.end(), {l, r});
    return b;
}

TEST(WavFile, ReadsEightBitStereoAsMonoAndRefusesTheRest) {
    const auto b = wav8Stereo({{128, 128}, {255, 1}, {192, 192}});
    const Pcm pcm = readWav(b);
    EXPECT_EQ(pcm.rate, 8000);
    ASSERT_EQ(pcm.samples.size(), 3u);
    EXPECT_EQ(pcm.samples[0], 0);
    EXPECT_EQ(pcm.samples[1], 0); // left and right cancel
    // Eight-bit samples are unsigned about 128: 192 - 128 = 64, scaled by 256 to 16 bits.
    EXPECT_EQ(pcm.samples[2], 64 * 256);
    EXPECT_THROW(readWav(std::vector<uint8_t>{'R', 'I', 'F', 'F'}), RecipeError);
    auto noData = b;
    // 36 bytes end just before the data chunk, so the format is whole but no samples follow.
    noData.resize(36);
    EXPECT_THROW(readWav(noData), RecipeError);
    EXPECT_THROW(level(readWav(wav8Stereo({{128, 128}, {129, 127}})), 8000, 0.9), RecipeError); // silence
}

} // namespace
