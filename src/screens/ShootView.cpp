/*
 * Connects the match's mediator, the shooter and the match recorder to the on-screen parts. bind
 * must come before startLoad, which keeps the completion callback, builds the scene through
 * buildScene or buildMatch, and fills the counters from the challenge. RegisterUI then installs
 * the hooks through which the shooter's events reach the view, and touches and buttons go on to
 * five replaceable recorder callbacks. In a watched match sceneBuilt empties those callbacks and
 * lets a recording drive the shooter. Scene parts are optional throughout, so a missing one drops
 * its piece of the display while the match flow carries on.
 */
#include "src/screens/ShootView.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "src/core/PrventMultipleCall.h"
#include "src/core/ResLoaderMgr.h"
#include "src/data/ABVersion.h"
#include "src/screens/MatchCondition.h"
#include "src/screens/ShootMediator.h"
#include "src/screens/ShopView.h"
#include "src/screens/WatchedMatch.h"
#include "src/services/AdPlacements.h"
#include "src/services/SoundManager.h"
#include "src/services/WatchMatchExporter.h"
#include "src/services/WatchMatchImporter.h"
#include "src/services/ZephRecorder.h"
#include "src/shooting/AimController.h"
#include "src/shooting/ArrowManager.h"
#include "src/shooting/InputManager.h"
#include "src/shooting/Shooter.h"

using Tarvo::Data::Hand;
using Tarvo::Protobuf::Enum_ConstraintType;
using Tarvo::Protobuf::ProBtnEnum;

namespace {

// A part the scene does not have is skipped, so callers may pass an unset reference.
template <typename T> void setShown(const engine::Ref<T>& part, bool on) {
    if (part)
        part->gameObject().setActive(on);
}

} // namespace

// Looked up afresh on each call and null when the transform or its component is absent; callers
// have to test the result.
Shooter* ShootView::shooter() const {
    return mTransShooter ? mTransShooter->get<Shooter>() : nullptr;
}

void ShootView::onCreate() {
    // The match recorder by default; tests and replays may set their own.
    using Tarvo::Record::WatchMatchExporter;
    // These lambdas capture nothing and ask for the recorder at the moment of the call, so a
    // replaced or emptied callback leaves nothing behind in the view.
    btnRecord = [](ProBtnEnum b) { WatchMatchExporter::getInstance()->BtnRecord(b); };
    matchEnd = [] { WatchMatchExporter::getInstance()->MatchEnd(); };
    moveRecord = [](glm::vec2 r, glm::vec2 pr) {
        WatchMatchExporter::getInstance()->TouchMove({r.x, r.y}, {pr.x, pr.y});
    };
    roundRecord = [](int32_t round, glm::vec3 wind) {
        WatchMatchExporter::getInstance()->RoundBegin(round, wind);
    };
    // A finger's move goes to the recorder's ScreenMove; its TouchMove is fed by moveRecord with
    // the two aim vectors instead. The control flag matters at the start of a touch alone and is
    // dropped for the later phases.
    touchRecord = [](TouchStatus status, bool control, glm::vec3 p) {
        WatchMatchExporter* w = WatchMatchExporter::getInstance();
        switch (status) {
        case TouchStatus::TouchBegin:
            w->TouchBegin(p, control);
            break;
        case TouchStatus::TouchMove:
            w->ScreenMove(p);
            break;
        case TouchStatus::TouchEnd:
            w->TouchEnd(p);
            break;
        case TouchStatus::None:
            break;
        }
    };
}

void ShootView::onDestroyed() {
    // The field manager's ambient loop and opening end with the screen; the
    // targets go with the scene (their manager releases itself as it unloads).
    fieldMgr.reset();
}

void ShootView::bindMethods() {
    bindMethod("OnHandClick", [this] { OnHandClick(); });
}

void ShootView::bind(ShootMediator* mediator, std::function<void()> trackCameraEvent,
                     std::function<bool()> onCalResult) {
    mMediator_ = mediator;
    trackCameraEvent_ = std::move(trackCameraEvent);
    onCalResult_ = std::move(onCalResult);
}

void ShootView::startLoad(Done finished, const Tarvo::Protobuf::ProChallengeData& challenge) {
    // Stored before any building starts, because a buildScene that finishes inside its own call
    // reaches sceneBuilt, and so sceneDone, before startLoad goes on to loadUI.
    sceneDone = std::move(finished);
    if (buildScene) {
        if (windUI)
            windUI->OnInit();
        buildScene(*this, [this] {
            sceneBuilt();
            RegisterUI();
        });
    } else {
        buildMatch(challenge);
    }
    loadUI(challenge, mMediator_ ? mMediator_->player : nullptr);
    PrventMultipleCall::reset();
}

void ShootView::loadUI(const Tarvo::Protobuf::ProChallengeData& challenge,
                       const std::shared_ptr<PlayerInfo>& player) {
    Tarvo::Data::ABVersion* group = mGroup();
    setShown(btnShop, group && group->Capital());
    const Screens::MatchCondition c = Screens::MatchCondition::parse(challenge.Condition);
    const int32_t copper = c.threshold(Screens::MatchCondition::kCopper);
    const int32_t crown = c.hasCrown() ? c.threshold(Screens::MatchCondition::kCrown) : -1;
    // The score display's upper end is the crown threshold when the condition has one, otherwise
    // gold. With copper 10 and gold 30, a crown of 40 gives top 40; without a crown, top is 30 and
    // crown is passed as -1.
    const int32_t top = c.hasCrown() ? crown : c.threshold(Screens::MatchCondition::kGold);
    // A timed challenge shows lives and any other shows arrows. Both panels are set in either
    // branch, so the state the scene was saved with does not matter.
    if (challenge.ConstraintType == Enum_ConstraintType::TimeRound) {
        setShown(arrowView, false);
        setShown(timeRoundView, true);
        if (missing_.check(bool(timeRoundView), "timeRoundView"))
            timeRoundView->Init(player);
    } else {
        setShown(timeRoundView, false);
        setShown(arrowView, true);
        if (missing_.check(bool(arrowView), "arrowView") && player)
            arrowView->Init(0, player->totalArrowCnt(), PlayerInfo::rewardArrowCnt);
    }
    if (missing_.check(bool(scoreView), "scoreView"))
        scoreView->init(copper, top, copper, c.threshold(Screens::MatchCondition::kSilver),
                        c.threshold(Screens::MatchCondition::kGold), crown, challenge.ID);
}

void ShootView::RegisterUI() {
    // Set ahead of the shooter test, so the mediator can still tear the view down when the scene
    // has no shooter.
    if (mMediator_)
        mMediator_->doQuitWork = [this] { return ForceQuitWork(); };
    Shooter* s = shooter();
    if (!s)
        return;
    s->OnAssistant = [this](float alpha) { showAssistantView(alpha); };
    s->OnAimCancel = [this](bool enable) { AimCancel(enable); };
    s->OnTouchStart = [this](engine::vec3 pos) {
        if (tipsMgr)
            tipsMgr->tryShowTips({pos.x, pos.y});
    };
    s->OnShop = [this] { showShopView(); };
    s->Capture = [this](TouchStatus status, bool control, engine::vec3 pos) {
        takeSample(status, control, pos);
    };
    s->CaptureBtn = [this](ProBtnEnum b) {
        if (btnRecord)
            btnRecord(b);
    };
    s->OnAssistantPos = [this](engine::GameObject* scope) { setAssistantViewPos(scope); };
    if (s->aimCtrl)
        s->aimCtrl->Sample = [this](TouchStatus status, glm::vec2 r, glm::vec2 pr) {
            takeMoveSample(status, r, pr);
        };
    // The callback is copied here, so a later bind does not change what the shooter already holds.
    if (!s->OnShootEnd) // set by the scene build; a display-only build reports at release
        s->OnShootEnd = onCalResult_;
}

// Timed rounds have no arrow count to refresh, since loadUI hid that panel; the score is updated
// in both kinds of match.
void ShootView::showCurrent(int32_t score, int32_t curArrow) {
    PlayerInfo* player = mMediator_ ? mMediator_->CurPlayer() : nullptr;
    if (player && player->ConstraintType() != Enum_ConstraintType::TimeRound && arrowView)
        arrowView->showCurrentArrow(curArrow, player->totalArrowCnt());
    if (scoreView)
        scoreView->showCurrentScore(score);
}

void ShootView::showLife(bool breakHeart) {
    if (!timeRoundView)
        return;
    timeRoundView->ShowLife();
    if (breakHeart)
        timeRoundView->ShowHeartBreak();
}

void ShootView::showBrokenScreen(bool active) {
    if (missing_.check(bool(brokenScreen), "brokenScreen"))
        brokenScreen->gameObject().setActive(active);
}

void ShootView::ShowResult() {
    // Without a loader no scene change is requested, yet the level-finish placement below still
    // runs. The load is asynchronous, so that call does not wait for the new scene.
    if (auto* loader = Tarvo::Loader::ResLoaderMgr::Instance())
        loader->LoadSceneAsync(kGameScene, Tarvo::Loader::ResCacheMode(4), {}, {});
    AdPlacements::ShowLevelFinish();
}

bool ShootView::isTrack() const {
    const Shooter* s = shooter();
    // With no shooter the match counts as tracked.
    return s ? s->IsTrack : true;
}

// The three outcome displays share one contract: done is handed to ringUI, or called at once when
// there is none, so the caller's round sequence is not left waiting.
void ShootView::showRingNum(int32_t score, Done done) {
    if (ringUI) {
        ringUI->gameObject().setActive(true);
        ringUI->showRingNum(score, std::move(done));
    } else if (done) {
        done();
    }
}

void ShootView::showMiss(Done done) {
    if (ringUI) {
        ringUI->gameObject().setActive(true);
        ringUI->showMiss(std::move(done));
    } else if (done) {
        done();
    }
}

void ShootView::showTreasure(int32_t kind, Done done) {
    if (ringUI) {
        ringUI->gameObject().setActive(true);
        ringUI->showTreasure(kind, std::move(done));
    } else if (done) {
        done();
    }
}

bool ShootView::ForceQuitWork() {
    if (tipsMgr)
        tipsMgr->interrupt();
    if (Shooter* s = shooter())
        if (s->input)
            s->input->Clear();
    if (Singleton<Tarvo::Sound::SoundManager>::HasInstance())
        Tarvo::Sound::SoundManager::Instance()->StopAll();
    // The pause button is recorded before matchEnd, which gives the record away; an entry made
    // afterwards would come too late for it. Both callbacks are empty in a watched match.
    if (btnRecord)
        btnRecord(ProBtnEnum::BTN_PAUSE);
    if (matchEnd)
        matchEnd(); // the recorder hands the record to the worker thread
    if (ArrowManager* arrows = ArrowManager::current())
        arrows->SafeClearAll();
    return true;
}

// Zero or a negative alpha hides both the picture and its frame; anything above zero shows them at
// that opacity, capped at 1. So 0.4 shows both at 0.4, and 1.5 shows them at 1.
void ShootView::showAssistantView(float alpha) {
    const bool on = alpha > 0.0f;
    const float a = on ? std::clamp(alpha, 0.0f, 1.0f) : 0.0f;
    for (engine::ui::Graphic* g : {subEyeImg.get(), static_cast<engine::ui::Graphic*>(subEyeBoader.get())}) {
        if (!g)
            continue;
        g->gameObject().setActive(on);
        g->color({1, 1, 1, a});
    }
}

void ShootView::AimCancel(bool enable) {
    if (!btnCancel)
        return;
    // AimCancel runs each time the button is shown or hidden, so the click listener is added on
    // the first call alone; otherwise one click would cancel as many times as listeners had piled
    // up.
    if (!cancelBound_) {
        cancelBound_ = true;
        engine::Ref<ShootView> self(this);
        btnCancel->onClick.add([self] {
            if (self && self->shooter())
                self->shooter()->UICancelAiming();
        });
    }
    if (btnCancel->gameObject().activeSelf() != enable)
        btnCancel->gameObject().setActive(enable);
}

void ShootView::showShopView() {
    Shooter* s = shooter();
    if (!s || !s->VisionOk())
        return;
    // Aiming is cancelled before the panel opens, so a half-drawn shot is not left underway behind
    // the shop.
    s->UICancelAiming();
    Tarvo::Util::DragProcessor::IsActivated = false;
    if (auto* shop = goShopView ? goShopView->get<ShopView>() : nullptr) {
        // The shop's callback may outlive the shooter, so it holds a Ref and tests it before
        // reloading.
        engine::Ref<Shooter> shooterRef(s);
        shop->show([shooterRef](Tarvo::Data::PlayerProxy& player) {
            if (shooterRef)
                shooterRef->reload(player);
        });
    } else if (goShopView) {
        goShopView->setActive(true);
    }
    ZephRecorder::RecordUserBehavior(ZephRecorder::UserBehavior::EnterEquip);
}

void ShootView::sceneBuilt() {
    // The mediator's completion runs first, so a replay starts on a match the mediator has already
    // been told is ready.
    if (sceneDone)
        sceneDone();
    if (mMediator_ && mMediator_->watched())
        beginWatch();
}

void ShootView::beginWatch() {
    // Emptied before the checks below, so a watched match records nothing even when its recording
    // or shooter is missing and no replay begins.
    btnRecord = nullptr;
    touchRecord = nullptr;
    moveRecord = nullptr;
    roundRecord = nullptr;
    matchEnd = nullptr;
    Shooter* s = shooter();
    const auto match = Tarvo::Record::WatchMatchImporter::getInstance()->match();
    if (!s || !match) {
        engine::log::error(std::string("ShootView: a watched match without ") +
                           (s ? "a loaded recording" : "a shooter") + "; nothing is replayed");
        return;
    }
    watched_ = std::make_shared<Screens::WatchedMatch>(match);
    Screens::WatchedMatch::Hooks hooks;
    engine::Ref<ShootView> self(this);
    // Borrowed: fieldMgr keeps ownership and releases the manager when the view is destroyed.
    hooks.field = fieldMgr.get();
    hooks.mirrorView = [self](Hand hand) {
        if (self)
            self->mirrorView(hand);
    };
    // A view or mediator that is gone counts as an ended match, and tearDown likewise reports
    // success without a view, so the replay does not wait on something that can no longer answer.
    hooks.ended = [self] { return !self || !self->mMediator_ || self->mMediator_->IsMatchEnded; };
    hooks.tearDown = [self] { return !self || self->ForceQuitWork(); };
    watched_->begin(*s, std::move(hooks));
}

void ShootView::OnHandClick() {
    // The mediator decides the new hand, and the view and shooter both follow its answer. The
    // recorder gets the button press, not the resulting hand.
    const Hand hand = mMediator_ ? mMediator_->onHandChanged() : Hand::LeftHand;
    mirrorView(hand);
    if (Shooter* s = shooter())
        s->switchHand(hand);
    if (btnRecord)
        btnRecord(ProBtnEnum::BTN_HAND);
}

void ShootView::mirrorView(Hand hand) {
    // The resting position is captured once, before the first shift. From x = 100 the left hand
    // gives 120 however often it is applied, and the right hand returns to 100; measuring from the
    // current position would drift to 140 on a second left.
    if (subEyeBoader && !homeKnown_) {
        subEyeHome_ = subEyeBoader->gameObject().transform().localPosition();
        homeKnown_ = true;
    }
    if (subEyeBoader) {
        engine::Transform& t = subEyeBoader->gameObject().transform();
        t.localScale(hand == Hand::RightHand ? glm::vec3(1, 1, 1) : glm::vec3(-1, 1, 1));
        t.localPosition(hand == Hand::RightHand ? subEyeHome_ : subEyeHome_ + glm::vec3(20, 0, 0));
    }
}

void ShootView::takeSample(TouchStatus status, bool touchedControl, glm::vec3 screenPos) {
    // Positions are stored as fractions of the screen, so x = 540 on a width of 1080 becomes 0.5.
    // The floor of 1 prevents a division by zero when the screen reports no size.
    const float w = float(std::max(engine::Screen::width(), 1)),
                h = float(std::max(engine::Screen::height(), 1));
    const glm::vec3 p(screenPos.x / w, screenPos.y / h, 0.0f);
    if (touchRecord && status != TouchStatus::None)
        touchRecord(status, touchedControl, p);
}

void ShootView::serialize(engine::FieldArchive& ar) {
    // The base class's fields go first. The strings are the keys the fields are stored under, so
    // renaming a member must leave its key, odd spelling included, as it is.
    ShootViewBase::serialize(ar);
    ar("scoreView", scoreView)("arrowView", arrowView)("timeRoundView", timeRoundView)("ringUI", ringUI)(
        "windUI", windUI)("pauseMgr", pauseMgr)("tipsMgr", tipsMgr)("rectTrans", rectTrans)(
        "subEyeImg", subEyeImg)("subEyeBoader", subEyeBoader)("btnCancel", btnCancel)("btnShop", btnShop)(
        "brokenScreen", brokenScreen)("goShopView", goShopView);
}
