/*
 * Shows lives and the round clock from one shared PlayerInfo, which Init must supply before either
 * has anything to show. Lives change only when Init or ShowLife is called, while the clock is
 * recomputed from the start time each frame, so no countdown is stored. The data flows back in one
 * place: a paused clock rewrites `startTime` in the shared object.
 */
#include "src/screens/TimeRoundInfo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "src/core/UMessage.h"
#include "src/core/VexaAnimUtility.h"
#include "src/core/VexaFacade.h"
#include "src/shooting/PlayerInfo.h"

void TimeRoundInfo::onStart() {
    // The full width has to be taken before updateTime first shrinks the bar, as later widths are
    // fractions of it.
    if (missing_.check(bool(transTimeProgress), "transTimeProgress"))
        progressMaxWidth = transTimeProgress->sizeDelta().x;
}

void TimeRoundInfo::onUpdate() {
    updateTime();
}

void TimeRoundInfo::Init(std::shared_ptr<PlayerInfo> playerInfo) {
    mPlayerInfo = std::move(playerInfo);
    IsPause = false;
    mTotal = mPlayerInfo ? mPlayerInfo->initedLife : 0;
    ShowLife();
}

void TimeRoundInfo::ShowLife() {
    if (!mPlayerInfo)
        return;
    const int32_t total = mPlayerInfo->totalLife();
    const int32_t old = mTotal;
    mCur = mPlayerInfo->curLife;
    // The old total is still in place here, so the label shows the count before the reward. With
    // an old total of 5, a new one of 7 and `curLife` 2, it reads 3, the popup shows 2, and `done`
    // then refreshes it to 5.
    refreshLife();
    mTotal = total;
    if (total - old <= 0)
        return;
    engine::Ref<TimeRoundInfo> self(this);
    const auto done = [self] {
        if (self)
            self->refreshLife();
    };
    if (missing_.check(bool(rewardView), "rewardView"))
        rewardView->show(total - old, done, true);
    else
        done();
}

void TimeRoundInfo::refreshLife() {
    if (missing_.check(bool(txtLifeNum), "txtLifeNum"))
        txtLifeNum->text(std::to_string(mTotal - mCur));
}

void TimeRoundInfo::ShowHeartBreak() {
    if (!missing_.check(bool(heartBreakAnim), "heartBreakAnim"))
        return;
    engine::GameObject& heart = heartBreakAnim->gameObject();
    heart.setActive(true);
    VexaAnimUtility::Reset(heartBreakAnim.get());
    const float length = VexaAnimUtility::SafePlayFirst(heartBreakAnim.get(), 1.0f, 0.0f);
    // A hide left from an earlier heart would cut this animation short, so it is stopped before a
    // new one is scheduled.
    stopRoutine(pendingHide_);
    if (gameObject().activeInHierarchy())
        pendingHide_ = startRoutine(delayHide(length, engine::Ref<engine::GameObject>(&heart)));
}

engine::Routine TimeRoundInfo::delayHide(float delay, engine::Ref<engine::GameObject> object) {
    co_yield engine::seconds(delay);
    if (object)
        object->setActive(false);
}

void TimeRoundInfo::updateTime() {
    if (!mPlayerInfo)
        return;
    PlayerInfo& p = *mPlayerInfo;
    const float start = p.startTime;
    if (start <= 0.0f)
        return;
    engine::Time& time = engine::World::current().time();
    if (IsPause) {
        // Both `startTime` and the current time grow by the frame's delta, so the time left holds.
        // With an interval of 20, a start of 100 and a time of 105, 15 s are left; after a 3 s
        // pause, 103 and 108 still give 15.
        p.startTime += time.deltaTime();
        return;
    }
    const std::size_t round = std::size_t(std::max(p.curRound, 0));
    const float interval = round < p.roundIntervals.size() ? p.roundIntervals[round] : 0.0f;
    // The negated comparison also catches NaN, and a round beyond the list has interval 0; both
    // would spoil the division below.
    if (!(interval > 0.0f)) {
        if (roundsWithoutClock_.insert(p.curRound).second)
            engine::log::error("TimeRoundInfo: round " + std::to_string(p.curRound) +
                               " has no positive time interval; it runs without a clock");
        return;
    }
    float left = interval + start - time.time();
    if (left < 0.0f) {
        VexaFacade::Instance()->SendNotification(UMessage::RoundTimeUp);
        left = 0.0f;
    }
    // Fractions are cut off, so the text already reads 0 during the last second.
    if (txtTime)
        txtTime->text(std::to_string(int(std::trunc(left))));
    if (transTimeProgress) {
        const glm::vec2 size = transTimeProgress->sizeDelta();
        transTimeProgress->sizeDelta({progressMaxWidth * std::clamp(left / interval, 0.0f, 1.0f), size.y});
    }
}

void TimeRoundInfo::serialize(engine::FieldArchive& ar) {
    ar("txtLifeNum", txtLifeNum)("txtTime", txtTime)("transTimeProgress", transTimeProgress)(
        "rewardView", rewardView)("heartBreakAnim", heartBreakAnim)("progressMaxWidth",
                                                                    progressMaxWidth)("IsPause", IsPause);
}
