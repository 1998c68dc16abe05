#include <gtest/gtest.h>

#include <fstream>

#include "RecorderFixture.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "src/data/proto/VexaProtobuf.h"

using namespace Tarvo::Protobuf;
using recordtest::FakeSdk;
using recordtest::RecorderFixture;
using recordtest::SdkCall;

namespace {

class Flush : public RecorderFixture {
protected:
    // A two-round match: round 0 with two touches and a cancel, round 1 with
    // one touch, a touch still open at the end and the pause press.
    void playTwoRounds() {
        rec.MatchBegin(recordtest::player(7), 31337);
        for (int round = 0; round < 2; ++round) {
            rec.RoundBegin(round, {0.5f * round, 1.25f, 3});
            for (int touch = 0; touch < 2 - round; ++touch) {
                step();
                rec.TouchBegin({0.25f, 0.75f, 0}, touch == 1);
                for (int i = 0; i < 4; ++i) {
                    step();
                    rec.TouchMove({float(i), 0.5f}, {float(i), -0.5f});
                    rec.ScreenMove({0.25f + i / 64.0f, 0.75f, 0});
                }
                if (touch == 1)
                    rec.BtnRecord(ProBtnEnum::BTN_CANCEL);
                rec.TouchEnd({0.3f, 0.7f, 0});
            }
            rec.RoundEnd(10 * (round + 1));
        }
        rec.TouchBegin({}, false);
        step();
        rec.BtnRecord(ProBtnEnum::BTN_PAUSE);
    }

    // What the recorder holds now, as the message it will hand over.
    ProMatch snapshot(std::int32_t seed) const {
        ProMatch match;
        match.rec = rec.sequence();
        match.trec = rec.screenMoves();
        match.brec = rec.buttons();
        match.fr = fps;
        match.s = seed;
        return match;
    }
};

std::string fileName(std::int64_t ticks, int fid) {
    return std::to_string(ticks) + "#" + std::to_string(fid) + ".so";
}

} // namespace

TEST_F(Flush, APlayedMatchIsWrittenExactlyInReplayOrder) {
    FakeSdk sdk;
    engine::log::Capture log;
    playTwoRounds();
    const ProMatch recorded = snapshot(31337);
    rec.MatchEnd();
    EXPECT_FALSE(std::filesystem::exists(dir / "Rec")); // nothing on the main thread
    steps.runWorker();

    const auto files = recordtest::recordings(dir / "Rec"); // the folder was made
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename().string(), fileName(kTicks, 7));
    const auto bytes = engine::io::ReadAllBytes(files[0]);
    ASSERT_TRUE(bytes);
    auto back = Tarvo::Record::WatchMatchImporter::decode(*bytes, "written");
    ASSERT_TRUE(back);
    EXPECT_EQ(recordtest::dump(*back), recordtest::dump(recorded));
    EXPECT_EQ(VexaProtobuf::serialize(*back), *bytes);
    // Once written, one line says what was kept.
    EXPECT_TRUE(log.contains("match recorded: level 7, " + std::to_string(bytes->size()) +
                             " bytes, 2 rounds, 3 touches"));

    // match begin; round 0, its two touches; round 1, its touch
    std::string kinds;
    for (const auto& r : *back->rec)
        kinds += std::to_string(int(r->Op));
    EXPECT_EQ(kinds, "23003"
                     "0");
    ASSERT_EQ(back->trec->size(), 3u);
    float last = -1;
    for (const auto& r : *back->rec)
        if (auto touch = std::dynamic_pointer_cast<ProTouch>(r)) {
            EXPECT_GT(touch->begin.t, last);
            last = touch->end.t;
        }
    ASSERT_EQ(back->brec->size(), 2u);
    EXPECT_LT(back->brec->at(0)->t, back->brec->at(1)->t);
    EXPECT_EQ(back->fr, fps);
    EXPECT_TRUE(FakeSdk::calls().empty()); // the level event waits for the main thread
}

TEST_F(Flush, FileNamesCarryTheTickCountAndTheChallenge) {
    EXPECT_EQ(Tarvo::Record::WatchMatchExporter::fileName(638712345678901234, 7), "638712345678901234#7.so");
    EXPECT_EQ(Tarvo::Record::WatchMatchExporter::fileName(31536000000000000, 0), "31536000000000000#0.so");
}

TEST_F(Flush, AFolderThatCannotBeMadeLosesOnlyTheFile) {
    FakeSdk sdk;
    { std::ofstream(dir / "Rec") << "in the way"; }
    engine::log::Capture log;
    playTwoRounds();
    rec.MatchEnd();
    steps.runAll();
    EXPECT_EQ(log.count(engine::log::Level::Error), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "Rec"));
    EXPECT_FALSE(log.contains("match recorded"));
    EXPECT_EQ(recordtest::recordings(dir.path()).size(), 1u); // no temporary file left
    ASSERT_EQ(FakeSdk::calls().size(), 1u);
    EXPECT_EQ(FakeSdk::calls()[0].entry, "brnLevelFinish");
}

TEST_F(Flush, AMatchThatCannotBeSerialisedIsLoggedAndStillReported) {
    FakeSdk sdk;
    engine::log::Capture log;
    rec.MatchBegin(recordtest::player(), 1);
    rec.BtnRecord(static_cast<ProBtnEnum>(9));
    rec.MatchEnd();
    steps.runWorker();
    EXPECT_EQ(log.count(engine::log::Level::Error), 1);
    EXPECT_TRUE(log.contains("cannot be written"));
    EXPECT_FALSE(std::filesystem::exists(dir / "Rec"));
    // The level event still goes out, with an empty record text.
    steps.runMain();
    EXPECT_EQ(FakeSdk::calls().size(), 1u);
    EXPECT_TRUE(log.contains("record text of 0 characters"));
}

TEST_F(Flush, AQuittingWorkerLeavesTheRecordingWrittenHere) {
    FakeSdk sdk;
    engine::log::Capture log;
    playTwoRounds();
    steps.workerTakes = false;
    rec.MatchEnd();
    EXPECT_EQ(recordtest::recordings(dir / "Rec").size(), 1u);
    EXPECT_TRUE(steps.main.empty());
    EXPECT_TRUE(log.contains("level event dropped"));
    EXPECT_TRUE(FakeSdk::calls().empty());
}

TEST_F(Flush, WithoutPlayerDataTheFileIsWrittenAndNoEventSent) {
    FakeSdk sdk;
    engine::log::Capture log;
    result.reset();
    playTwoRounds();
    rec.MatchEnd();
    steps.runAll();
    EXPECT_EQ(recordtest::recordings(dir / "Rec").size(), 1u);
    EXPECT_TRUE(FakeSdk::calls().empty());
    EXPECT_TRUE(log.contains("no player data"));
}
