#include <gtest/gtest.h>

#include "RecorderFixture.h"
#include "engine/base/Log.h"
#include "engine/device/NativeLibrary.h"
#include "engine/device/PublisherSdkStub.h"
#include "engine/io/Base64.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "src/core/TextCodecs.h"
#include "src/services/BrindelSdk.h"
#include "src/services/UploadToServer.h"
#include "src/services/ZephRecorder.h"

using recordtest::FakeSdk;
using recordtest::SdkCall;
using Tarvo::Data::ShootPhase;

namespace {

std::vector<SdkCall> uploadAndRun(ShootPhase phase, const std::vector<std::uint8_t>* bytes = nullptr) {
    std::vector<UploadToServer::Job> main;
    UploadToServer::upload(bytes, 60, "638712345678901234#7.so",
                           UploadToServer::LevelResult{phase, 250, 4, 7},
                           [&](UploadToServer::Job job) { main.push_back(std::move(job)); });
    EXPECT_TRUE(FakeSdk::calls().empty()); // only on the main thread
    for (auto& job : main)
        job();
    return std::exchange(FakeSdk::calls(), {});
}

} // namespace

TEST(LevelInfoEvent, EachStatusMakesItsSdkCall) {
    FakeSdk sdk;
    struct Case {
        int status, star;
        std::vector<SdkCall> calls;
    };
    const Case cases[] = {
        {0, 3, {}},
        {1, 0, {{"brnLevelStart", {12}, ""}}},
        {2, 3, {{"brnLevelFinish", {12, 5, 300, 3, 0, 0}, ""}}},
        {2, 4, {{"brnLevelFinish", {12, 5, 300, 4, 1, 1}, ""}}},
        {3, 0, {{"brnLevelFail", {12, 0, 0}, ""}}},
        {4, -1, {{"brnLevelQuit", {12, 0, 0}, ""}}},
        {4, 4, {{"brnLevelQuit", {12, 1, 1}, ""}}},
        {5, 0, {{"brnLevelStart", {12}, ""}}},
        {6, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "status " << c.status << " star " << c.star);
        FakeSdk::calls().clear();
        ZephRecorder::LevelInfoEvent(12, c.status, 5, 300, c.star, 57, "a record text");
        EXPECT_EQ(FakeSdk::calls(), c.calls);
    }
}

TEST(UploadToServer, TheGradeGivesStatusMedalAndSkill) {
    FakeSdk sdk;
    struct Case {
        ShootPhase phase;
        SdkCall call;
    };
    const Case cases[] = {
        {ShootPhase::None, {"brnLevelQuit", {7, 0, 0}, ""}},
        {ShootPhase::Fail, {"brnLevelFail", {7, 0, 0}, ""}},
        {ShootPhase::Copper, {"brnLevelFinish", {7, 5, 250, 1, 0, 0}, ""}},
        {ShootPhase::Gold, {"brnLevelFinish", {7, 5, 250, 3, 0, 0}, ""}},
        {ShootPhase::Crown, {"brnLevelFinish", {7, 5, 250, 4, 1, 1}, ""}},
    };
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.phase));
        EXPECT_EQ(uploadAndRun(c.phase, &bytes), std::vector<SdkCall>{c.call});
    }
}

TEST(UploadToServer, TheRecordTextCarriesNameAndBytes) {
    const std::vector<std::uint8_t> bytes{0x12, 0x00, 0xFF, 0x7A, 0x2E, 0x73, 0x6F};
    const std::string name = "638712345678901234#7.so";
    const std::string text = UploadToServer::recordText(&bytes, name);
    const std::string inner = Tarvo::Util::GZip::Decompress(text);
    const auto cut = inner.find(".so");
    ASSERT_NE(cut, std::string::npos);
    EXPECT_EQ(inner.substr(0, cut + 3), name);
    EXPECT_EQ(engine::io::Base64Decode(inner.substr(cut + 3)), bytes);

    EXPECT_EQ(UploadToServer::recordText(nullptr, name), "");
    EXPECT_EQ(Tarvo::Util::GZip::Decompress(UploadToServer::recordText(&bytes, "")),
              engine::io::Base64Encode(bytes));
}

namespace {
class HandOver : public recordtest::RecorderFixture {};
} // namespace

TEST_F(HandOver, TheResultIsTakenWhenTheMatchEnds) {
    FakeSdk sdk;
    engine::log::Capture log;
    rec.MatchBegin(recordtest::player(7), 1);
    rec.MatchEnd();
    // The game scene applies the result and a new match picks another challenge.
    result = UploadToServer::LevelResult{ShootPhase::None, 0, 0, 8};
    steps.runAll();
    EXPECT_EQ(FakeSdk::calls(), (std::vector<SdkCall>{{"brnLevelFinish", {7, 10, 120, 3, 0, 0}, ""}}));
    // The frame rate and a record text reached the event, and no further.
    EXPECT_TRUE(log.contains("fps 58, record text of "));
    EXPECT_FALSE(log.contains("record text of 0 characters"));
}

TEST_F(HandOver, AFinishedMatchReachesTheStandInsEventLog) {
    engine::device::PublisherSdkStub::Settings settings;
    settings.eventLog = dir / "events.jsonl";
    engine::device::PublisherSdkStub::Configure(settings);
    BrindelSdk::resetForTests();
    result = UploadToServer::LevelResult{ShootPhase::Crown, 480, 11, 7};
    rec.MatchBegin(recordtest::player(7), 1);
    rec.RoundBegin(0, {});
    rec.MatchEnd();
    steps.runAll();
    const auto text = engine::io::ReadAllText(dir / "events.jsonl");
    ASSERT_TRUE(text);
    const auto events = engine::io::json::ParseLines(*text);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], "LevelFinish");
    EXPECT_EQ(events[0]["level"], 7);
    EXPECT_EQ(events[0]["moves"], 12);
    EXPECT_EQ(events[0]["score"], 480);
    EXPECT_EQ(events[0]["star"], 4);
    EXPECT_EQ(events[0]["skillLv"], 1);
    EXPECT_EQ(events[0]["screenInfo"], "");
    engine::device::PublisherSdkStub::Configure({});
    BrindelSdk::resetForTests();
}
