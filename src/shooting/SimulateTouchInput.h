#pragma once
// The replay driver of a watched match: it plays a recorded match (ProMatch)
// back through the receivers its owner registers, frame by frame on the clock
// the recording was taken with (seconds of the physics-step clock since the
// match began).
//
//   driver.RegisterAim(match, start, end, ing);   // receivers of a touch
//   driver.RegisterBtnCallBack(BTN_CANCEL, ...);  // one per button
//   driver.doQuitWork = [..] { return torn down; };
//   driver.StartSimulate(clock);
//   every frame: driver.Update(clock);
//
// Each frame, in order: the button record that is due (at most one), the
// touch dispatch (start, one aim sample per frame, end), the finger track
// (one point per frame to the overlay line). A touch begins in the first frame
// whose replay time reaches its start and ends in the first that reaches its
// end; times count as reached within a quarter of the fixed step, so float
// rounding never moves an event by a frame. Before the end the last aim sample
// is applied, so a release carries the recorded aim whatever the pacing.
//
// After a touch end that loosed an arrow no touch is played until the owner
// sets RoundEndAnim. Once the last touch was played the end routine waits 6 s
// of game time, calls doQuitWork until it answers true, and sends
// "OnGameVideoFinished" to the object "Global". The routine does nothing once
// its driver is gone.
//
// Positions reach the receivers as recorded: fractions of the screen.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "src/data/proto/ProRecords.h"
#include "src/shooting/DragProcessor.h"

class TouchLineCamera;

class SimulateTouchInput {
public:
    enum class Dispatch : int32_t { dis_none = 0, dis_begin = 1, dis_move = 2, dis_end = 3 };

    using ProMatch = Tarvo::Protobuf::ProMatch;
    using ProTouch = Tarvo::Protobuf::ProTouch;
    using ProRoundBegin = Tarvo::Protobuf::ProRoundBegin;
    using ProBtnRec = Tarvo::Protobuf::ProBtnRec;
    using ProBtnEnum = Tarvo::Protobuf::ProBtnEnum;
    using ProVec2 = Tarvo::Protobuf::ProVec2;
    using MoveEndStatus = Tarvo::Util::MoveEndStatus;
    using TouchStart = std::function<void(engine::vec3)>;
    using TouchEnd = std::function<MoveEndStatus(engine::vec3)>;
    using TouchIng = std::function<void(ProVec2, ProVec2)>;
    // A button's receiver. For BTN_CANCEL the answer says whether it took the
    // shooter out of an aim (only then is the touch under way abandoned); the
    // other buttons' answers are not used.
    using BtnClick = std::function<bool()>;

    static constexpr float kEndWait = 6.0f;

    // A recorded position (fractions of the screen) in pixels, z 0.
    static engine::vec3 screenPixels(engine::vec2 fraction);

    SimulateTouchInput();
    ~SimulateTouchInput();
    SimulateTouchInput(const SimulateTouchInput&) = delete;
    SimulateTouchInput& operator=(const SimulateTouchInput&) = delete;

    // Tears the watched match down; asked at the end until it answers true.
    std::function<bool()> doQuitWork;

    // Starts the replay at clock value t (ignored once started); creates the
    // overlay "TouchLineCamera" when no line drawer is set.
    void StartSimulate(double t);
    void RegisterAim(std::shared_ptr<ProMatch> pm, TouchStart start, TouchEnd end, TouchIng ing);
    void RegisterBtnCallBack(ProBtnEnum btn, BtnClick click);
    void Update(double t);
    // Lets touches be played again after a loosing touch end.
    void RoundEndAnim(bool value) { _roundEndAnim = value; }
    void JumpNextTouch();
    // The line drawer (set before StartSimulate to use one of the caller's).
    void lineDrawer(TouchLineCamera* drawer);
    TouchLineCamera* lineDrawer() const { return lineCamera.get(); }

    // --- queries ---
    int32_t maxIdx() const;
    int32_t MaxRound();
    int32_t MaxTouch();
    std::shared_ptr<ProRoundBegin> curRound();
    std::shared_ptr<ProTouch> getCurrentTouch();
    const std::shared_ptr<ProTouch>& curTouch() const { return _curTouch; }
    void curTouch(std::shared_ptr<ProTouch> touch);
    bool curTouchUI() const { return _curTouch && _curTouch->begin.ti; }
    static float nextTouchBeginTime(const std::shared_ptr<ProTouch>& pt);
    engine::vec3 getCurrentWind();
    float curFrameTime() const;
    int32_t curFrameCount() const;
    engine::vec2 curPoint() const;
    engine::vec2 lastPoint() const;
    int32_t maxBtnCount() const;
    bool hasJumpAttend() const;
    std::shared_ptr<ProBtnRec> curBtn() const;
    float curBtnTime() const;

    // --- state, for the owner and for tests ---
    bool inited() const { return inited_; }
    bool ending() const { return endStarted_; }
    Dispatch disMode() const { return disMode_; }
    int32_t touchIndex() const { return _touchIdx; }
    int32_t roundIndex() const { return _roundIdx; }
    int32_t touchMoveIndex() const { return touchmoveIdx; }
    int32_t trackIndex() const { return privot; }
    int32_t trackPoint() const { return frameInditor; }
    double elapsed() const { return pastTime; }

private:
    bool due(float at) const { return pastTime + dueSlack_ >= static_cast<double>(at); }
    // Index in rec of round k's round-begin entry, or -1.
    int32_t roundBeginIndex(int32_t round) const;
    int32_t touchesIn(int32_t round) const;
    const Tarvo::Protobuf::ProTMove* currentTrack() const;
    int32_t sampleCount(const ProTouch& touch);
    void applySample(int32_t index);
    void dispatchTouch();
    void beginTouch();
    void endTouch();
    void dispatchTrack();
    void dispatchButton();
    // Moves past rounds without touches; starts the end routine when no round remains.
    void settleRound();
    void startEndRoutine();

    engine::Ref<TouchLineCamera> lineCamera;
    double curTime = 0.0;
    double pastTime = 0.0;
    double dueSlack_ = 0.005;
    Dispatch disMode_ = Dispatch::dis_none;
    bool inited_ = false;
    int32_t _touchIdx = 0;
    int32_t _roundIdx = 0;
    int32_t _roundMax = 0;
    std::shared_ptr<ProTouch> _curTouch;
    int32_t touchmoveIdx = 0;
    bool _roundEndAnim = true;
    TouchStart InputStart;
    TouchEnd InputEnd;
    TouchIng InputIng;
    std::shared_ptr<ProMatch> match;
    int32_t privot = 0;
    int32_t frameInditor = -1;
    std::unique_ptr<std::map<ProBtnEnum, BtnClick>> BtnClickDic;
    int32_t _btnIndicator = 0;
    bool endStarted_ = false;
    const ProTouch* warnedUneven_ = nullptr;
    // Shared with the end routine, which stops once the driver is gone.
    std::shared_ptr<SimulateTouchInput*> self_;
};
