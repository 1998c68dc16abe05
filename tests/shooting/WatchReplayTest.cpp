// A match played with injected touches is recorded from the shooter's capture
// callbacks, then replayed as a watched match on a new rig: the replay driver,
// stepped from the drag layer's frame step on the physics-step clock, feeds
// the shooter through the callbacks a finger's drag reaches. The shooter's
// state, frame by frame from the start, and what it did are the same.

#include <gtest/gtest.h>

#include <cmath>

#include "ReplayRecording.h"
#include "RigScene.h"
#include "engine/render/Screen.h"
#include "src/core/VexaUtils.h"
#include "src/shooting/DragProcessor.h"
#include "src/shooting/SimulateTouchInput.h"
#include "src/shooting/WatchInput.h"

namespace shootingtest {
namespace {

using engine::vec3;
using Tarvo::Data::GameMode;
using Tarvo::Data::Hand;
using Tarvo::Protobuf::ProBtnEnum;
using Tarvo::Protobuf::ProTouch;
using Tarvo::Util::DragProcessor;
using Status = Shooter::Shoot_Status;

constexpr float kWidth = 1280;
constexpr float kHeight = 720;

class WatchReplay : public RigScene {
protected:
    WatchReplay() {
        world->time().fixedFrameDelta(0.02);
        world->time().fixedDeltaTime(0.02);
        engine::Screen::size(int(kWidth), int(kHeight));
    }

    double clock() const { return world->time().fixedTimeAsDouble(); }
    int offset() const { return frames - startFrame; }

    void begin(GameMode mode) {
        if (rig)
            engine::GameObject::destroyImmediate(rig->parent());
        makeRig();
        auto p = player(mode);
        p->curHand = Hand::RightHand;
        // Each match its own field, whose arrival plays out at once or waits for a skip.
        fields.push_back(std::make_unique<FieldDouble>());
        fields.back()->instantArrival = instantArrival;
        shooter->SetPlayer(&tables, p, fields.back().get());
        ASSERT_TRUE(frameUntil([this] { return (shooter->loadStatusBits() & 15) == 15; }, 30));
        shooter->OnTouchStart = [this](vec3 at) {
            log.push_back(std::to_string(offset()) + " touch " + std::to_string(std::lround(at.x)) + "," +
                          std::to_string(std::lround(at.y)));
        };
        timeline.clear();
        log.clear();
        last = shooter->Status();
        startFrame = frames;
        startClock = clock();
    }
    // The shooter's recording callbacks, written the way the recorder writes them.
    void record() {
        rec.round();
        shooter->Capture = [this](TouchStatus s, bool over, vec3 at) {
            const float t = float(clock() - startClock);
            const Tarvo::Protobuf::ProVec2 pos{at.x / kWidth, at.y / kHeight};
            if (s == TouchStatus::TouchBegin) {
                rec.touch(t, t, 0, over, pos, pos);
            } else if (s == TouchStatus::TouchEnd) {
                rec.last().end.t = t;
                rec.last().end.pos = pos;
            }
        };
        shooter->CaptureBtn = [this](ProBtnEnum b) { rec.button(float(clock() - startClock), b); };
    }
    // One frame, then what changed; a loose is settled ten frames later,
    // the way the round's end gives the shooter back in both matches.
    void step(int n = 1) {
        for (int k = 0; k < n; ++k) {
            frame();
            if (shooter->Status() != last) {
                last = shooter->Status();
                timeline.push_back(std::to_string(offset()) + " " + std::to_string(int(last)));
                loosedAt = last == Status::Loosing ? offset() : loosedAt;
            }
            if (last == Status::Loosing && offset() == loosedAt + 10)
                shooter->PlayerOnReady();
        }
    }
    void until(int at) { step(at - offset()); }
    // Runs `fn` inside the next frame, where the screen's buttons act.
    void inNextFrame(std::function<void()> fn) { shooter->callLater("scripted", 0.0f, std::move(fn)); }

    // Draws and looses, draws and lets go early, draws and cancels the aim
    // with the button, switches hands and looses again.
    void play() {
        until(2);
        touchDown({640, 360});
        until(5);
        touchMove({700, 400});
        until(40);
        touchUp({700, 400});
        until(60);
        touchDown({320, 200});
        until(66);
        touchUp({320, 200});
        until(80);
        touchDown({640, 360});
        until(115);
        inNextFrame([this] { shooter->UICancelAiming(); }); // records its BTN_CANCEL
        until(120);
        touchUp({640, 360});
        until(130);
        inNextFrame([this] {
            shooter->switchHand(Hand::LeftHand);
            rec.button(float(clock() - startClock), ProBtnEnum::BTN_HAND);
        });
        until(140);
        touchDown({900, 500});
        until(175);
        touchUp({900, 500});
        until(200);
    }

    // Replays the recording twice on new rigs; each run's timeline, touches
    // and hand are the played match's.
    void expectReplayed(int frameCount) {
        const auto played = timeline;
        const auto playedLog = log;
        const Hand playedHand = shooter->mCurPlayer->curHand;
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run);
            begin(GameMode::Watch);
            ASSERT_TRUE(DragProcessor::IsWatchMode);
            auto driver = std::make_unique<SimulateTouchInput>();
            WatchInput::Hooks hooks;
            hooks.field = fields.back().get();
            WatchInput::connect(*driver, *shooter, rec.match, hooks);
            DragProcessor::WatchStep = [&driver] { WatchInput::step(*driver); };
            touchDown({10, 10}); // a real finger in a watched match changes nothing
            step(1);
            touchUp({10, 10});
            until(frameCount);
            DragProcessor::WatchStep = nullptr;
            EXPECT_EQ(timeline, played);
            EXPECT_EQ(log, playedLog);
            EXPECT_EQ(shooter->mCurPlayer->curHand, playedHand);
        }
    }

    ReplayRecording rec;
    bool instantArrival = true;
    std::vector<std::unique_ptr<FieldDouble>> fields;
    std::vector<std::string> timeline;
    std::vector<std::string> log;
    Status last = Status::Idle;
    int loosedAt = -100;
    int startFrame = 0;
    double startClock = 0.0;
};

TEST_F(WatchReplay, TheWatchedMatchIsThePlayedOneAgain) {
    begin(GameMode::Play);
    record();
    play();
    // Two looses, a cancelled draw and a cancelled aim.
    const std::vector<std::string> expected{"3 1",   "28 2",  "42 3",  "53 0",  "61 1",  "68 0", "81 1",
                                            "106 2", "116 0", "141 1", "166 2", "177 3", "188 0"};
    ASSERT_EQ(timeline, expected);
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(shooter->mCurPlayer->curHand, Hand::LeftHand);
    ASSERT_EQ(rec.match->brec->size(), 2u);
    expectReplayed(200);
}

TEST_F(WatchReplay, AReleaseOverFinishRecordsItsCancelAndItsEnd) {
    begin(GameMode::Play);
    record();
    until(2);
    touchDown({640, 360});
    until(40);
    engine::GameObject& finish = engine::GameObject::create("finish");
    finish.tag("Finish");
    VexaUtils::pointerRaycaster() = [&finish](std::vector<engine::GameObject*>& hits) {
        hits.push_back(&finish);
    };
    touchUp({640, 360});
    until(45);
    VexaUtils::pointerRaycaster() = nullptr;
    until(60);
    ASSERT_EQ(timeline, (std::vector<std::string>{"3 1", "28 2", "42 0"}));
    // One touch, closed: its cancel, then its end in the same frame.
    ASSERT_EQ(rec.match->brec->size(), 1u);
    const ProTouch& touch = rec.last();
    EXPECT_FLOAT_EQ(rec.match->brec->front()->t, touch.end.t);
    EXPECT_GT(touch.end.t, touch.begin.t);
    expectReplayed(60);
}

TEST_F(WatchReplay, ASkippedArrivalIsSkippedAgain) {
    instantArrival = false;
    begin(GameMode::Play);
    record();
    until(2);
    touchDown({640, 360});
    until(10);
    touchUp({640, 360});
    until(30);
    ASSERT_EQ(timeline, (std::vector<std::string>{"3 1", "12 0"}));
    ASSERT_EQ(rec.match->brec->size(), 1u);
    EXPECT_EQ(rec.match->brec->front()->b, ProBtnEnum::BTN_JUMPATTEND);
    EXPECT_EQ(fields.back()->jumps, 1);
    expectReplayed(30);
    EXPECT_EQ(fields.back()->jumps, 1);

    // The recorded skip acts on its own, without the touch that came with it.
    rec = ReplayRecording();
    rec.round().button(0.1f, ProBtnEnum::BTN_JUMPATTEND);
    begin(GameMode::Watch);
    SimulateTouchInput driver;
    WatchInput::Hooks hooks;
    hooks.field = fields.back().get();
    WatchInput::connect(driver, *shooter, rec.match, hooks);
    DragProcessor::WatchStep = [&driver] { WatchInput::step(driver); };
    step(4);
    EXPECT_FALSE(shooter->VisionOk());
    step(1);
    DragProcessor::WatchStep = nullptr;
    EXPECT_TRUE(fields.back()->attendDone());
    EXPECT_TRUE(shooter->VisionOk());
}

} // namespace
} // namespace shootingtest
