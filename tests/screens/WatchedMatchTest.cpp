// The watched match's own parts: each round takes the recorded wind, and the
// report keeps the wind that was drawn, so a broken draw shows as "differs".

#include <gtest/gtest.h>

#include <memory>

#include "src/screens/ReplayReport.h"
#include "src/screens/WatchedMatch.h"
#include "src/shooting/WindManager.h"

namespace {

using namespace Tarvo::Protobuf;

std::shared_ptr<ProMatch> recordingWithWinds(std::initializer_list<ProVec2> winds) {
    auto match = std::make_shared<ProMatch>();
    match->rec.emplace().push_back(std::make_shared<ProMatchBegin>());
    for (const ProVec2& w : winds) {
        auto round = std::make_shared<ProRoundBegin>();
        round->w = w;
        match->rec->push_back(round);
    }
    match->trec.emplace();
    return match;
}

class WatchedWindTest : public ::testing::Test {
protected:
    void SetUp() override { WindManager::Instance(&wind); }
    void TearDown() override { WindManager::Instance(nullptr); }
    WindManager wind;
};

TEST_F(WatchedWindTest, EachRoundTakesTheRecordedWindAndTheReportKeepsTheDrawnOne) {
    Screens::WatchedMatch watched(recordingWithWinds({{0.01f, 0.0f}, {0.02f, -0.01f}}));
    Screens::ReplayReport& report = Screens::ReplayReport::Instance();
    report.begin(watched.match());
    wind.m_activatedWindForce = {0.01f, 0.0f, 0.0f}; // the match's draw
    watched.roundStart();
    EXPECT_EQ(wind.realWind(), engine::vec3(0.01f, 0.0f, 0.0f));
    watched.roundStart(); // no new draw: the drawn wind is still the match's
    EXPECT_EQ(wind.realWind(), engine::vec3(0.02f, -0.01f, 0.0f));
    report.roundEnd(0);
    report.finish();
    const auto lines = report.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "replay: wind recorded (0.01,0) (0.02,-0.01), replayed (0.01,0) (0.01,0)"),
              lines.end());
    EXPECT_FALSE(report.matches()) << "the second round's recorded wind is not the one drawn";
}

TEST_F(WatchedWindTest, ARoundPastTheRecordingKeepsItsDrawnWind) {
    Screens::WatchedMatch watched(recordingWithWinds({}));
    Screens::ReplayReport::Instance().begin(watched.match());
    wind.m_activatedWindForce = {0.03f, 0.0f, 0.0f};
    watched.roundStart();
    EXPECT_EQ(wind.realWind(), engine::vec3(0.03f, 0.0f, 0.0f));
    EXPECT_EQ(watched.lastRecordTime(), 0.0f);
}

} // namespace
