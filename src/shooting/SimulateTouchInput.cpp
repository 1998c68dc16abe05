/*
 * Replays a recorded match with three cursors that advance side by side: round and touch in rec,
 * track and point in trec, and the button in brec. Update turns the clock into replay time, and
 * each dispatcher compares its next record with that time. Touches go through a small state
 * machine, which a cancel button can cut short. RegisterAim must come before the first Update
 * after StartSimulate, because an absent match counts as one with no rounds left and starts the
 * end routine.
 */
#include "src/shooting/SimulateTouchInput.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "src/core/MonoAsyncTask.h"
#include "src/shooting/TouchLineCamera.h"

namespace {

using Tarvo::Protobuf::Operator;
using Tarvo::Protobuf::ProRecord;

enum class QuitStep { Gone, NotYet, Done };

// One ask of the owner; the driver may be destroyed inside doQuitWork.
QuitStep askQuit(const std::weak_ptr<SimulateTouchInput*>& self) {
    // The shared pointer holds only the driver's address and serves as a sign of life; locking it
    // does not keep the driver itself alive. Nothing of the driver is used after doQuitWork
    // returns.
    std::shared_ptr<SimulateTouchInput*> alive = self.lock();
    if (!alive)
        return QuitStep::Gone;
    SimulateTouchInput* driver = *alive;
    // An unset doQuitWork counts as not yet, so the routine keeps asking until one is set or the
    // driver is gone.
    if (!driver->doQuitWork || !driver->doQuitWork())
        return QuitStep::NotYet;
    if (engine::GameObject* global = engine::GameObject::findByName("Global"))
        global->sendMessage("OnGameVideoFinished", std::string());
    return QuitStep::Done;
}

// self is taken by value because the coroutine outlives the call that creates it; a reference
// would dangle at the first resume.
Tarvo::Framework::Fiber endRoutine(std::weak_ptr<SimulateTouchInput*> self, float wait) {
    co_yield wait;
    for (;;) {
        switch (askQuit(self)) {
        case QuitStep::Gone:
            co_return;
        case QuitStep::Done:
            co_yield 1;
            co_return;
        case QuitStep::NotYet:
            co_yield 1;
            break;
        }
    }
}

} // namespace

engine::vec3 SimulateTouchInput::screenPixels(engine::vec2 fraction) {
    return {fraction.x * static_cast<float>(engine::Screen::width()),
            fraction.y * static_cast<float>(engine::Screen::height()), 0.0f};
}

// The token stores this object's address, so the driver must stay where it was built.
SimulateTouchInput::SimulateTouchInput() : self_(std::make_shared<SimulateTouchInput*>(this)) {}

SimulateTouchInput::~SimulateTouchInput() = default;

void SimulateTouchInput::StartSimulate(double t) {
    if (inited_)
        return;
    inited_ = true;
    curTime = t;
    // A fixed step of 0.02 gives a slack of 0.005, which is also the value kept when there is no
    // world.
    if (engine::World* world = engine::World::currentOrNull())
        dueSlack_ = world->time().fixedDeltaTime() / 4.0;
    if (!lineCamera)
        lineCamera.reset(&engine::GameObject::create("TouchLineCamera").add<TouchLineCamera>());
}

void SimulateTouchInput::RegisterAim(std::shared_ptr<ProMatch> pm, TouchStart start, TouchEnd end,
                                     TouchIng ing) {
    match = std::move(pm);
    InputStart = std::move(start);
    InputEnd = std::move(end);
    InputIng = std::move(ing);
    disMode_ = Dispatch::dis_none;
    _roundIdx = 0;
    _touchIdx = 0;
    // Zero makes MaxRound count the rounds of the new match instead of returning the old total.
    _roundMax = 0;
    _btnIndicator = 0;
}

void SimulateTouchInput::RegisterBtnCallBack(ProBtnEnum btn, BtnClick click) {
    if (!BtnClickDic)
        BtnClickDic = std::make_unique<std::map<ProBtnEnum, BtnClick>>();
    (*BtnClickDic)[btn] = std::move(click);
}

void SimulateTouchInput::lineDrawer(TouchLineCamera* drawer) {
    lineCamera.reset(drawer);
}

void SimulateTouchInput::Update(double t) {
    if (!inited_)
        return;
    // With a start at clock 12.5, an Update at 14.0 gives a replay time of 1.5.
    pastTime = t - curTime;
    // Buttons first: a cancel due in this frame comes before the touch it may abandon.
    dispatchButton();
    dispatchTouch();
    dispatchTrack();
}

// --- queries ---

int32_t SimulateTouchInput::maxIdx() const {
    return match && match->rec ? static_cast<int32_t>(match->rec->size()) : 0;
}

// The count is cached, with 0 meaning not counted yet, so a match without rounds is scanned again
// on each call.
int32_t SimulateTouchInput::MaxRound() {
    if (_roundMax == 0 && match && match->rec)
        _roundMax =
            static_cast<int32_t>(std::count_if(match->rec->begin(), match->rec->end(), [](const auto& e) {
                return e && e->Op == Operator::OP_Round;
            }));
    return _roundMax;
}

// rec is one flat list in which a round entry is followed by its touches. For round, touch, touch,
// round, touch the answers are 0 for round 0, 3 for round 1 and -1 for round 2.
int32_t SimulateTouchInput::roundBeginIndex(int32_t round) const {
    if (!match || !match->rec || round < 0)
        return -1;
    const auto& rec = *match->rec;
    int32_t seen = -1;
    for (std::size_t k = 0; k < rec.size(); ++k)
        if (rec[k] && rec[k]->Op == Operator::OP_Round && ++seen == round)
            return static_cast<int32_t>(k);
    return -1;
}

// Counts the entries up to the next round entry or the end of the list, including null ones and
// ones that are not touches, so _touchIdx is a position and not a number of real touches. Callers
// treat -1 and 0 alike.
int32_t SimulateTouchInput::touchesIn(int32_t round) const {
    if (!match || !match->rec)
        return 0;
    const auto& rec = *match->rec;
    if (rec.empty())
        return -1;
    const int32_t begin = roundBeginIndex(round);
    if (begin < 0)
        return 0;
    int32_t count = 0;
    for (std::size_t k = static_cast<std::size_t>(begin) + 1; k < rec.size(); ++k) {
        if (rec[k] && rec[k]->Op == Operator::OP_Round)
            break;
        ++count;
    }
    return count;
}

int32_t SimulateTouchInput::MaxTouch() {
    return touchesIn(_roundIdx);
}

std::shared_ptr<SimulateTouchInput::ProRoundBegin> SimulateTouchInput::curRound() {
    if (_roundIdx >= MaxRound())
        return nullptr;
    const int32_t begin = roundBeginIndex(_roundIdx);
    return begin < 0 ? nullptr : std::dynamic_pointer_cast<ProRoundBegin>((*match->rec)[begin]);
}

std::shared_ptr<SimulateTouchInput::ProTouch> SimulateTouchInput::getCurrentTouch() {
    if (_roundIdx >= MaxRound() || _touchIdx < 0 || _touchIdx >= MaxTouch())
        return nullptr;
    // Touch 0 of a round that begins at index 3 is entry 4. The bounds above keep the index inside
    // rec; the cast gives null for an entry of another type.
    const int32_t at = roundBeginIndex(_roundIdx) + 1 + _touchIdx;
    return std::dynamic_pointer_cast<ProTouch>((*match->rec)[at]);
}

// A new touch must start at its first sample, so the sample cursor goes back with it.
void SimulateTouchInput::curTouch(std::shared_ptr<ProTouch> touch) {
    _curTouch = std::move(touch);
    touchmoveIdx = 0;
}

// A missing touch gets the largest float, a time the replay does not reach.
float SimulateTouchInput::nextTouchBeginTime(const std::shared_ptr<ProTouch>& pt) {
    return pt ? pt->begin.t : std::numeric_limits<float>::max();
}

engine::vec3 SimulateTouchInput::getCurrentWind() {
    std::shared_ptr<ProRoundBegin> round = curRound();
    return round ? engine::vec3(round->w.x, round->w.y, 0.0f) : engine::vec3(0.0f);
}

const Tarvo::Protobuf::ProTMove* SimulateTouchInput::currentTrack() const {
    if (!match || !match->trec || privot < 0 || privot >= static_cast<int32_t>(match->trec->size()))
        return nullptr;
    return (*match->trec)[static_cast<std::size_t>(privot)].get();
}

float SimulateTouchInput::curFrameTime() const {
    const auto* track = currentTrack();
    return track ? track->t : 0.0f;
}

int32_t SimulateTouchInput::curFrameCount() const {
    const auto* track = currentTrack();
    return track && track->m ? static_cast<int32_t>(track->m->size()) : 0;
}

engine::vec2 SimulateTouchInput::curPoint() const {
    if (frameInditor < 0 || frameInditor >= curFrameCount())
        return engine::vec2(0.0f);
    const ProVec2& p = (*currentTrack()->m)[static_cast<std::size_t>(frameInditor)];
    return {p.x, p.y};
}

// The first point has no predecessor, so it stands in for itself; past the end of the track the
// answer is zero.
engine::vec2 SimulateTouchInput::lastPoint() const {
    if (frameInditor >= curFrameCount())
        return engine::vec2(0.0f);
    if (frameInditor <= 0)
        return curPoint();
    const ProVec2& p = (*currentTrack()->m)[static_cast<std::size_t>(frameInditor - 1)];
    return {p.x, p.y};
}

int32_t SimulateTouchInput::maxBtnCount() const {
    return match && match->brec ? static_cast<int32_t>(match->brec->size()) : 0;
}

bool SimulateTouchInput::hasJumpAttend() const {
    if (!match || !match->brec)
        return false;
    return std::any_of(match->brec->begin(), match->brec->end(),
                       [](const auto& b) { return b && b->b == ProBtnEnum::BTN_JUMPATTEND; });
}

std::shared_ptr<SimulateTouchInput::ProBtnRec> SimulateTouchInput::curBtn() const {
    if (_btnIndicator < 0 || _btnIndicator >= maxBtnCount())
        return nullptr;
    return (*match->brec)[static_cast<std::size_t>(_btnIndicator)];
}

float SimulateTouchInput::curBtnTime() const {
    std::shared_ptr<ProBtnRec> b = curBtn();
    return b ? b->t : 0.0f;
}

// --- the touch dispatch ---

void SimulateTouchInput::JumpNextTouch() {
    ++_touchIdx;
    if (_touchIdx < MaxTouch())
        return;
    _touchIdx = 0;
    ++_roundIdx;
    settleRound();
}

// Also called from beginTouch, since the very first round may be empty before any jump has been
// made.
void SimulateTouchInput::settleRound() {
    while (_roundIdx < MaxRound() && MaxTouch() <= 0)
        ++_roundIdx;
    if (_roundIdx > MaxRound() - 1)
        startEndRoutine();
}

void SimulateTouchInput::startEndRoutine() {
    // beginTouch can get here on every frame after the last touch; the flag keeps it to one
    // routine.
    if (endStarted_)
        return;
    endStarted_ = true;
    Tarvo::Util::MonoAsyncTask::Instance()->addCoroutine(endRoutine(self_, kEndWait));
}

// The two sample lists are read with one index, so the shorter one sets the count: 5 and 7 give 5.
// This runs every frame, so the touch last warned about is remembered to keep the log to one line
// for it.
int32_t SimulateTouchInput::sampleCount(const ProTouch& touch) {
    const auto& move = touch.move;
    if (!move.v1 || !move.v2)
        return 0;
    const std::size_t n1 = move.v1->size();
    const std::size_t n2 = move.v2->size();
    if (n1 != n2 && warnedUneven_ != &touch) {
        warnedUneven_ = &touch;
        engine::log::warning("SimulateTouchInput: a recorded touch has " + std::to_string(n1) +
                             " pivot samples and " + std::to_string(n2) + " body samples; playing " +
                             std::to_string(std::min(n1, n2)));
    }
    return static_cast<int32_t>(std::min(n1, n2));
}

// Needs a current touch and an index below sampleCount.
void SimulateTouchInput::applySample(int32_t index) {
    if (InputIng)
        InputIng((*_curTouch->move.v1)[static_cast<std::size_t>(index)],
                 (*_curTouch->move.v2)[static_cast<std::size_t>(index)]);
}

void SimulateTouchInput::dispatchTouch() {
    // Lowered by a loosing release, this holds all touches back, while buttons and the track go
    // on.
    if (!_roundEndAnim)
        return;
    switch (disMode_) {
    case Dispatch::dis_none:
        beginTouch();
        return;
    case Dispatch::dis_begin:
    case Dispatch::dis_move: {
        if (!_curTouch) { // the touch was taken away from outside
            disMode_ = Dispatch::dis_none;
            return;
        }
        disMode_ = Dispatch::dis_move;
        const int32_t samples = sampleCount(*_curTouch);
        // With three samples, three frames feed 0, 1 and 2, and the touch then waits in dis_end.
        // If the end falls due after sample 0, sample 1 is skipped, sample 2 is applied below and
        // the release follows in the same frame.
        if (samples > 0 && !due(_curTouch->end.t)) {
            applySample(touchmoveIdx++);
            if (touchmoveIdx >= samples)
                disMode_ = Dispatch::dis_end;
            return;
        }
        // The end is due (or there is nothing to feed): the release carries the last aim.
        if (touchmoveIdx < samples) {
            applySample(samples - 1);
            touchmoveIdx = samples;
        }
        disMode_ = Dispatch::dis_end;
        [[fallthrough]];
    }
    case Dispatch::dis_end:
        if (_curTouch && due(_curTouch->end.t))
            endTouch();
        return;
    }
}

void SimulateTouchInput::beginTouch() {
    settleRound();
    if (endStarted_)
        return;
    const int32_t at = roundBeginIndex(_roundIdx) + 1 + _touchIdx;
    std::shared_ptr<ProTouch> touch = getCurrentTouch();
    if (!touch) {
        // Anything else at a touch's place would stop the replay for good.
        engine::log::warning("SimulateTouchInput: entry " + std::to_string(at) +
                             " of the recording is not a touch; skipped");
        JumpNextTouch();
        return;
    }
    // Nothing has changed yet, so the same touch is simply looked at again in the next frame.
    if (!due(nextTouchBeginTime(touch)))
        return;
    curTouch(touch);
    disMode_ = Dispatch::dis_begin;
    // A touch dropped here reaches neither InputStart nor InputEnd, and the next one is considered
    // in the following frame.
    if (touch->begin.ti) {
        JumpNextTouch();
        disMode_ = Dispatch::dis_none;
        return;
    }
    if (InputStart)
        InputStart(engine::vec3(touch->begin.pos.x, touch->begin.pos.y, 0.0f));
}

void SimulateTouchInput::endTouch() {
    disMode_ = Dispatch::dis_none;
    const engine::vec3 at(_curTouch->end.pos.x, _curTouch->end.pos.y, 0.0f);
    const MoveEndStatus status = InputEnd ? InputEnd(at) : MoveEndStatus::None;
    if (status == MoveEndStatus::Loosing) {
        // The flag drops only after InputEnd has returned, so the owner must raise it later;
        // raised inside the receiver it would be overwritten here.
        _roundEndAnim = false;
        if (TouchLineCamera* drawer = lineCamera.get())
            drawer->ClearLine();
    }
    JumpNextTouch();
}

// --- the finger track and the buttons ---

void SimulateTouchInput::dispatchTrack() {
    // A null track is passed over, one per frame.
    if (!currentTrack()) {
        ++privot;
        return;
    }
    // -1 means the track's start time is still awaited. A track of three points then takes four
    // frames: three add a point, the fourth adds a zero point and moves to the next track.
    if (frameInditor == -1) {
        if (!due(curFrameTime()))
            return;
        frameInditor = 0;
    }
    TouchLineCamera* drawer = lineCamera.get();
    if (frameInditor < curFrameCount()) {
        if (drawer)
            drawer->addPoint(screenPixels(curPoint()));
        ++frameInditor;
        return;
    }
    if (drawer)
        drawer->addPoint(engine::vec3(0.0f));
    ++privot;
    frameInditor = -1;
}

void SimulateTouchInput::dispatchButton() {
    std::shared_ptr<ProBtnRec> rec = curBtn();
    if (!rec || !due(rec->t))
        return;
    bool tookEffect = false;
    if (BtnClickDic) {
        auto it = BtnClickDic->find(rec->b);
        if (it != BtnClickDic->end() && it->second)
            tookEffect = it->second();
    }
    // The touch cursor moves only if a touch was under way. With none begun, the jump would lose
    // the touch that comes next.
    if (rec->b == ProBtnEnum::BTN_CANCEL && tookEffect && disMode_ != Dispatch::dis_none) {
        disMode_ = Dispatch::dis_none;
        JumpNextTouch();
    }
    // The record is used up even when no receiver is registered, so an unknown button cannot block
    // those behind it.
    ++_btnIndicator;
}
