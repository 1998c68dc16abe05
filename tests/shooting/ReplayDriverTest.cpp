// The replay driver on its own: a recording made entry by entry, receivers
// that log what reaches them with the frame it reached them in, and a clock
// that advances one fixed step a frame, as the physics-step clock does.

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "ReplayRecording.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "src/core/MonoAsyncTask.h"
#include "src/shooting/SimulateTouchInput.h"
#include "src/shooting/TouchLineCamera.h"

namespace shootingtest {
namespace {

using Tarvo::Protobuf::ProBtnEnum;
using Tarvo::Protobuf::ProVec2;
using Dispatch = SimulateTouchInput::Dispatch;
using Status = SimulateTouchInput::MoveEndStatus;
using Events = std::vector<std::string>;

// Takes the end message the way the game's root object does.
class GlobalProbe : public engine::Behaviour {
public:
    // One entry for each message that arrived, so its size tells how often the replay announced
    // its end.
    std::vector<std::string> received;

protected:
    void bindMethods() override {
        // The any_cast throws for a payload that is not a std::string, so an entry in received
        // also shows that the message carried that type.
        bindMethod("OnGameVideoFinished",
                   [this](const std::any& a) { received.push_back(std::any_cast<std::string>(a)); });
    }
};

class ReplayDriver : public ::testing::Test {
protected:
    ReplayDriver() {
        std::string error;
        // The ASSERT macros cannot be used in a constructor, so a layer file that fails to load is
        // reported and the test still runs on.
        EXPECT_TRUE(world.layers().readFile(
            std::string(GAME_SOURCE_DIR) + "/content/Resources/Settings/Layers.json", error));
        world.time().fixedFrameDelta(0.02);
        // Recorded positions are fractions of the screen, and this size gives them distinct
        // pixels: (0.7, 0.6) is (700, 300).
        engine::Screen::size(1000, 500);
        probe = &engine::GameObject::create("Global").add<GlobalProbe>();
        Tarvo::Util::MonoAsyncTask::Instance();
        driver = std::make_unique<SimulateTouchInput>();
    }
    // A test's sink may refer to its locals, so it is dropped here, before the members are
    // destroyed.
    ~ReplayDriver() override { engine::log::setSink({}); }

    // The frame number leads so that between() can read it back. An aim sample logs the x of both
    // its vectors, so sample 3 of a built touch, played in frame 9, reads "9 ing 3,13".
    std::string at(const char* what, float x, float y) const {
        std::ostringstream s;
        s << frameNo << ' ' << what << ' ' << x << ',' << y;
        return s.str();
    }
    // Registers the logging callbacks, then starts at the present clock. They read endStatus and
    // cancelTakesAim when called, so a test can change either while the replay runs.
    void start(const ReplayRecording& r) {
        driver->RegisterAim(
            r.match, [this](engine::vec3 p) { events.push_back(at("start", p.x, p.y)); },
            [this](engine::vec3 p) {
                events.push_back(at("end", p.x, p.y));
                return endStatus;
            },
            [this](ProVec2 v1, ProVec2 v2) { events.push_back(at("ing", v1.x, v2.x)); });
        driver->RegisterBtnCallBack(ProBtnEnum::BTN_CANCEL, [this] {
            events.push_back(at("cancel", 0, 0));
            return cancelTakesAim;
        });
        driver->StartSimulate(clock);
    }
    // The world steps before frameNo and clock move on, so code run by the step still sees the
    // previous frame's number, while Update sees the new one. After driver.reset() the world goes
    // on alone.
    void frame(int n = 1) {
        for (int k = 0; k < n; ++k) {
            world.step();
            ++frameNo;
            clock += 0.02;
            if (driver)
                driver->Update(clock);
        }
    }
    // The events of frames [from, to].
    Events between(int from, int to) const {
        Events out;
        for (const std::string& e : events) {
            // std::stoi stops at the space, so "31 start 0.5,0.5" gives 31; an event without a
            // leading number would throw.
            const int f = std::stoi(e);
            if (f >= from && f <= to)
                out.push_back(e);
        }
        return out;
    }

    // Declared before the driver and so destroyed after it: the driver goes while its world still
    // exists.
    engine::World world;
    GlobalProbe* probe = nullptr;
    std::unique_ptr<SimulateTouchInput> driver;
    Events events;
    // What the end callback answers; Loosing makes the driver hold back the next touch until
    // RoundEndAnim.
    Status endStatus = Status::None;
    bool cancelTakesAim = true;
    double clock = 3.5; // any clock: times count from the start
    int frameNo = 0;
};

TEST_F(ReplayDriver, QueriesAnswerFromTheRecordingAndThePlace) {
    // With no recording registered every query must give a neutral answer instead of reaching for
    // a missing match.
    SimulateTouchInput bare;
    EXPECT_EQ(bare.maxIdx(), 0);
    EXPECT_EQ(bare.MaxRound(), 0);
    EXPECT_EQ(bare.MaxTouch(), 0);
    EXPECT_EQ(bare.curRound(), nullptr);
    EXPECT_EQ(bare.getCurrentTouch(), nullptr);
    EXPECT_EQ(bare.getCurrentWind(), engine::vec3(0.0f));
    EXPECT_EQ(bare.curFrameTime(), 0.0f);
    EXPECT_EQ(bare.curFrameCount(), 0);
    EXPECT_EQ(bare.curPoint(), engine::vec2(0.0f));
    EXPECT_EQ(bare.lastPoint(), engine::vec2(0.0f));
    EXPECT_EQ(bare.maxBtnCount(), 0);
    EXPECT_FALSE(bare.hasJumpAttend());
    EXPECT_EQ(bare.curBtn(), nullptr);
    EXPECT_EQ(bare.curBtnTime(), 0.0f);
    EXPECT_EQ(SimulateTouchInput::nextTouchBeginTime(nullptr), std::numeric_limits<float>::max());

    auto empty = std::make_shared<Tarvo::Protobuf::ProMatch>();
    empty->rec.emplace();
    bare.RegisterAim(empty, {}, {}, {});
    // An empty entry list gives -1, unlike the 0 given above when there is no recording at all.
    EXPECT_EQ(bare.MaxTouch(), -1);

    ReplayRecording r;
    r.round({1, 2}).touch(0.1f, 0.5f, 3).touch(1, 2).round({3, 4}).touch(3, 4);
    r.entry(std::make_shared<Tarvo::Protobuf::ProTMove>());
    r.button(0.4f, ProBtnEnum::BTN_HAND).button(0.9f, ProBtnEnum::BTN_JUMPATTEND);
    r.track(0.2f, {{0.1f, 0.2f}, {0.3f, 0.4f}});
    start(r);
    struct Case {
        // Calls to JumpNextTouch made before this row is checked. The driver is shared by the
        // rows, so the jumps add up and the order of the rows matters.
        int jumps;
        int round, touchesInRound;
        engine::vec3 wind;
        float touchBegin; // -1: no current touch
    };
    const Case cases[] = {
        {0, 0, 2, {1, 2, 0}, 0.1f},  {1, 0, 2, {1, 2, 0}, 1.0f}, {1, 1, 2, {3, 4, 0}, 3.0f},
        {1, 1, 2, {3, 4, 0}, -1.0f}, // the entry after the last touch is not a touch
        {1, 2, 0, {0, 0, 0}, -1.0f}, // past the last round
    };
    // The opening match entry counts too: one for it, two rounds, three touches and the move make
    // 7.
    EXPECT_EQ(driver->maxIdx(), 7);
    EXPECT_EQ(driver->MaxRound(), 2);
    for (const Case& c : cases) {
        for (int k = 0; k < c.jumps; ++k)
            driver->JumpNextTouch();
        SCOPED_TRACE(c.round);
        EXPECT_EQ(driver->roundIndex(), c.round);
        EXPECT_EQ(driver->MaxTouch(), c.touchesInRound);
        EXPECT_EQ(driver->getCurrentWind(), c.wind);
        EXPECT_EQ(driver->curRound() != nullptr, c.round < 2);
        auto touch = driver->getCurrentTouch();
        EXPECT_EQ(touch ? touch->begin.t : -1.0f, c.touchBegin);
    }
    EXPECT_EQ(driver->maxBtnCount(), 2);
    EXPECT_TRUE(driver->hasJumpAttend());
    EXPECT_EQ(driver->curBtn()->b, ProBtnEnum::BTN_HAND);
    EXPECT_FLOAT_EQ(driver->curBtnTime(), 0.4f);
    EXPECT_FLOAT_EQ(driver->curFrameTime(), 0.2f);
    EXPECT_EQ(driver->curFrameCount(), 2);
    EXPECT_EQ(driver->curPoint(), engine::vec2(0.0f)); // waiting: no point yet
    // Ten frames of 0.02 reach the track's time of 0.2. Showing a point advances the index, so
    // trackPoint is already 1 and curPoint is the one still to come.
    frame(10);                                         // the track starts and shows its first point
    EXPECT_EQ(driver->trackPoint(), 1);
    EXPECT_EQ(driver->curPoint(), engine::vec2(0.3f, 0.4f));
    EXPECT_EQ(driver->lastPoint(), engine::vec2(0.1f, 0.2f));
    frame();
    EXPECT_EQ(driver->lastPoint(), engine::vec2(0.0f)); // past the track's points
    // Setting the touch resets its sample index.
    driver->curTouch(std::make_shared<Tarvo::Protobuf::ProTouch>());
    EXPECT_EQ(driver->touchMoveIndex(), 0);
    EXPECT_FALSE(driver->curTouchUI());
}

TEST_F(ReplayDriver, NothingHappensBeforeTheStart) {
    ReplayRecording r;
    r.round().touch(0, 0.1f).button(0, ProBtnEnum::BTN_CANCEL).track(0, {{0.5f, 0.5f}});
    // Registered by hand because start() would also start the replay. Every entry is due at time
    // 0, so nothing but the missing start holds them back.
    driver->RegisterAim(r.match, [this](engine::vec3) { events.push_back("start"); }, {}, {});
    frame(10);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(driver->inited());
    EXPECT_EQ(engine::GameObject::findByName("TouchLineCamera"), nullptr);
    driver->StartSimulate(clock);
    EXPECT_NE(engine::GameObject::findByName("TouchLineCamera"), nullptr);
    // The 0.2 seconds that passed before the start do not count: after one frame the touch has
    // begun, but its end at 0.1 has not come.
    frame();
    EXPECT_EQ(events, Events{"start"});
}

TEST_F(ReplayDriver, TouchesStartEndAndFeedOneSampleAFrame) {
    struct Case {
        const char* what;
        float begin, end;
        int samples;
        Events expected; // frames 1..40
    };
    // The start takes frame 5 for itself and the samples follow from frame 6 to frame 30. The end
    // waits for its own time, 0.7 / 0.02 = frame 35.
    Events slow{"5 start 0.2,0.3"};
    for (int k = 0; k < 25; ++k)
        slow.push_back(std::to_string(6 + k) + " ing " + std::to_string(k) + "," + std::to_string(10 + k));
    slow.push_back("35 end 0.7,0.8");
    // The end is due in frame 10, after samples 0 to 3 have been played. Sample 24 is then applied
    // ahead of the end call, so the aim finishes where the recording did although 4 to 23 are left
    // out.
    Events quick{"5 start 0.2,0.3", "6 ing 0,10",   "7 ing 1,11",    "8 ing 2,12",
                 "9 ing 3,13",      "10 ing 24,34", "10 end 0.7,0.8"};
    const Case cases[] = {
        // 25 samples take 25 frames whatever frameInv says; the end comes in
        // the first frame reaching its time, a float rounding below it included.
        {"paced", 0.1f, 0.7f, 25, slow},
        // An end that comes first applies the last sample in its frame.
        {"cut short", 0.1f, 0.2f, 25, quick},
        {"no samples", 0.1f, 0.16f, 0, {"5 start 0.2,0.3", "8 end 0.7,0.8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        frameNo = 0;
        // Each case needs a driver that has played nothing; start() then registers the callbacks
        // on the new one.
        driver = std::make_unique<SimulateTouchInput>();
        ReplayRecording r;
        // The second touch, at 100 seconds, is never reached and keeps the replay from ending
        // within the 40 frames.
        r.round().touch(c.begin, c.end, c.samples, false, {0.2f, 0.3f}, {0.7f, 0.8f}).touch(100, 101);
        start(r);
        frame(40);
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(ReplayDriver, ATouchBegunOnTheInterfaceIsSkippedWithoutAnyCall) {
    ReplayRecording r;
    r.round().touch(0.1f, 0.3f, 4, true).touch(0.2f, 0.3f);
    start(r);
    frame(5);
    EXPECT_TRUE(events.empty());
    // The first touch is passed over at its begin time, in frame 5, and its four samples and its
    // end go with it.
    EXPECT_EQ(driver->touchIndex(), 1);
    EXPECT_EQ(driver->disMode(), Dispatch::dis_none);
    frame(10);
    EXPECT_EQ(events, (Events{"10 start 0.5,0.5", "15 end 0.5,0.5"}));
}

// The second touch is due in frame 10 but must wait for RoundEndAnim. Meanwhile the button comes
// in frame 15 and the second track starts in frame 29, which puts its point index at 2 after frame
// 30.
TEST_F(ReplayDriver, ALooseHoldsTouchesBackUntilTheRoundEndsButNotButtonsOrTheTrack) {
    ReplayRecording r;
    r.round().touch(0.02f, 0.1f).touch(0.2f, 0.3f);
    r.button(0.3f, ProBtnEnum::BTN_HAND);
    r.track(0.02f, {{0.1f, 0.1f}}).track(0.58f, {{0.2f, 0.2f}, {0.3f, 0.3f}});
    bool hand = false;
    start(r);
    driver->RegisterBtnCallBack(ProBtnEnum::BTN_HAND, [&] { return hand = true; });
    endStatus = Status::Loosing;
    frame(30);
    EXPECT_EQ(events, (Events{"1 start 0.5,0.5", "5 end 0.5,0.5"}));
    EXPECT_TRUE(hand);
    EXPECT_EQ(driver->trackIndex(), 1);
    EXPECT_EQ(driver->trackPoint(), 2); // the second track goes on
    // Put back before the held touch plays, or its end would start another wait.
    endStatus = Status::None;
    driver->RoundEndAnim(true);
    frame(6);
    // Both times have long passed, yet the start and the end still take a frame each.
    EXPECT_EQ(between(31, 36), (Events{"31 start 0.5,0.5", "32 end 0.5,0.5"}));
    // The loose asked the line to end: a second after it, the next point starts a new one.
    EXPECT_FALSE(driver->lineDrawer()->needsNewLine());
    // This is frame 36, about 0.6 seconds after the loose in frame 5. Twenty more frames make 56,
    // just past the full second.
    frame(20);
    EXPECT_TRUE(driver->lineDrawer()->needsNewLine());
}

TEST_F(ReplayDriver, ACancelThatEndsAnAimAbandonsTheTouchOneDuringTheDrawDoesNot) {
    ReplayRecording r;
    r.round().touch(0.02f, 0.4f, 10).touch(0.5f, 0.6f);
    r.button(0.1f, ProBtnEnum::BTN_CANCEL);
    start(r);
    frame(40);
    // The cancel in frame 5 goes before that frame's sample, so sample 3 is never fed, and the end
    // due in frame 20 is not called either. The next touch keeps its own time, frame 25.
    EXPECT_EQ(events, (Events{"1 start 0.5,0.5", "2 ing 0,10", "3 ing 1,11", "4 ing 2,12", "5 cancel 0,0",
                              "25 start 0.5,0.5", "30 end 0.5,0.5"}));

    events.clear();
    frameNo = 0;
    driver = std::make_unique<SimulateTouchInput>();
    cancelTakesAim = false; // still drawing: the shooter stays in the touch
    start(r);
    frame(40);
    // The callback answered false, so the touch goes on in the same frame and sample 3 follows the
    // cancel.
    EXPECT_EQ(between(5, 5), (Events{"5 cancel 0,0", "5 ing 3,13"}));
    EXPECT_EQ(between(20, 30), (Events{"20 end 0.5,0.5", "25 start 0.5,0.5", "30 end 0.5,0.5"}));
}

TEST_F(ReplayDriver, AStrayCancelLeavesTheNextTouchAloneAndButtonsGoOneAFrame) {
    ReplayRecording r;
    r.round().touch(0.2f, 0.3f);
    // Both are due at 0.1, but one button a frame puts the second in frame 6. Their callback
    // answers true while no touch is under way, and that answer must not carry over to the touch
    // of frame 10.
    r.button(0.1f, ProBtnEnum::BTN_CANCEL).button(0.1f, ProBtnEnum::BTN_CANCEL);
    start(r);
    frame(20);
    EXPECT_EQ(events, (Events{"5 cancel 0,0", "6 cancel 0,0", "10 start 0.5,0.5", "15 end 0.5,0.5"}));
}

TEST_F(ReplayDriver, TheEndRoutineAsksToQuitSixSecondsAfterTheLastTouch) {
    ReplayRecording r;
    r.round().touch(0.02f, 0.04f).touch(0.1f, 0.12f).touch(0.2f, 0.22f);
    r.round().touch(0.3f, 0.32f).touch(0.4f, 0.42f).touch(0.5f, 0.52f);
    int asked = 0;
    int askedAtFrame = 0;
    driver->doQuitWork = [&] {
        if (++asked == 1)
            askedAtFrame = frameNo;
        // A false answer makes the routine ask again; the third, true, stops it.
        return asked == 3;
    };
    start(r);
    frame(26);
    EXPECT_EQ(events.back(), "26 end 0.5,0.5");
    EXPECT_TRUE(driver->ending());
    // Frame 324, two short of the 300 frames that six seconds take after frame 26.
    frame(298);
    EXPECT_EQ(asked, 0);
    frame(10);
    EXPECT_EQ(asked, 3);
    // One frame of tolerance covers where in a frame the wait starts and ends.
    EXPECT_NEAR(askedAtFrame, 26 + 300, 1);
    // The message is sent once, however often the quit question is repeated.
    EXPECT_EQ(probe->received, std::vector<std::string>{""});
    frame(5);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(probe->received.size(), 1u);
}

TEST_F(ReplayDriver, EmptyRoundsAreSkippedAndNoRoundsEndTheReplay) {
    ReplayRecording r;
    // Empty rounds stand both before and after the one with a touch, so skipping is tried on the
    // way in and at the end.
    r.round().round().touch(0.1f, 0.2f).round();
    start(r);
    frame(12);
    EXPECT_EQ(events, (Events{"5 start 0.5,0.5", "10 end 0.5,0.5"}));
    EXPECT_TRUE(driver->ending());

    int asked = 0;
    driver = std::make_unique<SimulateTouchInput>();
    driver->doQuitWork = [&] { return ++asked > 0; };
    start(ReplayRecording{}.touch(0.1f, 0.2f)); // no round: nothing is played
    frame(320);
    // The log was not cleared, so the two events are those of the first replay and the touch
    // outside a round added none.
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(asked, 1);
}

TEST_F(ReplayDriver, TheEndRoutineDiesWithItsDriver) {
    ReplayRecording r;
    r.round();
    int asked = 0;
    driver->doQuitWork = [&] { return ++asked > 0; };
    start(r);
    // A lone empty round is used up in the first frame, so the end routine is already waiting when
    // the driver goes.
    frame();
    EXPECT_TRUE(driver->ending());
    driver.reset();
    // Longer than the 300 frames of the wait, so a routine that outlived its driver would have
    // asked by now.
    frame(320);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(probe->received.empty());
}

TEST_F(ReplayDriver, TheFingerTrackGoesOnePixelPointAFrameThenWaitsForTheNext) {
    ReplayRecording r;
    r.track(0.1f, {{0.5f, 0.5f}, {0.6f, 0.5f}, {0.7f, 0.6f}}).track(0.3f, {{0.2f, 0.2f}});
    start(r);
    TouchLineCamera* line = driver->lineDrawer();
    ASSERT_NE(line, nullptr);
    frame(4);
    EXPECT_EQ(line->currentLine(), nullptr);
    std::vector<int> counts;
    for (int k = 0; k < 4; ++k) {
        frame();
        counts.push_back(line->pointCount());
    }
    // The track is due in frame 5 and frames 5 to 7 each add a point. Frame 8 adds none but moves
    // on to the next track, where a point index of -1 means waiting for its time.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 3})); // frame 8 gives the origin
    EXPECT_EQ(driver->trackIndex(), 1);
    EXPECT_EQ(driver->trackPoint(), -1);
    // The third point, (0.7, 0.6), on the 1000 by 500 screen.
    const engine::vec3 expected = line->overlay()->screenToWorldPoint({700, 300, 15});
    EXPECT_NEAR(glm::length(line->currentLine()->getPosition(2) - expected), 0.0f, 1e-4f);
    frame(6);
    EXPECT_EQ(line->pointCount(), 3);
    frame();
    EXPECT_EQ(line->pointCount(), 4); // frame 15: the second track's start
    frame(3);
    EXPECT_EQ(driver->trackIndex(), 4); // none left: the index runs on, one a frame
}

TEST_F(ReplayDriver, UnevenSamplesAndEntriesThatAreNotTouchesWarnOnce) {
    std::vector<std::string> warnings;
    engine::log::setSink([&](engine::log::Level l, std::string_view m) {
        if (l == engine::log::Level::Warning)
            warnings.emplace_back(m);
    });
    ReplayRecording r;
    r.round().entry(std::make_shared<Tarvo::Protobuf::ProTMove>()).touch(0.1f, 0.4f, 3);
    // Leaves three samples in v1 and two in v2; just the complete pairs can be played.
    r.last().move.v2->pop_back();
    start(r);
    frame(25);
    EXPECT_EQ(events, (Events{"5 start 0.5,0.5", "6 ing 0,10", "7 ing 1,11", "20 end 0.5,0.5"}));
    // Must stop the test on a wrong count, since the lines below index both warnings.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("not a touch"), std::string::npos);
    EXPECT_NE(warnings[1].find("playing 2"), std::string::npos);
}

} // namespace
} // namespace shootingtest
