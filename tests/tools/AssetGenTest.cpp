/*
 * Runs sound recipes through the generator in memory and through its command-line entry, then
 * checks the built game's sound files against the same standards. The first tests share one
 * looping recipe and look at its bytes, its samples and its loop point. Faulty recipes must throw
 * an error that names the key, and through run() that error becomes an exit code and a message
 * with no file left behind. The last test reads the sound table and the generated clips from the
 * source and resource folders, so it needs a finished content build.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/audio/AudioClip.h"
#include "engine/io/Json.h"
#include "tests/support/TempDir.h"
#include "tools/assetgen/AssetGen.h"
#include "tools/assetgen/SoundRecipe.h"
#include "tools/assetgen/WavFile.h"

namespace {

namespace fs = std::filesystem;
using namespace tools::assetgen;

// Half a second at 8000 samples a second makes 4000 samples, the count that the tests below
// expect. The noise layer is what makes the seed matter; the tone and the notes don't need one.
const char* kLoop = R"({ "seconds": 0.5, "rate": 8000, "seed": 9, "loop": true, "loopFade": 0.05,
  "layers": [ { "type": "noise", "color": "brown", "smooth": 0.5, "gain": 0.8 },
              { "type": "tone", "wave": "square", "freq": 200, "to": 300, "gain": 0.2 },
              { "type": "notes", "wave": "saw", "notes": [[440, 0, 0.2], [660, 0.2, 0.2]], "gain": 0.2 } ] })";

// Binary mode keeps the bytes as they are on disk. A file that can't be opened gives an empty
// string, which the content test uses to detect a missing clip.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(AssetGen, ASoundRecipeGivesTheSameWavEveryTime) {
    const std::string a = generate("sound", kLoop), b = generate("sound", kLoop);
    EXPECT_EQ(a, b);
    // A 44-byte header and 4000 samples of two bytes each: 8044 bytes.
    ASSERT_EQ(a.size(), 44u + 4000u * 2);
    EXPECT_EQ(a.substr(0, 4), "RIFF");
    // Starts at offset 8 to step over the four size bytes that follow "RIFF".
    EXPECT_EQ(a.substr(8, 8), "WAVEfmt ");
    auto clip =
        engine::AudioClip::loadMemory(std::span(reinterpret_cast<const uint8_t*>(a.data()), a.size()), "x");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 0.5f, 1e-3f);

    std::string other = kLoop;
    // The 9 is the length of the text being replaced, which happens to equal the seed; a change to
    // the seed's spelling in kLoop has to be followed here.
    other.replace(other.find("\"seed\": 9"), 9, "\"seed\": 8");
    EXPECT_NE(generate("sound", other), a); // the seed drives the noise
}

TEST(AssetGen, LoopingSoundsRunOnFromTheirEndIntoTheirStart) {
    // Parsed and rendered directly, without the WAV step, so the samples can be compared as
    // numbers.
    const auto recipe = SoundRecipe::parse(engine::io::json::Json::parse(kLoop));
    const auto s = recipe.render();
    ASSERT_EQ(s.size(), 4000u);
    // The step across the loop point is no larger than the steps inside the sound.
    int largest = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        largest = std::max(largest, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), largest);
}

TEST(AssetGen, BrokenRecipesNameTheirKeyAndLeaveNoOutput) {
    // Pairs of a faulty recipe and the text its message must contain. Nested faults are named by
    // their path with indices from zero, such as layers[0].notes[0]. In the last case a fade of
    // 0.2 s doesn't fit in a sound of 0.1 s.
    const std::pair<const char*, const char*> cases[] = {
        {"{ not json", "not JSON"},
        {R"({"layers": [{"type": "tone"}]})", "\"seconds\""},
        {R"({"seconds": 1, "layers": []})", "\"layers\""},
        {R"({"seconds": 1, "colour": 2, "layers": [{"type": "tone"}]})", "\"colour\""},
        {R"({"seconds": "1", "layers": [{"type": "tone"}]})", "\"seconds\""},
        {R"({"seconds": 1, "layers": [{"type": "tone", "wave": "bell"}]})", "\"layers[0].wave\""},
        {R"({"seconds": 1, "layers": [{"type": "notes"}]})", "\"layers[0].notes\""},
        {R"({"seconds": 1, "layers": [{"type": "notes", "notes": [[1, 2]]}]})", "\"layers[0].notes[0]\""},
        {R"({"seconds": 1, "layers": [{"gain": 1}]})", "\"layers[0].type\""},
        {R"({"seconds": 1, "rate": 100, "layers": [{"type": "tone"}]})", "\"rate\""},
        {R"({"seconds": 0.1, "loop": true, "loopFade": 0.2, "layers": [{"type": "tone"}]})", "\"loopFade\""},
    };
    TempDir dir;
    for (const auto& [recipe, named] : cases) {
        try {
            generate("sound", recipe);
            // Reached when the recipe was accepted. An exception of another type isn't caught here
            // and fails the test as well.
            ADD_FAILURE() << recipe;
        } catch (const RecipeError& e) {
            EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
        }
    }
    // The temporary stream closes at the end of the statement, so the file is complete before
    // run() opens it.
    std::ofstream(dir / "bad.json") << R"({"seconds": 1, "layers": [{"type": "drum"}]})";
    // Nothing in the test makes the "Sound" folder, so run() has to create it before it can write
    // the good clip.
    const std::string out = (dir / "Sound" / "bad.wav").string();
    // Kept in a named string because argv stores its c_str(). The later assignment may move that
    // buffer, which is why the good run builds an array of its own.
    std::string recipe = (dir / "bad.json").string();
    const char* argv[] = {"assetgen", "sound", recipe.c_str(), out.c_str()};
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(4, const_cast<char**>(argv)), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(recipe), std::string::npos) << err;
    EXPECT_NE(err.find("layers[0].type"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(out));

    std::ofstream(dir / "good.json") << kLoop;
    recipe = (dir / "good.json").string();
    const char* good[] = {"assetgen", "sound", recipe.c_str(), out.c_str()};
    EXPECT_EQ(run(4, const_cast<char**>(good)), 0);
    // The command line must write the very bytes that generate() returns.
    EXPECT_EQ(readAll(out), generate("sound", kLoop));
}

// Every row of the sound table names a clip the build made; each is levelled
// (audible, never at full scale), effects and voices at 22.05 kHz, music at
// 44.1 kHz, and the looping ones join their end to their start smoothly.
TEST(Content, TheSoundTableNamesLevelledGeneratedClips) {
    const auto table =
        engine::io::json::Json::parse(readAll(fs::path(GAME_SOURCE_DIR) / "content/Tables/Sound.json"));
    // Keyed by ID, so if two rows shared an ID the later name would win.
    std::map<int, std::string> names;
    for (const auto& row : table["rows"])
        names[row["ID"].get<int>()] = row["name"].get<std::string>();
    for (int id : {1, 2, 3, 4, 5, 6, 67, 69, 99, 163, 182})
        EXPECT_TRUE(names.contains(id)) << id;
    // A set, so a clip used by several rows is examined once.
    std::set<std::string> clips;
    for (const auto& [id, name] : names)
        clips.insert(name);
    // Clips that must exist whether or not a row of the table names them.
    for (const char* byName :
         {"UI_BUTTON_CLOSE",   "UI_TURN_OUT", "UI_SETTINGMISS",   "UI3_GameGetStar", "VO_SCREAM",
          "VO_THANKS",         "SE_HIT_EYE",  "SE_SHOOT3",        "SE_BOTTLE_CRUSH", "SE_FUSE",
          "SE_BOOM1",          "SE_BOMB_FLY", "SE_THOMPSON_FIRE", "SE_TARGET_FIRE",  "SE_HIT_FRUIT_SMALL1",
          "SE_HIT_FRUIT_BIG2", "AMB_HARBOR", "AMB_GARAGE",       "AMB_DESERT",      "AMB_FACTORY"})
        clips.insert(byName);
    for (const std::string& name : clips) {
        const fs::path wav = fs::path(GAME_RESOURCES_DIR) / "Sound" / (name + ".wav");
        const std::string bytes = readAll(wav);
        // Stops at the first missing clip, since the checks below need samples to work on.
        ASSERT_FALSE(bytes.empty()) << wav;
        ASSERT_TRUE(engine::AudioClip::loadFile(wav.string())) << wav;
        const Pcm pcm = readWav(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
        const bool music = name.starts_with("BGM_");
        EXPECT_EQ(pcm.rate, music ? 44100 : 22050) << name;
        // Counts one sample per moment, as in a mono file: 44100 samples at 22050 give 2 s.
        const double seconds = double(pcm.samples.size()) / pcm.rate;
        EXPECT_TRUE(music ? seconds >= 10.0 : seconds <= 12.0) << name << ": " << seconds << " s";
        int loudest = 0, largestStep = 0;
        for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
            loudest = std::max(loudest, std::abs(int(pcm.samples[i])));
            if (i > 0)
                largestStep = std::max(largestStep, std::abs(pcm.samples[i] - pcm.samples[i - 1]));
        }
        // In 16-bit steps the loudest sample has to lie between about 9830 and 31128.
        EXPECT_LT(loudest, 32767 * 0.95) << name;
        EXPECT_GT(loudest, 32767 * 0.3) << name;
        const bool loops = music || name.starts_with("AMB_") || name.starts_with("INGAME_AMB_");
        if (loops) {
            // The jump from the last sample back to the first may be no bigger than the largest
            // one inside the clip, or the loop would click.
            EXPECT_LE(std::abs(pcm.samples.front() - pcm.samples.back()), largestStep) << name;
        }
    }
}

} // namespace
