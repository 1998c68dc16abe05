// The shooter's states over injected touches and direct callbacks: the draw,
// the aim, the release and every cancel, what the recorder gets, the zoom,
// the assistant and the tracked sound cues.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RigScene.h"
#include "engine/render/Camera.h"
#include "src/core/VexaUtils.h"
#include "src/shooting/DragProcessor.h"
#include "src/shooting/FingerDetect.h"

namespace shootingtest {
namespace {

using engine::GameObject;
using engine::vec3;
using Tarvo::Data::GameMode;
using Tarvo::Protobuf::ProBtnEnum;
using Tarvo::Util::DragProcessor;
using Status = Shooter::Shoot_Status;
using Phase = Shooter::Aiming_Status;
using End = Shooter::MoveEndStatus;
using ::testing::ElementsAre;

// What the recorder was handed, in order.
struct Sample {
    // Either a touch phase name or a "BTN_" label; both callbacks installed in SetUp append to one
    // list, so tests can check the order of touches against buttons.
    std::string what;
    // Copied from the second argument of Capture. Button samples store false here, so for them the
    // flag carries no information.
    bool flag = false;
    friend bool operator==(const Sample&, const Sample&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Sample& s) {
        return os << s.what << "/" << s.flag;
    }
};

// Replaces the detection with whatever cover the test has stored, so distances can be dictated
// exactly. The crosshair radius still comes from the base class.
class FingerDouble : public FingerDetect {
public:
    FingerDouble() : FingerDetect(nullptr, Tarvo::Data::Hand::RightHand) {}
    FingerCover detect(GameObject*, vec3, float) override { return cover; }
    FingerCover cover;
};

class ShooterStates : public RigScene {
protected:
    void SetUp() override {
        // Half-second clips for these cues alone. SE_SHOOT1 is left out on purpose of the tests
        // below that need a cue without a clip, so adding it here would break them.
        for (SoundEnum se : {SoundEnum::SE_READY, SoundEnum::SE_READYBREATH, SoundEnum::SE_GAUGE,
                             SoundEnum::SE_BINGOLINE, SoundEnum::SE_RESET})
            sound.lengths[se] = 0.5f;
        makeRig();
        // The status value indexes the names directly, so the array must keep the order of the
        // TouchStatus values.
        shooter->Capture = [this](TouchStatus t, bool flag, vec3) {
            static const char* names[] = {"None", "TouchBegin", "TouchMove", "TouchEnd"};
            samples.push_back({names[static_cast<int>(t)], flag});
        };
        // Only the cancel button gets a readable name; others show their number, as in "BTN_3".
        shooter->CaptureBtn = [this](ProBtnEnum b) {
            samples.push_back(
                {b == ProBtnEnum::BTN_CANCEL ? "BTN_CANCEL" : "BTN_" + std::to_string(int(b)), false});
        };
        shooter->OnShop = [this] { ++shops; };
        shooter->OnAimCancel = [this](bool show) { cancelButton.push_back(show); };
        shooter->OnAssistant = [this](float v) { assistant.push_back(v); };
    }
    // A failed ASSERT returns from this helper only, not from the test that called it, so the
    // lines after the call still run.
    void loaded(GameMode mode = GameMode::Play) { ASSERT_TRUE(load(player(mode))); }
    // The interface element under the pointer: none, or one with this tag.
    void under(const std::string& tag) {
        if (tag.empty()) {
            VexaUtils::pointerRaycaster() = nullptr;
            return;
        }
        // One button is created on first use and retagged afterwards. The raycaster reads the
        // member when it is called, so the latest tag is the one that counts.
        if (!button)
            button = &GameObject::create("button");
        button->tag(tag);
        VexaUtils::pointerRaycaster() = [this](std::vector<GameObject*>& hits) { hits.push_back(button); };
    }
    // Draws through the direct callback until the aim has started.
    void aimDirect() {
        // No release follows, so the caller gets a shooter that is still holding its aim. The
        // frames passed here also add recorder samples, which is why callers clear the list before
        // checking a release.
        shooter->OnInput(vec3(640, 360, 0));
        ASSERT_TRUE(frameUntil([this] { return shooter->Status() == Status::Aiming; }));
    }

    std::vector<Sample> samples;
    std::vector<bool> cancelButton;
    std::vector<float> assistant;
    int shops = 0;
    GameObject* button = nullptr;
};

TEST_F(ShooterStates, AFingerDrawsAimsAndLoosesAndTheRecorderSeesEveryPhase) {
    shooter->IsTrack = true;
    loaded();
    // Drops what loading may have logged, so that the exact list checked after the release holds
    // this one shot.
    aim->calls.clear();
    touchDown({640, 360});
    frame();
    // Taken after the frame that handled the touch, so the difference measured later is the draw
    // alone: 0.5 s * 60 = 30 frames, with two frames of slack.
    const int drawStart = frames;
    EXPECT_EQ(shooter->Status(), Status::Drawing);
    EXPECT_EQ(sound.count(SoundEnum::SE_READY), 1);
    touchMove({650, 360});
    ASSERT_TRUE(frameUntil([this] { return shooter->Status() == Status::Aiming; }, 40));
    // The draw takes the "pull" clip's 0.5 s at 60 frames a second.
    EXPECT_NEAR(frames - drawStart, 30, 2);
    EXPECT_EQ(sound.count(SoundEnum::SE_GAUGE), 1);
    // The zoom (0.3 s) ended before the draw time: back at Aim_Start, no assistant.
    EXPECT_EQ(shooter->aimStatus(), Phase::Aim_Start);
    EXPECT_FLOAT_EQ(shooter->eyeCamera->fieldOfView(), 34.0f);

    touchUp({650, 360});
    ASSERT_TRUE(frameUntil([this] { return shooter->Status() == Status::Loosing; }, 5));
    // Dragging stays switched off while the arrow is loosed; PlayerOnReady turns it back on at the
    // end of this test.
    EXPECT_FALSE(DragProcessor::IsActivated);
    EXPECT_THAT(aim->calls, ElementsAre("BeginTouch", "OnPull", "EndTouch"));
    // Guards front() and back() against an empty list, and also makes sure that at least one move
    // lies between them for the loop to check.
    ASSERT_GE(samples.size(), 3u);
    EXPECT_EQ(samples.front(), (Sample{"TouchBegin", false}));
    EXPECT_EQ(samples.back(), (Sample{"TouchEnd", false}));
    // Walks the samples strictly between the first and the last. Writing i + 1 < size() avoids
    // subtracting from an unsigned size.
    for (std::size_t i = 1; i + 1 < samples.size(); ++i)
        EXPECT_EQ(samples[i], (Sample{"TouchMove", true}));

    // The tracked shot reaches the arrow and the following camera.
    ASSERT_TRUE(frameUntil([this] { return arrow()->shot != nullptr; }, 10));
    // Compares addresses: the camera must follow the very shot object the arrow holds, not an
    // equal one.
    EXPECT_EQ(follow->tracked, arrow()->shot.get());
    EXPECT_FALSE(shooter->eyeCamera->enabled());
    EXPECT_TRUE(follow->curCamera()->enabled());
    EXPECT_FLOAT_EQ(follow->curCamera()->fieldOfView(), 60.0f);

    // Undoes the hand-over to the following camera: the eye camera is enabled again, the follower
    // is reset once and the arrow is readied once.
    shooter->PlayerOnReady();
    EXPECT_EQ(shooter->Status(), Status::Idle);
    EXPECT_TRUE(DragProcessor::IsActivated);
    EXPECT_TRUE(shooter->eyeCamera->enabled());
    EXPECT_EQ(follow->resets, 1);
    EXPECT_EQ(arrow()->readied, 1);
}

TEST_F(ShooterStates, ATouchOverTheInterfaceIsRecordedAndDrawsNothing) {
    loaded();
    // Even an element with the default tag blocks the draw. The touch is still recorded, and its
    // flag of true marks it as over the interface, where the free touch in the test above gave
    // false.
    under("Untagged");
    shooter->OnInput(vec3(10, 10, 0));
    EXPECT_EQ(shooter->Status(), Status::Idle);
    EXPECT_THAT(samples, ElementsAre(Sample{"TouchBegin", true}));
    under("miss"); // elements tagged "miss" do not count
    shooter->OnInput(vec3(10, 10, 0));
    EXPECT_EQ(shooter->Status(), Status::Drawing);
}

TEST_F(ShooterStates, ReleasingBeforeTheDrawTimeCancels) {
    loaded();
    struct Case {
        bool track;
        bool zoomsOut; // else the field of view is back at once
    };
    // Both cases run on the same shooter, so each must leave it idle at 60 degrees for the next
    // one to start cleanly.
    for (Case c : {Case{false, true}, Case{true, false}}) {
        shooter->IsTrack = c.track;
        shooter->OnInput(vec3(640, 360, 0));
        frame(6); // 0.1 s
        // The sound counter keeps growing across the cases, so each pass compares with its own
        // starting value.
        const int resets = sound.count(SoundEnum::SE_RESET);
        EXPECT_EQ(shooter->OnInputEnd(vec3(640, 360, 0)), End::Canceling);
        EXPECT_EQ(shooter->Status(), Status::Idle);
        EXPECT_EQ(sound.count(SoundEnum::SE_RESET), resets + 1);
        // The draw ends through a delayed call. If the cancel left it pending, the aim would start
        // later with no finger down.
        EXPECT_FALSE(shooter->isCallPending("StartAiming"));
        if (c.zoomsOut) {
            EXPECT_TRUE(shooter->CorCameraZoom.running());
        } else {
            EXPECT_FALSE(shooter->CorCameraZoom.running());
            EXPECT_FLOAT_EQ(shooter->eyeCamera->fieldOfView(), 60.0f);
        }
        // 40 frames are about 0.67 s, more than the 0.4 s left of the draw, so a surviving
        // StartAiming would show up here. It also gives the running zoom time to return to 60.
        frame(40);
        EXPECT_EQ(shooter->Status(), Status::Idle);
        EXPECT_FLOAT_EQ(shooter->eyeCamera->fieldOfView(), 60.0f);
    }
}

TEST_F(ShooterStates, ReleasingOverShopOrFinishCancelsAndClosesTheTouch) {
    loaded();
    // While aiming, over "Shop".
    aimDirect();
    // Removes the samples of the draw and the aim, leaving just what the release records: the
    // cancel button first, then the end of the touch.
    samples.clear();
    under("Shop");
    EXPECT_EQ(shooter->OnInputEnd(vec3(1, 1, 0)), End::Canceling);
    EXPECT_EQ(shooter->Status(), Status::Idle);
    EXPECT_EQ(shops, 1);
    EXPECT_THAT(samples, ElementsAre(Sample{"BTN_CANCEL", false}, Sample{"TouchEnd", false}));

    // While drawing, over "Finish": the draw is cancelled, the aim never starts.
    under("");
    shooter->OnInput(vec3(640, 360, 0));
    frame(5);
    samples.clear();
    under("Finish");
    EXPECT_EQ(shooter->OnInputEnd(vec3(1, 1, 0)), End::Canceling);
    EXPECT_EQ(shooter->Status(), Status::Idle);
    // Still one from the first half: "Finish" cancels like "Shop" but does not raise the shop
    // callback.
    EXPECT_EQ(shops, 1);
    // The same two entries as above, but the closing flag is true when the cancel interrupts a
    // draw and false when it interrupts an aim.
    EXPECT_THAT(samples, ElementsAre(Sample{"BTN_CANCEL", false}, Sample{"TouchEnd", true}));
    // Runs past the 0.5 s draw time to prove that no delayed start of the aim is left behind.
    frame(40);
    EXPECT_EQ(shooter->Status(), Status::Idle);
}

TEST_F(ShooterStates, ATouchEndWhileLoosingChangesNothing) {
    loaded();
    aimDirect();
    EXPECT_EQ(shooter->OnInputEnd(vec3(640, 360, 0)), End::Loosing);
    samples.clear();
    // The second end finds the shot already loosing. It is still recorded, yet it returns None and
    // neither restarts nor cancels the shot.
    EXPECT_EQ(shooter->OnInputEnd(vec3(640, 360, 0)), End::None);
    EXPECT_EQ(shooter->Status(), Status::Loosing);
    EXPECT_THAT(samples, ElementsAre(Sample{"TouchEnd", false}));
    EXPECT_EQ(shooter->crosshairCtrl->mCurStatus, Shooter::Bow_Anim::idle);
}

TEST_F(ShooterStates, TheCancelButtonActsOnlyWhileAiming) {
    loaded();
    // The status is set directly, without a real draw, since what matters is how the button reacts
    // to each value. The press is recorded every time, even where it has no effect.
    for (Status st : {Status::Idle, Status::Drawing, Status::Loosing}) {
        shooter->Status(st);
        samples.clear();
        shooter->UICancelAiming();
        EXPECT_EQ(shooter->Status(), st);
        EXPECT_THAT(samples, ElementsAre(Sample{"BTN_CANCEL", false}));
    }
    // The loop leaves the status at Loosing, and a new draw has to begin from Idle.
    shooter->Status(Status::Idle);
    aimDirect();
    const int resets = sound.count(SoundEnum::SE_RESET);
    shooter->UICancelAiming();
    EXPECT_EQ(shooter->Status(), Status::Idle);
    EXPECT_EQ(sound.count(SoundEnum::SE_RESET), resets + 1);
    EXPECT_EQ(aim->calls.back(), "EndTouch");
}

TEST_F(ShooterStates, TheBreathCueNeedsMoreThanEightPixels) {
    loaded();
    shooter->mlastTouch = vec3(0.0f);
    // Exactly eight pixels is the boundary and must stay silent, so the comparison is strict.
    shooter->Aiming(vec3(8, 0, 0));
    EXPECT_EQ(sound.count(SoundEnum::SE_READYBREATH), 0);
    // 16.5 lies more than eight pixels from both the origin and the previous point (16.5 - 8 =
    // 8.5), so the cue is due whichever of them is the reference.
    shooter->Aiming(vec3(16.5f, 0, 0));
    EXPECT_EQ(sound.count(SoundEnum::SE_READYBREATH), 1);
    EXPECT_EQ(shooter->LastDragging(), vec3(16.5f, 0, 0));
}

TEST_F(ShooterStates, AZoomFromThirtyFourDegreesTakesNoTime) {
    loaded();
    shooter->Status(Status::Aiming);
    // The field of view already equals the zoom's goal, so nothing is left to travel. The checks
    // below run without a single frame in between: the end of the zoom, with its aim call, line
    // cue and cancel button, must happen inside ZoomInCamera itself.
    shooter->eyeCamera->fieldOfView(34.0f);
    shooter->ZoomInCamera();
    EXPECT_EQ(shooter->aimStatus(), Phase::Aim_End);
    EXPECT_FLOAT_EQ(shooter->eyeCamera->fieldOfView(), 34.0f);
    EXPECT_EQ(aim->calls.back(), "OnAim");
    EXPECT_EQ(sound.count(SoundEnum::SE_BINGOLINE), 1);
    EXPECT_THAT(cancelButton, ElementsAre(true));
}

TEST_F(ShooterStates, TheAssistantFollowsTheFingersDistance) {
    loaded();
    auto finger = std::make_shared<FingerDouble>();
    shooter->fDetector = finger;
    // Distances are written as multiples of the radius, so the table holds if the radius is
    // retuned.
    const float r = finger->CrosshairRadius();
    shooter->aimStatus(Phase::Aim_Start);
    shooter->OnAiming(0.5f, vec3(0.0f));
    EXPECT_TRUE(assistant.empty()); // only once the zoom is done

    shooter->aimStatus(Phase::Aim_End);
    struct Case {
        CoverCrosshair cover;
        float distance;
        float strength;
        bool closeUp;
    };
    // Under full cover the strength stays at 1 up to 3r, falls in a straight line to 0.5 at 6r and
    // stays there: at 4.5r, halfway, it is 0.75. Partial cover reports -1 and switches the
    // close-up camera off, which works as a check because the case before it left the camera on.
    for (Case c : {Case{CoverCrosshair::FullyCover, 0.0f, 1.0f, true},
                   Case{CoverCrosshair::FullyCover, 3 * r, 1.0f, true},
                   Case{CoverCrosshair::FullyCover, 4.5f * r, 0.75f, true},
                   Case{CoverCrosshair::FullyCover, 6 * r, 0.5f, true},
                   Case{CoverCrosshair::FullyCover, 9 * r, 0.5f, true},
                   Case{CoverCrosshair::PartlyCover, 0.0f, -1.0f, false}}) {
        finger->cover = {c.cover, c.distance, {}};
        shooter->OnAiming(0.5f, vec3(0.0f));
        EXPECT_NEAR(assistant.back(), c.strength, 1e-5f);
        EXPECT_EQ(shooter->subEyeCamera->enabled(), c.closeUp);
    }
}

TEST_F(ShooterStates, AWatchedMatchDrawsFromTheFedCallbacksAndRecordsNothing) {
    loaded(GameMode::Watch);
    EXPECT_TRUE(DragProcessor::IsWatchMode);
    touchDown({640, 360});
    frame(3);
    EXPECT_EQ(shooter->Status(), Status::Idle); // real touches are ignored
    // The same position as the ignored touch, now through the callback a watched match is fed by;
    // this one does start the draw.
    shooter->OnInput(vec3(640, 360, 0));
    EXPECT_EQ(shooter->Status(), Status::Drawing);
    shooter->OnInputIng(vec3(660, 360, 0));
    // No frame has passed since OnInput, so the draw time cannot be over and the release counts as
    // a cancel.
    EXPECT_EQ(shooter->OnInputEnd(vec3(660, 360, 0)), End::Canceling);
    EXPECT_TRUE(samples.empty());
}

TEST_F(ShooterStates, TheFirstTouchSkipsTheArrivalAndStartsTheDraw) {
    // Keeps the arrival from finishing by itself, so the touch below has something to skip. That
    // is also why SetPlayer is called directly here and not through loaded().
    field.instantArrival = false;
    shooter->IsTrack = true;
    shooter->SetPlayer(&tables, player(), &field);
    // Waits until all four low bits of the load status are set; an earlier touch would be ignored,
    // as InputWaitsForEveryPiece shows.
    ASSERT_TRUE(frameUntil([this] { return (shooter->loadStatusBits() & 15) == 15; }, 30));
    // A value that is neither the resting 60 nor the zoomed 34, so the check below proves that the
    // skip really sets the field of view.
    shooter->eyeCamera->fieldOfView(50.0f);
    shooter->OnInput(vec3(640, 360, 0));
    EXPECT_EQ(field.jumps, 1);
    EXPECT_TRUE(shooter->VisionOk());
    EXPECT_FLOAT_EQ(shooter->eyeCamera->fieldOfView(), 60.0f);
    EXPECT_EQ(shooter->Status(), Status::Drawing);
    // The skip is logged as a button press before the touch that caused it.
    EXPECT_THAT(samples, ElementsAre(Sample{"BTN_3", false}, Sample{"TouchBegin", false}));
}

TEST_F(ShooterStates, InputWaitsForEveryPiece) {
    shooter->SetPlayer(&tables, player(), &field); // nothing has arrived yet
    shooter->OnInput(vec3(640, 360, 0));
    EXPECT_EQ(shooter->Status(), Status::Idle);
    EXPECT_EQ(shooter->OnInputEnd(vec3(640, 360, 0)), End::None);
    EXPECT_TRUE(samples.empty());
}

TEST_F(ShooterStates, ATrackedCuePlaysOnceAtATimeAndStopsAfterItsClip) {
    loaded();
    shooter->playSoundFx(SoundEnum::SE_READYBREATH);
    // The first cue is still tracked, so this call is dropped and the count stays at one.
    shooter->playSoundFx(SoundEnum::SE_READYBREATH);
    EXPECT_EQ(sound.count(SoundEnum::SE_READYBREATH), 1);
    EXPECT_TRUE(shooter->isTracked(SoundEnum::SE_READYBREATH));
    // Read while the cue is still tracked, because the entry is gone once the clip has run out.
    const int32_t channel = shooter->trackDic[SoundEnum::SE_READYBREATH];
    frame(35); // past the clip's 0.5 s
    EXPECT_FALSE(shooter->isTracked(SoundEnum::SE_READYBREATH));
    EXPECT_THAT(sound.stopped, ElementsAre(channel));
    // Once the earlier entry has expired the cue may play again. No frame runs after this, so the
    // breath is still tracked when PlayerOnReady is called below.
    shooter->playSoundFx(SoundEnum::SE_READYBREATH);
    EXPECT_EQ(sound.count(SoundEnum::SE_READYBREATH), 2);

    // A cue without a clip is never played nor tracked.
    shooter->playSoundFx(SoundEnum::SE_SHOOT1);
    EXPECT_EQ(sound.count(SoundEnum::SE_SHOOT1), 0);
    EXPECT_FALSE(shooter->isTracked(SoundEnum::SE_SHOOT1));

    // Muted: the cue is tracked on channel -1.
    sound.muted = true;
    shooter->playSoundFx(SoundEnum::SE_GAUGE);
    EXPECT_EQ(shooter->trackDic[SoundEnum::SE_GAUGE], -1);

    // Ready for the next shot: breath and line stopped, the rest forgotten.
    sound.stopped.clear();
    shooter->playSoundFx(SoundEnum::SE_BINGOLINE);
    shooter->PlayerOnReady();
    EXPECT_TRUE(shooter->trackDic.empty());
    EXPECT_EQ(sound.stopped.size(), 2u); // breath and line, not the gauge
}

TEST_F(ShooterStates, ARandomCueStopsTheLineAfterItsClipAndAPause) {
    loaded();
    shooter->playSoundRandom(SoundEnum::SE_BINGOLINE);
    EXPECT_TRUE(shooter->isTracked(SoundEnum::SE_BINGOLINE));
    EXPECT_TRUE(shooter->isCallPending("stopSoundRandom"));
    frame(30); // 0.5 s: still playing (the pause is at least 0.5 s)
    EXPECT_TRUE(shooter->isTracked(SoundEnum::SE_BINGOLINE));
    // 215 frames in total, about 3.6 s, which exceeds the clip plus the longest pause (3 s)
    // whatever pause was drawn.
    frame(185); // past 0.5 + 2.5 s
    EXPECT_FALSE(shooter->isTracked(SoundEnum::SE_BINGOLINE));
    shooter->playSoundRandom(SoundEnum::SE_SHOOT1); // no clip
    EXPECT_FALSE(shooter->isCallPending("stopSoundRandom"));
}

TEST_F(ShooterStates, ABowWithoutClipsAimsAtTheNextFrameAndNoEyeCameraEndsTheZoom) {
    loaded();
    // A bow model without its clips: zero draw time.
    GameObject& bare = GameObject::create("bare");
    GameObject::create("arrow", &bare);
    shooter->BowLoaded(&bare);
    EXPECT_FLOAT_EQ(shooter->mDefaultDrawTime, 0.0f);
    EXPECT_FLOAT_EQ(shooter->mDefaultShootTime, 0.0f);
    shooter->OnInput(vec3(640, 360, 0));
    // Even a zero draw time does not jump straight to the aim: the status passes through Drawing
    // and changes on the next frame.
    EXPECT_EQ(shooter->Status(), Status::Drawing);
    frame();
    EXPECT_EQ(shooter->Status(), Status::Aiming);

    // Without a camera there is no field of view to change, so neither zoom may leave a coroutine
    // running.
    shooter->eyeCamera = nullptr;
    shooter->ZoomInCamera();
    EXPECT_FALSE(shooter->CorCameraZoom.running());
    shooter->ZoomOutCamera();
    EXPECT_FALSE(shooter->CorCameraZoom.running());
}

TEST_F(ShooterStates, WithoutATargetManagerTheRoundHasNoTargets) {
    // Removed before loading, so the whole round is set up without it.
    ITargetLookup::tm(nullptr);
    shooter->IsTrack = true;
    loaded();
    aimDirect();
    EXPECT_EQ(shooter->OnInputEnd(vec3(640, 360, 0)), End::Loosing);
    frame(2);
    auto shot = shooter->mCurPlayer->curShoot();
    ASSERT_NE(shot, nullptr);
    // The shot itself must still exist; it just has no results, and the arrow flies without a
    // final target.
    EXPECT_TRUE(shot->listResults.empty());
    ASSERT_TRUE(frameUntil([this] { return arrow()->shot != nullptr; }, 6));
    EXPECT_EQ(arrow()->final_to, nullptr);
    EXPECT_TRUE(round.calls.empty());
}

} // namespace
} // namespace shootingtest
