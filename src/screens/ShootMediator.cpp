/*
 * Carries a match from loading the field to the stored result. OnInit checks the table rows and
 * has the view load; sceneLoadFinished then begins the match. After a shot the view calls
 * OnTrackCameraFinished, OnRoundFinished books the score and decides matchend, and NextRoundStart
 * either asks for another shot or goes to MatchEnd, which grades, stores and leaves. Fibers,
 * routines and load callbacks hold a weak handle to alive_, so they stop once the mediator is
 * removed.
 */
#include "src/screens/ShootMediator.h"

#include <fmt/format.h>

#include <any>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/World.h"
#include "src/core/MonoAsyncTask.h"
#include "src/data/ChallengeProxy.h"
#include "src/data/CommonDefines.h"
#include "src/data/FieldDataProxy.h"
#include "src/data/FieldShapeProxy.h"
#include "src/data/PlayerProxy.h"
#include "src/data/RoundFactorProxy.h"
#include "src/screens/ReplayReport.h"
#include "src/shooting/ShootData.h"

using Tarvo::Data::Hand;
using Tarvo::Data::ShootPhase;
using Tarvo::Data::WinOrLose;
using Tarvo::Protobuf::Enum_ConstraintType;

namespace {

enum Case { SReady, Free, Explode, RelifeCase, MatchEndCase, TimeUp, Bullet, Hostage };

using Alive = std::weak_ptr<ShootMediator*>;

// Returns null once alive_ has been reset, so code resumed after a wait must call it again before
// touching the mediator.
ShootMediator* lock(const Alive& alive) {
    const auto p = alive.lock();
    return p ? *p : nullptr;
}

float now() {
    return engine::World::current().time().time();
}

Tarvo::Data::PlayerProxy* playerData(const ShootTables& tables) {
    Tarvo::Data::DataCore* core = tables.dataCore();
    return core ? core->getNetworkProxy<Tarvo::Data::PlayerProxy>() : nullptr;
}

// Tears down and shows the result; tried again every second while the
// tear-down is missing or refuses.
Tarvo::Framework::Fiber quitSequence(Alive alive) {
    for (;;) {
        ShootMediator* m = lock(alive);
        if (!m)
            co_return;
        if (m->doQuitWork && m->doQuitWork()) {
            if (m->services().safeReuse)
                m->services().safeReuse();
            if (IShootView* v = m->view())
                v->ShowResult();
            co_return;
        }
        co_yield 1.0f;
    }
}

// Both arguments are taken by value: the coroutine keeps its own copies, where references would
// dangle once OnRoundFinished returns.
Tarvo::Framework::Fiber explosionWait(Alive alive, std::function<void()> next) {
    ShootMediator* m = lock(alive);
    if (!m)
        co_return;
    co_yield m->explodeTime;
    if ((m = lock(alive)) == nullptr)
        co_return;
    // Used up, so a later shattering shot does not wait for this one's time.
    m->explodeTime = 0.0f;
    if (next)
        next();
}

engine::Routine crownWait(Alive alive, float seconds) {
    co_yield engine::seconds(seconds);
    if (lock(alive))
        Tarvo::Util::MonoAsyncTask::Instance()->addCoroutine(quitSequence(alive));
}

} // namespace

const std::map<std::string, int>& ShootMediator::NotificationIndex() {
    static const std::map<std::string, int> index = {
        {UMessage::ShootReady, SReady}, {UMessage::ShootEnd, Free},         {UMessage::Explode, Explode},
        {UMessage::Relife, RelifeCase}, {UMessage::MatchEnd, MatchEndCase}, {UMessage::RoundTimeUp, TimeUp},
        {UMessage::BulletHit, Bullet},  {UMessage::HitHostage, Hostage},
    };
    return index;
}

ShootMediator::ShootMediator(std::string name, engine::Ref<engine::GameObject> viewObject,
                             MatchServices services)
    : engine::mvc::Mediator(std::move(name), viewObject), viewObject_(viewObject),
      services_(std::move(services)), alive_(std::make_shared<ShootMediator*>(this)) {
    if (viewObject_)
        for (engine::Component* c : viewObject_->components())
            if ((view_ = dynamic_cast<IShootView*>(c)) != nullptr)
                break;
    if (!view_)
        engine::log::error("ShootMediator: no shooting view on \"" +
                           (viewObject_ ? viewObject_->name() : "") + "\"");
    else
        view_->bind(
            this, [this] { OnTrackCameraFinished(); }, [this] { return calculateResult(); });
    // roundCleared tells whether services were supplied: without it the whole set is replaced by
    // the standard one, including any other entries passed in.
    if (!services_.roundCleared)
        services_ = MatchServices::standard(this);
    player = PlayerInfo::CreateSimulate(*this);
    globalRandom_ = std::make_shared<RandomGenerator>(player ? player->seed : 0);
    globalRandom_->Init(50);
}

ShootMediator::~ShootMediator() {
    alive_.reset();
}

// Dropping the handle here stops pending fibers and callbacks even if the object itself lives on;
// the destructor covers a mediator destroyed without removal.
void ShootMediator::OnRemove() {
    alive_.reset();
}

// Has to list the same names as NotificationIndex, since HandleNotification ignores a name with no
// entry there.
std::vector<std::string> ShootMediator::ListNotificationInterests() const {
    return {UMessage::ShootReady, UMessage::ShootEnd,    UMessage::Explode,   UMessage::Relife,
            UMessage::MatchEnd,   UMessage::RoundTimeUp, UMessage::BulletHit, UMessage::HitHostage};
}

void ShootMediator::HandleNotification(const engine::mvc::Notification& note) {
    if (note.Name().empty())
        return;
    const auto it = NotificationIndex().find(note.Name());
    if (it == NotificationIndex().end())
        return;
    switch (it->second) {
    case SReady:
        OnInit();
        break;
    case Free:
        // Tears down without showing a result, and a refusal is not retried as it is in
        // quitSequence.
        if (doQuitWork)
            doQuitWork();
        break;
    case Explode:
        // The body must hold exactly a float: any_cast does not convert an int or double, and its
        // pointer form then gives null instead of throwing.
        if (const float* seconds = std::any_cast<float>(&note.Body()))
            explodeTime = *seconds;
        else
            engine::log::error("ShootMediator: \"ex\" needs a float body (seconds); ignored");
        break;
    case RelifeCase:
        Relife();
        break;
    case MatchEndCase:
        MatchEnd();
        break;
    case TimeUp:
        RoundTimeUp();
        break;
    case Bullet:
        BulletHit();
        break;
    case Hostage:
        HitHostage();
        break;
    }
}

void ShootMediator::OnInit() {
    const int32_t id = player ? player->choosenFieldID : 0;
    auto* challenges = Proxy<Tarvo::Data::ChallengeProxy>();
    challenge_ = challenges ? challenges->get(id) : nullptr;
    // The order of the checks matters: later ones dereference challenge_ and fields, which earlier
    // ones have proved present. A variable declared in a condition stays in scope for the rest of
    // the chain.
    std::string missing;
    if (!player)
        missing = "no player for the match";
    else if (!challenge_)
        missing = "no row in the challenge table";
    else if (auto* fields = Proxy<Tarvo::Data::FieldDataProxy>();
             !fields || !fields->get(challenge_->FieldID))
        missing = "no field " + std::to_string(challenge_->FieldID);
    else if (auto* shapes = Proxy<Tarvo::Data::FieldShapeProxy>();
             !shapes || !shapes->get(fields->get(challenge_->FieldID)->FieldShapeID))
        missing = "no field shape " + std::to_string(fields->get(challenge_->FieldID)->FieldShapeID);
    else if (auto* rounds = Proxy<Tarvo::Data::RoundFactorProxy>();
             !rounds || !rounds->getGroup(fields->get(challenge_->FieldID)->RoundFactorGroupID))
        missing = "no round factors " + std::to_string(fields->get(challenge_->FieldID)->RoundFactorGroupID);
    if (!missing.empty()) {
        engine::log::error("ShootMediator: challenge " + std::to_string(id) + ": " + missing +
                           "; leaving for the map");
        // With no challenge and IsMatchEnded set, a late OnRoundFinished, Relife or MatchEnd
        // returns at once.
        challenge_.reset();
        IsMatchEnded = true;
        leaveAsQuit();
        return;
    }
    const Screens::MatchCondition condition = Screens::MatchCondition::parse(challenge_->Condition);
    if (!condition.empty() && !condition.complete())
        engine::log::error("ShootMediator: challenge " + std::to_string(id) + ": the condition \"" +
                           challenge_->Condition.value_or("") +
                           "\" has fewer than three thresholds; the missing ones cannot be reached");
    Alive alive = alive_;
    if (view_)
        view_->startLoad(
            [alive] {
                if (ShootMediator* m = lock(alive))
                    m->sceneLoadFinished();
            },
            *challenge_);
}

void ShootMediator::sceneLoadFinished() {
    if (!player || !challenge_)
        return;
    player->curRound = 0;
    // Outside TimeRound the last round index comes from the field's factor group: 5 rows give 4, a
    // missing group 0. TimeRound keeps the maxRound it already has.
    if (player->ConstraintType() != Enum_ConstraintType::TimeRound) {
        auto* fields = Proxy<Tarvo::Data::FieldDataProxy>();
        auto* rounds = Proxy<Tarvo::Data::RoundFactorProxy>();
        const auto field = fields ? fields->get(challenge_->FieldID) : nullptr;
        const auto* group = field && rounds ? rounds->getGroup(field->RoundFactorGroupID) : nullptr;
        player->maxRound = group ? int32_t(group->size()) - 1 : 0;
    }
    if (!watched())
        services_.matchBegin(*player, player->seed);
}

// Null and negative results add nothing: 9, -1 and 8 make 17.
int32_t ShootMediator::shotScore() const {
    const auto shot = player ? player->curShoot() : nullptr;
    int32_t sum = 0;
    if (shot)
        for (const auto& r : shot->listResults)
            if (r && r->hitScore > 0)
                sum += r->hitScore;
    return sum;
}

// Looks ahead, before OnRoundFinished has booked the shot, so the shot's points and one arrow are
// added here without changing the player. With a top of 100, a score of 92 and a shot of 9 make
// 101 and end the match. Under Count, so does the tenth arrow of 10, as 9 + 1 >= 10.
bool ShootMediator::calculateResult() {
    matchend = false;
    if (!player || !challenge_)
        return matchend;
    const int32_t sum = shotScore();
    const auto top = Screens::MatchCondition::parse(challenge_->Condition).top();
    if (top && player->curScore + sum >= *top)
        matchend = true;
    else if (player->ConstraintType() == Enum_ConstraintType::Count &&
             player->curArrow + 1 >= player->totalArrowCnt())
        matchend = true;
    else if (services_.roundCleared(player->curRound))
        matchend = true;
    return matchend;
}

void ShootMediator::OnTrackCameraFinished() {
    const auto shot = player ? player->curShoot() : nullptr;
    if (view_ && shot &&
        (shot->targetMat == EnvMaterials::treasure_gold || shot->targetMat == EnvMaterials::treasure_cash)) {
        // The round is booked when the treasure display calls back, not before.
        Alive alive = alive_;
        view_->showTreasure(shot->targetMat == EnvMaterials::treasure_cash ? 2 : 1, [alive] {
            if (ShootMediator* m = lock(alive))
                m->OnRoundFinished();
        });
        return;
    }
    OnRoundFinished();
}

void ShootMediator::OnRoundFinished() {
    if (!player || !challenge_)
        return;
    PlayerInfo& p = *player;
    const auto shot = p.curShoot();
    const int32_t score = shotScore();
    // Stays true when there are no results, but the score is then 0 and the miss branch below
    // comes first. A null result counts as not shattered.
    bool allShattered = true;
    if (shot)
        for (const auto& r : shot->listResults)
            allShattered = allShattered && r && r->bShatter;

    p.curScore += score;
    engine::log::debug("ShootMediator: arrow " + std::to_string(p.curArrow + 1) + " scored " +
                       std::to_string(score) + ", " + std::to_string(p.curScore) + " in all");
    const std::string line = shot && services_.describeShot ? services_.describeShot(*shot, score) : "";
    if (!line.empty())
        engine::log::info(line);
    if (watched()) {
        Screens::ReplayReport::Instance().shot(line);
        Screens::ReplayReport::Instance().roundEnd(score);
    } else {
        services_.roundEnd(score);
    }
    services_.scoreSound(p.roundRecorder(), score);
    // curArrow is raised further down, so the arrow just shot is curArrow + 1 here.
    if (view_)
        view_->showCurrent(p.curScore, p.curArrow + 1);

    matchend = false;
    const Screens::MatchCondition condition = Screens::MatchCondition::parse(challenge_->Condition);
    const auto top = condition.top();
    if (top && p.curScore >= *top) {
        matchend = true;
    } else {
        switch (p.ConstraintType()) {
        case Enum_ConstraintType::Count:
            p.curRound += 1;
            p.curArrow += 1;
            if (p.curArrow < p.totalArrowCnt()) {
                // Projects the average per arrow onto the whole match: 42 points after 7 of 10
                // arrows give 42 / 7 * 10 = 60, below a copper of 70, so the video is preloaded.
                // curArrow was raised just above, which keeps the divisor from being 0 after the
                // first arrow.
                const auto copper = condition.copperIfWhole();
                if (p.totalArrowCnt() == p.curArrow + PreloadRelifeVideoArrowCount && copper &&
                    double(p.curScore) / double(p.curArrow) * double(p.totalArrowCnt()) < double(*copper))
                    services_.preloadRelifeVideo();
            } else {
                // Lets MatchEnd tell running out of arrows from other endings; the relife offer
                // depends on it.
                outOfArrow = true;
                matchend = true;
            }
            break;
        case Enum_ConstraintType::TimeRound:
            // A round that is not cleared goes on with its old startTime.
            if (services_.roundCleared(p.curRound)) {
                services_.roundToNextRound(p.curRound);
                p.curRound += 1;
                p.startTime = now();
                services_.playRoundAnimations(p.curRound);
            }
            break;
        case Enum_ConstraintType::Time:
            break;
        }
    }
    // Wraps past the last round: with maxRound 4, round 5 becomes 5 % 5 = 0. This has to precede
    // the roundCleared test, which asks about the round to be played next.
    p.curRound = p.maxRound >= 1 ? p.curRound % (p.maxRound + 1) : 0;
    if (!matchend && services_.roundCleared(p.curRound))
        matchend = true;

    Alive alive = alive_;
    std::function<void()> next;
    // When the view is tracking or the match is over, the next step is left to the display, which
    // is handed this callback. Otherwise next stays empty and NextRoundStart runs at the end of
    // this method, without waiting for the display.
    if ((view_ && view_->isTrack()) || matchend)
        next = [alive] {
            if (ShootMediator* m = lock(alive))
                m->NextRoundStart();
        };
    if (view_) {
        if (score == 0) {
            view_->showMiss(next);
        } else if (allShattered) {
            // The final shattering waits a fixed time; during the match explosionWait uses the
            // seconds set by the Explode notification.
            if (matchend)
                explodeTime = kAllShatteredWait;
            Tarvo::Util::MonoAsyncTask::Instance()->addCoroutine(explosionWait(alive, next));
        } else {
            view_->showRingNum(score, next);
        }
    }
    if (!next)
        NextRoundStart();
}

void ShootMediator::NextRoundStart() {
    if (matchend)
        MatchEnd();
    else if (view_)
        view_->NewRoundStart(false);
}

// Gets past the guard after an offer because MatchEnd has set IsMatchEnded back to false. The
// arrow count is shown as it is, since OnRoundFinished has already raised it.
void ShootMediator::Relife() {
    if (IsMatchEnded || !player)
        return; // the offer outlived its match: nothing to go on with
    outOfArrow = false;
    matchend = false;
    if (view_)
        view_->showCurrent(player->curScore, player->curArrow);
    NextRoundStart();
}

void ShootMediator::RoundTimeUp() {
    if (!player)
        return;
    // curLife counts hits taken, not lives left. If shots were fired, startTime stays 0 until
    // brokenGlass sets it again.
    const int32_t fired = services_.roundFire(player->curRound);
    player->curLife += fired;
    player->startTime = 0.0f;
    if (view_)
        view_->showLife(false);
    if (fired > 0)
        hitSequence();
}

void ShootMediator::BulletHit() {
    if (!player)
        return;
    player->curLife += 1;
    if (view_)
        view_->showLife(true);
    hitSequence();
}

// Counts as a hit like BulletHit, but without the broken glass and the check that follows it.
void ShootMediator::HitHostage() {
    if (!player)
        return;
    player->curLife += 1;
    if (view_)
        view_->showLife(true);
}

namespace {

engine::Routine brokenGlass(Alive alive) {
    co_yield engine::seconds(1.0f);
    ShootMediator* m = lock(alive);
    if (!m || !m->player)
        co_return;
    // With a totalLife of 3, the first and second hits play on with a fresh startTime; the third
    // makes 3 < 3 false and ends the match.
    if (m->player->curLife < m->player->totalLife()) {
        if (m->view())
            m->view()->showBrokenScreen(false);
        m->player->startTime = now();
    } else {
        m->MatchEnd();
    }
}

} // namespace

void ShootMediator::hitSequence() {
    if (view_)
        view_->showBrokenScreen(true);
    services_.effect(kGlassSound);
    engine::Component* host = view_ ? view_->routineHost() : nullptr;
    if (host && host->gameObject().activeInHierarchy())
        host->startRoutine(brokenGlass(alive_));
}

void ShootMediator::MatchEnd() {
    if (IsMatchEnded || !challenge_ || !player)
        return;
    // Set early because NextRoundStart, brokenGlass and the notification can all lead here; a
    // second call returns at the top and the result is not stored twice.
    IsMatchEnded = true;
    const Screens::MatchCondition condition = Screens::MatchCondition::parse(challenge_->Condition);
    if (watched()) {
        endWatched(condition);
        return;
    }
    if (condition.empty()) {
        engine::log::error("ShootMediator: challenge " + std::to_string(challenge_->ID) +
                           " has no condition; the match ends ungraded");
        // quitSequence retries until doQuitWork succeeds, so without one it would never finish;
        // leaveAsQuit does not need it.
        if (doQuitWork)
            startQuitSequence();
        else
            leaveAsQuit();
        return;
    }
    const Screens::MatchGrade grade = Screens::gradeMatch(condition, player->curScore, challenge_->Gold,
                                                          challenge_->Silver, challenge_->Copper);
    // relifeOffer is asked last, so the offer is made just for a failed match that ran out of
    // arrows. Clearing outOfArrow lets a following MatchEnd grade and store the match instead of
    // offering again; clearing IsMatchEnded lets that call, or Relife, through.
    if (grade.phase == ShootPhase::Fail && outOfArrow && services_.relifeOffer()) {
        outOfArrow = false;
        IsMatchEnded = false;
        return; // waits for "Relife" or "MatchEnd"
    }
    storeResult(grade, condition);
    leave(grade.phase == ShootPhase::Crown);
}

void ShootMediator::endWatched(const Screens::MatchCondition& condition) {
    // Graded for the report only; the replay's end tears the screen down.
    // The treasure gold it found is dropped, so no later match pays it.
    Screens::ReplayReport::Instance().matchEnd(player->curScore);
    if (services_.takeTreasureGain)
        services_.takeTreasureGain();
    if (condition.empty()) {
        engine::log::info(fmt::format("watched match ended: score {}, ungraded", player->curScore));
        return;
    }
    const Screens::MatchGrade grade = Screens::gradeMatch(condition, player->curScore, challenge_->Gold,
                                                          challenge_->Silver, challenge_->Copper);
    // Indexed by the numeric value of the phase, so the names must keep the order of ShootPhase.
    static constexpr const char* kMedals[] = {"none", "fail", "copper", "silver", "gold", "crown"};
    engine::log::info(fmt::format("watched match ended: score {}, medal {}", player->curScore,
                                  kMedals[static_cast<std::size_t>(grade.phase)]));
}

void ShootMediator::storeResult(const Screens::MatchGrade& grade, const Screens::MatchCondition& condition) {
    // Taken before the check for player data, so the gain is collected even when the result cannot
    // be stored.
    const int32_t treasure = services_.takeTreasureGain ? services_.takeTreasureGain() : 0;
    Tarvo::Data::PlayerProxy* data = playerData(*this);
    if (!data) {
        engine::log::error("ShootMediator: no player data; the result of challenge " +
                           std::to_string(challenge_->ID) + " is not stored");
        return;
    }
    Tarvo::Data::PlayerShootParam r;
    r.isNewLevel = challenge_->ID > data->maxlevel();
    r.level = challenge_->ID;
    r.score = player->curScore;
    r.arrowed = player->curArrow;
    r.winLose = grade.winLose;
    r.phase = grade.phase;
    // -1 marks a challenge without a crown threshold.
    r.CrownScore = condition.hasCrown() ? condition.threshold(Screens::MatchCondition::kCrown) : -1;
    r.GoldScore = condition.threshold(Screens::MatchCondition::kGold);
    r.SilverScore = condition.threshold(Screens::MatchCondition::kSilver);
    r.CopperScore = condition.threshold(Screens::MatchCondition::kCopper);
    // The result carries both gains, while addGold below gets the tier gold alone: 50 for the
    // medal and 20 of treasure make a currency of 70 and an addGold of 50.
    r.currency = grade.tierGold + treasure;
    data->shootParam(r);
    data->forBGPhase = grade.phase;
    data->addGold(grade.tierGold);
    data->asyncSave();
    engine::log::info("match result: level " + std::to_string(r.level) + " score " + std::to_string(r.score) +
                      " medal " + Tarvo::Data::phaseName(grade.phase) + " gold " +
                      std::to_string(grade.tierGold) + " total " + std::to_string(int32_t(data->curGold())));
}

void ShootMediator::leave(bool crown) {
    engine::Component* host = view_ ? view_->routineHost() : nullptr;
    // The crown's pause needs an active host to run its routine; without one the quit sequence
    // starts at once, so the match is still left.
    if (crown && host && host->gameObject().activeInHierarchy())
        host->startRoutine(crownWait(alive_, kCrownWait));
    else
        startQuitSequence();
}

void ShootMediator::leaveAsQuit() {
    // Nothing was built that needs tearing down: next frame, straight to the map.
    Alive alive = alive_;
    // Goes without doQuitWork and safeReuse. The mediator may be gone by the time this runs, hence
    // the handle.
    Tarvo::Util::MonoAsyncTask::Instance()->QueueOnMainThread([alive] {
        if (ShootMediator* m = lock(alive))
            if (m->view())
                m->view()->ShowResult();
    });
}

void ShootMediator::startQuitSequence() {
    Tarvo::Util::MonoAsyncTask::Instance()->addCoroutine(quitSequence(alive_));
}

Hand ShootMediator::onHandChanged() {
    Tarvo::Data::PlayerProxy* data = playerData(*this);
    if (!data)
        return Hand::LeftHand;
    // Any value but RightHand turns into RightHand. Without player data, the return above reports
    // LeftHand and nothing is changed.
    const Hand hand = data->param().hand != Hand::RightHand ? Hand::RightHand : Hand::LeftHand;
    data->changeHand(hand);
    return hand;
}
