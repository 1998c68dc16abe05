// The match of the shooting screen on its own: the mediator over a fake view
// and fake outside services, the tests' own challenge rows in the tables, an
// injected clock of 60 frames a second.

#include <gtest/gtest.h>

#include "tests/support/PackageTables.h"

#include <array>
#include <filesystem>
#include <memory>
#include <set>
#include <tuple>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/device/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "src/core/AsyncTask.h"
#include "src/core/Core.h"
#include "src/core/DeviceFSM.h"
#include "src/core/MediatorPlug.h"
#include "src/core/MonoAsyncTask.h"
#include "src/core/PrventMultipleCall.h"
#include "src/core/VexaFacade.h"
#include "src/data/ChallengeProxy.h"
#include "src/data/FieldDataProxy.h"
#include "src/data/FieldShapeProxy.h"
#include "src/data/LocalIOManager.h"
#include "src/data/PlayerProxy.h"
#include "src/data/RoundFactorProxy.h"
#include "src/data/proto/VexaProtobuf.h"
#include "src/screens/ReplayReport.h"
#include "src/screens/ReplayStart.h"
#include "src/screens/ScreenRegistry.h"
#include "src/screens/ShootMediator.h"
#include "src/services/WatchMatchImporter.h"
#include "src/shooting/ShootData.h"
#include "src/targets/StaticObjectManager.h"

namespace screentest {
namespace {

namespace fs = std::filesystem;
using Tarvo::Data::DataCore;
using Tarvo::Data::Hand;
using Tarvo::Data::ShootPhase;
using Tarvo::Data::WinOrLose;
using Tarvo::Entity::MediatorEnum;
using Tarvo::Entity::MediatorPlug;
using Tarvo::Protobuf::Enum_ConstraintType;

[[maybe_unused]] const auto* const kTables =
    ::testing::AddGlobalTestEnvironment(new PackageTables("tarvo-match"));

// Records what the mediator asks of its view; the result displays keep their callbacks.
class FakeView : public engine::Behaviour, public IShootView {
public:
    void bind(ShootMediator* m, std::function<void()> track, std::function<bool()> cal) override {
        mediator = m;
        trackCameraEvent = std::move(track);
        onCalResult = std::move(cal);
    }
    void startLoad(Done finished, const Tarvo::Protobuf::ProChallengeData& c) override {
        loadedChallenge = c.ID;
        sceneDone = std::move(finished);
    }
    void showCurrent(int32_t score, int32_t arrow) override { shown.push_back({score, arrow}); }
    void showLife(bool breakHeart) override {
        hearts += breakHeart;
        ++lifeShows;
    }
    void showBrokenScreen(bool on) override { broken = on; }
    void NewRoundStart(bool) override { ++newRounds; }
    void ShowResult() override { ++results; }
    bool isTrack() const override { return track; }
    void showRingNum(int32_t score, Done d) override { display = "ring " + std::to_string(score), done = d; }
    void showMiss(Done d) override { display = "miss", done = d; }
    void showTreasure(int32_t kind, Done d) override {
        display = "treasure " + std::to_string(kind), done = d;
    }
    engine::Component* routineHost() override { return this; }
    void finishDisplay() {
        auto d = std::move(done);
        done = {};
        if (d)
            d();
    }

    ShootMediator* mediator = nullptr;
    std::function<void()> trackCameraEvent;
    std::function<bool()> onCalResult;
    int32_t loadedChallenge = 0;
    Done sceneDone;
    std::vector<std::pair<int32_t, int32_t>> shown;
    int hearts = 0, lifeShows = 0, newRounds = 0, results = 0;
    bool broken = false, track = true;
    std::string display;
    Done done;
};

class MatchTest : public ::testing::Test {
protected:
    // Challenge ids of the tests' own rows.
    static constexpr int32_t kArrows3 = 901; // 3 arrows, "10#20#30", field 901 with 2 rounds
    static constexpr int32_t kCrown = 902;   // 5 arrows, "10#20#30#40", one round
    static constexpr int32_t kTimed = 903;   // 2 lives, timed rounds
    static constexpr int32_t kTime = 904;    // Time limit
    static constexpr int32_t kNoField = 905; // a field that is not in the table
    static constexpr int32_t kEmpty = 906;   // no condition
    static constexpr int32_t kShort = 907;   // "10#20"
    static constexpr int32_t kArrows6 = 908; // 6 arrows, "30#40#50"

    void SetUp() override {
        TarvoCore::Core::resetForTests();
        TarvoCore::Core::defaultRun();
        world.time().fixedFrameDelta(1.0 / 60.0);
        world.scenes().add("Shoot", [](engine::Scene&) {});
        world.scenes().load("Shoot");
        DataCore::plugs() = {};
        Tarvo::Data::PlayerProxy::Install();
        DataCore::plugs().userUuid = [] { return std::string("ab"); };
        DataCore::Instance()->ReadLocalFile();
        ASSERT_TRUE(DataCore::Instance()->DataReady());
        data = DataCore::Instance()->getNetworkProxy<Tarvo::Data::PlayerProxy>();
        addRows();
        PlayerInfo::rewardArrowCnt = 0;
    }
    void TearDown() override {
        if (mediator)
            VexaFacade::Instance()->RemoveMediator(ShootMediator::NAME);
        mediator.reset();
        world.shutdown();
        // The saves run on the worker thread: it ends before the data goes.
        if (Singleton<Tarvo::Util::AsyncTask>::HasInstance()) {
            Tarvo::Util::AsyncTask::Instance()->Quit();
            Singleton<Tarvo::Util::AsyncTask>::DestroyInstance();
        }
        Singleton<DataCore>::DestroyInstance();
        Singleton<Tarvo::FSM::DeviceFSM>::DestroyInstance();
        Singleton<VexaFacade>::DestroyInstance();
        DataCore::plugs() = {};
        Tarvo::Data::LocalIOManager::resetForTests();
        TarvoCore::Core::resetForTests();
        PlayerInfo::rewardArrowCnt = 0;
    }

    template <class P> P* table() {
        return DataCore::Instance()->getConfigProxy<P>(Tarvo::Data::DataSource::FromLocal);
    }

    void addRows() {
        auto challenge = [&](int32_t id, int32_t field, Enum_ConstraintType type, int32_t value,
                             std::optional<std::string> condition) {
            auto c = std::make_shared<Tarvo::Protobuf::ProChallengeData>();
            c->ID = id;
            c->FieldID = field;
            c->ConstraintType = type;
            c->ConstraintValue = value;
            c->Condition = std::move(condition);
            c->Gold = 50;
            c->Silver = 30;
            c->Copper = 10;
            table<Tarvo::Data::ChallengeProxy>()->instance.set(id, c);
        };
        challenge(kArrows3, 901, Enum_ConstraintType::Count, 3, "10#20#30");
        challenge(kCrown, 902, Enum_ConstraintType::Count, 5, "10#20#30#40");
        challenge(kTimed, 901, Enum_ConstraintType::TimeRound, 2, "10#20#30");
        challenge(kTime, 902, Enum_ConstraintType::Time, 60, "10#20#30");
        challenge(kNoField, 999, Enum_ConstraintType::Count, 3, "10#20#30");
        challenge(kEmpty, 902, Enum_ConstraintType::Count, 3, "none");
        challenge(kShort, 902, Enum_ConstraintType::Count, 2, "10#20");
        challenge(kArrows6, 902, Enum_ConstraintType::Count, 6, "30#40#50");
        for (auto [fieldId, group, rounds] : {std::tuple{901, 901, 2}, {902, 902, 1}}) {
            auto f = std::make_shared<Tarvo::Protobuf::ProFieldDataCfg>();
            f->ID = fieldId;
            f->RoundFactorGroupID = group;
            f->FieldShapeID = 901;
            table<Tarvo::Data::FieldDataProxy>()->instance.set(fieldId, f);
            for (int r = 0; r < rounds; ++r) {
                auto row = std::make_shared<Tarvo::Protobuf::ProRoundFactorGCfg>();
                row->ID = group * 10 + r;
                row->GroupID = group;
                row->Round = r;
                table<Tarvo::Data::RoundFactorProxy>()->instance.set(row->ID, row);
                table<Tarvo::Data::RoundFactorProxy>()->group.append(group, row);
            }
        }
        auto shape = std::make_shared<Tarvo::Protobuf::ProFieldShapeDataCfg>();
        shape->ID = 901;
        shape->ResourceName = "test@Field";
        table<Tarvo::Data::FieldShapeProxy>()->instance.set(901, shape);
    }

    // A match of the challenge, with "sready" sent and the scene built.
    void start(int32_t challengeId, bool build = true,
               Tarvo::Data::GameMode mode = Tarvo::Data::GameMode::Play) {
        data->create(1, 1, 1, 1, challengeId, Hand::LeftHand, 5, mode);
        engine::GameObject& root = engine::GameObject::create("ShootRoot");
        view = &root.add<FakeView>();
        MatchServices s;
        s.roundCleared = [this](int32_t r) { return cleared.count(r) > 0; };
        s.roundToNextRound = [this](int32_t r) { log.push_back("next " + std::to_string(r)); };
        s.playRoundAnimations = [this](int32_t r) { log.push_back("anim " + std::to_string(r)); };
        s.roundFire = [this](int32_t) { return firing; };
        s.matchBegin = [this](PlayerInfo&, int32_t seed) { log.push_back("begin " + std::to_string(seed)); };
        s.roundEnd = [this](int32_t score) { log.push_back("end " + std::to_string(score)); };
        s.scoreSound = [](const Statistic&, int32_t) {};
        s.effect = [this](const char* name) { log.push_back(name); };
        s.preloadRelifeVideo = [this] { ++preloads; };
        s.relifeOffer = [this] {
            ++offers;
            return offerReady;
        };
        s.takeTreasureGain = [this] { return std::exchange(treasure, 0); };
        s.describeShot = [](const ShootData& shot, int32_t score) {
            return "shot " + std::to_string(shot.listResults.size()) + " " + std::to_string(score);
        };
        s.safeReuse = [this] { log.push_back("reuse"); };
        mediator =
            std::make_shared<ShootMediator>(ShootMediator::NAME, engine::Ref<engine::GameObject>(&root), s);
        VexaFacade::Instance()->RegisterMediator(mediator);
        VexaFacade::Instance()->SendNotification(UMessage::ShootReady);
        if (build && view->sceneDone) {
            view->sceneDone();
            mediator->doQuitWork = [this] {
                ++teardowns;
                return teardownReady;
            };
        }
    }
    PlayerInfo& player() { return *mediator->CurPlayer(); }
    // One shot: the hits' scores (shattering when asked), released, flown and shown.
    void shoot(std::vector<int32_t> scores, bool shatter = false) {
        auto shot = std::make_shared<ShootData>();
        for (int32_t s : scores) {
            auto r = std::make_shared<ShootResult>();
            r->hitScore = s;
            r->bShatter = shatter;
            shot->listResults.push_back(r);
        }
        player().curShoot(shot);
        view->onCalResult();
        view->trackCameraEvent();
        view->finishDisplay();
    }
    void wait(float seconds) {
        for (int i = 0; i < int(seconds * 60.0f + 0.5f); ++i)
            world.step();
    }
    void send(const char* name, std::any body = {}) { VexaFacade::Instance()->SendNotification(name, body); }

    engine::World world;
    Tarvo::Data::PlayerProxy* data = nullptr;
    std::shared_ptr<ShootMediator> mediator;
    FakeView* view = nullptr;
    std::set<int32_t> cleared;
    std::vector<std::string> log;
    int32_t firing = 0, treasure = 0;
    int preloads = 0, offers = 0, teardowns = 0;
    bool offerReady = false, teardownReady = true;
};

TEST_F(MatchTest, ReadyBuildsTheSceneAndBeginsTheMatch) {
    start(kArrows3);
    EXPECT_EQ(view->loadedChallenge, kArrows3);
    EXPECT_EQ(mediator->challenge()->ID, kArrows3);
    EXPECT_EQ(player().curRound, 0);
    EXPECT_EQ(player().maxRound, 1); // two round rows
    EXPECT_EQ(log, (std::vector<std::string>{"begin 5"}));
    EXPECT_EQ(player().totalArrowCnt(), 3);
    // The notification table: eight names in order, one shared index.
    EXPECT_EQ(mediator->ListNotificationInterests(),
              (std::vector<std::string>{"sready", "free", "ex", "Relife", "MatchEnd", "RoundTimeUp",
                                        "BulletHit", "HitHostage"}));
    EXPECT_EQ(ShootMediator::NotificationIndex().at("HitHostage"), 7);
    send("nobody hears this");
}

// A watched match records, stores and pays nothing and stays until its replay
// tears it down; what it scores goes into the replay report.
TEST_F(MatchTest, AWatchedMatchRecordsAndPaysNothingAndWaitsForItsReplay) {
    auto recording = std::make_shared<Tarvo::Protobuf::ProMatch>();
    recording->rec.emplace();
    for (int16_t score : {5, 4}) {
        auto round = std::make_shared<Tarvo::Protobuf::ProRoundBegin>();
        round->s = score;
        recording->rec->push_back(round);
    }
    Screens::ReplayReport& report = Screens::ReplayReport::Instance();
    report.begin(recording);
    const int64_t gold = data->curGold();
    treasure = 7;
    start(kArrows3, true, Tarvo::Data::GameMode::Watch);
    EXPECT_TRUE(mediator->watched());
    for (const std::vector<int32_t>& scores : {std::vector<int32_t>{5}, std::vector<int32_t>{}, {4}}) {
        report.roundStart({0.0f, 0.0f});
        shoot(scores);
    }
    wait(2.0f);
    EXPECT_TRUE(mediator->IsMatchEnded);
    EXPECT_EQ(log, std::vector<std::string>{}) << "no recorder call";
    EXPECT_EQ(data->shootParam().level, 0);
    EXPECT_EQ(int64_t(data->curGold()), gold);
    EXPECT_EQ(treasure, 0) << "the treasure gold is dropped, not kept for a later match";
    EXPECT_EQ(view->results, 0);
    EXPECT_EQ(teardowns, 0);
    const std::vector<std::string> lines = report.lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "shot 1 5");
    EXPECT_EQ(lines[1], "shot 0 0");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "replay: round scores recorded 5 4, replayed 5 0 4"),
              lines.end());
    EXPECT_FALSE(report.matches());
}

// The bytes of a recording that begins with this match-begin record.
std::vector<uint8_t> recording(const Tarvo::Protobuf::ProMatchBegin& begin, int32_t seed, int32_t fr) {
    Tarvo::Protobuf::ProMatch m;
    m.rec.emplace().push_back(std::make_shared<Tarvo::Protobuf::ProMatchBegin>(begin));
    m.trec.emplace();
    m.s = seed;
    m.fr = fr;
    return Tarvo::Protobuf::VexaProtobuf::serialize(m);
}

// A replay starts as a match in Watch mode with the recording's equipment,
// level, seed and extra arrows, right-handed; a recording the tables cannot
// play is refused, naming the id, and changes nothing.
TEST_F(MatchTest, AReplayStartsAWatchedMatchOfTheRecordingOrNamesWhatItLacks) {
    using Tarvo::Record::WatchMatchImporter;
    Tarvo::Protobuf::ProMatchBegin begin;
    begin.aid = begin.bid = begin.cid = 1;
    begin.arid = 100;
    begin.fid = kArrows3;
    begin.rwd = 2;
    struct Case {
        int32_t Tarvo::Protobuf::ProMatchBegin::*id;
        const char* named;
    };
    const Case refused[] = {{&Tarvo::Protobuf::ProMatchBegin::fid, "level 4242"},
                            {&Tarvo::Protobuf::ProMatchBegin::aid, "arm 4242"},
                            {&Tarvo::Protobuf::ProMatchBegin::bid, "bow 4242"},
                            {&Tarvo::Protobuf::ProMatchBegin::cid, "crosshair 4242"},
                            {&Tarvo::Protobuf::ProMatchBegin::arid, "arrow 4242"}};
    data->create(3, 3, 3, 3, kCrown, Hand::LeftHand, 9, Tarvo::Data::GameMode::Play);
    for (const Case& c : refused) {
        Tarvo::Protobuf::ProMatchBegin bad = begin;
        bad.*(c.id) = 4242;
        const auto bytes = recording(bad, 77, 30);
        WatchMatchImporter::getInstance()->loadOneRec(&bytes);
        const std::string why = Screens::ReplayStart::start();
        EXPECT_NE(why.find(c.named), std::string::npos) << why;
        EXPECT_EQ(data->param().choosenFieldID, kCrown) << c.named;
        EXPECT_EQ(PrventMultipleCall::status(), RunningStatus::NotEntry);
    }
    EXPECT_NE(Screens::ReplayStart::startFile("/no/such/recording.so").find("/no/such/recording.so"),
              std::string::npos);

    const auto bytes = recording(begin, 77, 30);
    WatchMatchImporter::getInstance()->loadOneRec(&bytes);
    EXPECT_EQ(Screens::ReplayStart::start(), "");
    const Tarvo::Data::PlayerParameter& p = data->param();
    EXPECT_EQ(
        std::tuple(p.arm_id, p.bow_id, p.crossHair_id, p.arrow_id, p.choosenFieldID, p.hand, p.seed, p.mode),
        std::tuple(1, 1, 1, 100, kArrows3, Hand::RightHand, 77, Tarvo::Data::GameMode::Watch));
    EXPECT_EQ(PlayerInfo::rewardArrowCnt, 2);
    EXPECT_EQ(Tarvo::Fields::StaticObjectManager::RecordFrameRate, 30);
    PrventMultipleCall::entry(); // a level entry under way
    EXPECT_NE(Screens::ReplayStart::start().find("already under way"), std::string::npos);
    PrventMultipleCall::reset();
}

TEST_F(MatchTest, AChallengeOrFieldNotInTheTablesLeavesForTheMapWithoutAResult) {
    for (int32_t id : {kNoField, 12345}) {
        engine::log::Capture logs;
        start(id);
        EXPECT_EQ(view->sceneDone, nullptr);
        EXPECT_TRUE(logs.contains("challenge " + std::to_string(id)));
        wait(0.1f);
        EXPECT_EQ(view->results, 1);
        EXPECT_EQ(data->shootParam().level, 0);
        VexaFacade::Instance()->RemoveMediator(ShootMediator::NAME);
        mediator.reset();
    }
}

// Scores add up per round; the arrow that reaches the top is not counted; the
// last arrow ends the match; rounds wrap over the field's rows.
TEST_F(MatchTest, ArrowLimitedRoundsScoreAndEnd) {
    start(kArrows3);
    shoot({5, 0, -1});
    EXPECT_EQ(player().curScore, 5);
    EXPECT_EQ(player().curArrow, 1);
    EXPECT_EQ(player().curRound, 1);
    EXPECT_EQ(view->display, "ring 5");
    EXPECT_EQ(view->shown.back(), std::make_pair(5, 1));
    EXPECT_EQ(view->newRounds, 1);
    shoot({});
    EXPECT_EQ(view->display, "miss");
    EXPECT_EQ(player().curRound, 0); // wrapped
    EXPECT_FALSE(mediator->matchend);
    EXPECT_TRUE(view->onCalResult()); // the last arrow: the camera follows it
    shoot({4});
    EXPECT_TRUE(mediator->outOfArrow);
    EXPECT_EQ(view->newRounds, 2);
    wait(0.1f);
    EXPECT_EQ(data->shootParam().phase, ShootPhase::Fail);
    EXPECT_EQ(data->shootParam().arrowed, 3);
    EXPECT_EQ(view->results, 1);
}

TEST_F(MatchTest, TheTopThresholdEndsTheMatchWithoutCountingThatArrow) {
    engine::log::Capture log;
    start(kArrows3);
    shoot({12});
    shoot({20, 5}); // 37 >= 30, on the second arrow
    EXPECT_TRUE(mediator->matchend);
    EXPECT_EQ(player().curArrow, 1);
    EXPECT_FALSE(mediator->outOfArrow);
    wait(0.1f);
    const auto& r = data->shootParam();
    EXPECT_EQ(r.phase, ShootPhase::Gold);
    EXPECT_EQ(r.winLose, WinOrLose::Win);
    EXPECT_EQ(r.arrowed, 1);
    EXPECT_EQ(r.score, 37);
    EXPECT_EQ(r.currency, 50);
    EXPECT_EQ(r.CrownScore, -1);
    EXPECT_EQ((std::array{r.GoldScore, r.SilverScore, r.CopperScore}), (std::array{30, 20, 10}));
    EXPECT_TRUE(r.isNewLevel);
    EXPECT_EQ(data->forBGPhase, ShootPhase::Gold);
    EXPECT_EQ(int32_t(data->curGold()), 50);
    EXPECT_EQ(offers, 0);
    EXPECT_TRUE(log.contains("match result: level 901 score 37 medal Gold gold 50 total 50"));
}

// A crown pays no tier gold (only the treasure, which is then reset) and
// leaves after 2.05 s; the quit sequence retries each second while the
// tear-down refuses.
TEST_F(MatchTest, ACrownLeavesLateAndTheQuitSequenceRetries) {
    start(kCrown);
    treasure = 7;
    teardownReady = false;
    const auto gold = data->curGold(); // what earlier saves of this process left
    shoot({45});
    EXPECT_EQ(data->shootParam().phase, ShootPhase::Crown);
    EXPECT_EQ(data->shootParam().currency, 7);
    EXPECT_EQ(data->curGold(), gold); // a crown pays no tier gold
    EXPECT_EQ(treasure, 0);
    wait(2.0f);
    EXPECT_EQ(teardowns, 0);
    wait(0.1f);
    EXPECT_EQ(teardowns, 1);
    wait(1.0f);
    EXPECT_EQ(teardowns, 2);
    teardownReady = true;
    wait(1.0f);
    EXPECT_EQ(teardowns, 3);
    EXPECT_EQ(view->results, 1);
    EXPECT_EQ(log.back(), "reuse");
    wait(2.0f);
    EXPECT_EQ(teardowns, 3);
}

TEST_F(MatchTest, TheContinueVideoIsPreloadedOnceWhenTheMatchLooksLost) {
    start(kArrows6); // copper 30 over 6 arrows
    shoot({5});
    shoot({5});
    EXPECT_EQ(preloads, 0);
    shoot({5}); // 3 left, 15 / 3 * 6 = 30: not below copper
    EXPECT_EQ(preloads, 0);
    VexaFacade::Instance()->RemoveMediator(ShootMediator::NAME);
    mediator.reset();
    start(kArrows6);
    shoot({5});
    shoot({5});
    shoot({4}); // 14 / 3 * 6 = 28 < 30
    EXPECT_EQ(preloads, 1);
    shoot({5});
    EXPECT_EQ(preloads, 1);
}

// Out of arrows below copper: with the video ready the offer opens and the
// match waits; "Relife" goes on with the granted arrows; the offer returns
// when they run out; declined, "MatchEnd" stores Fail; a late "Relife" is ignored.
TEST_F(MatchTest, TheContinueOfferWaitsThenGoesOnOrFails) {
    offerReady = true;
    start(kArrows3);
    shoot({1});
    shoot({1});
    shoot({1});
    EXPECT_EQ(offers, 1);
    EXPECT_FALSE(mediator->IsMatchEnded);
    EXPECT_FALSE(mediator->outOfArrow);
    wait(0.5f);
    EXPECT_EQ(view->results, 0);
    PlayerInfo::rewardArrowCnt += 3; // the offer grants them
    const int rounds = view->newRounds;
    send(UMessage::Relife);
    EXPECT_EQ(view->shown.back(), std::make_pair(3, 3));
    EXPECT_EQ(view->newRounds, rounds + 1);
    shoot({1});
    shoot({1});
    shoot({1});
    EXPECT_EQ(offers, 2);
    send(UMessage::MatchEnd);
    EXPECT_EQ(offers, 2);
    EXPECT_EQ(data->shootParam().phase, ShootPhase::Fail);
    EXPECT_EQ(data->shootParam().arrowed, 6);
    const int before = view->newRounds;
    send(UMessage::Relife);
    EXPECT_EQ(view->newRounds, before);
    send(UMessage::MatchEnd); // once only
    wait(0.1f);
    EXPECT_EQ(view->results, 1);
}

// Every hit shattered on the last round: the end waits 1.3 s whatever "ex"
// said; an "ex" time on a round not all shattered waits for the next one
// that is. A body that is no float is logged and ignored.
TEST_F(MatchTest, AllShatteredRoundsWaitForTheExplosion) {
    start(kCrown);
    engine::log::Capture logs;
    send(UMessage::Explode, std::string("1.3"));
    EXPECT_TRUE(logs.contains("\"ex\""));
    send(UMessage::Explode, 0.5f);
    shoot({5}); // not shattered: shown as a ring, the time kept
    EXPECT_EQ(mediator->explodeTime, 0.5f);
    const int rounds = view->newRounds;
    shoot({5}, true);
    EXPECT_EQ(view->newRounds, rounds); // waiting
    wait(0.55f);
    EXPECT_EQ(view->newRounds, rounds + 1);
    EXPECT_EQ(mediator->explodeTime, 0.0f);
    shoot({35}, true); // 45: the crown, all shattered
    EXPECT_EQ(mediator->explodeTime, 1.3f);
    wait(1.2f);
    EXPECT_EQ(data->shootParam().level, 0);
    wait(0.15f);
    EXPECT_EQ(data->shootParam().phase, ShootPhase::Crown);
}

// Untracked play goes on at once; a cleared round ends a Time match; a treasure shows first.
TEST_F(MatchTest, UntrackedTimeAndTreasureRounds) {
    start(kTime);
    view->track = false;
    auto shot = std::make_shared<ShootData>();
    shot->targetMat = EnvMaterials::treasure_cash;
    player().curShoot(shot);
    view->trackCameraEvent();
    EXPECT_EQ(view->display, "treasure 2");
    EXPECT_EQ(view->shown.size(), 0u);
    view->finishDisplay();
    EXPECT_EQ(view->display, "miss");
    EXPECT_EQ(view->done, nullptr); // untracked: nothing waits for the display
    EXPECT_EQ(view->newRounds, 1);
    EXPECT_EQ(player().curArrow, 0);
    cleared.insert(0);
    shoot({3});
    EXPECT_TRUE(mediator->matchend);
    wait(0.1f);
    EXPECT_EQ(data->shootParam().phase, ShootPhase::Fail);
    EXPECT_EQ(data->shootParam().arrowed, 0);
}

// Timed rounds: a cleared round moves its survivors on and restarts the
// clock; time-outs and bullets cost lives with a second of cracked glass;
// the last life ends the match once; a hostage never ends it.
TEST_F(MatchTest, TimedRoundsCostLivesWithBrokenGlass) {
    start(kTimed);
    EXPECT_EQ(player().totalLife(), 2);
    EXPECT_EQ(player().maxRound, 0); // a timed match keeps what loading its targets set
    player().maxRound = 1;
    wait(0.5f);
    cleared.insert(0);
    shoot({10});
    EXPECT_EQ(player().curRound, 1);
    EXPECT_GT(player().startTime, 0.0f);
    EXPECT_EQ(log[log.size() - 2], "next 0");
    cleared.clear();

    firing = 0;
    player().startTime = 3.0f;
    send(UMessage::RoundTimeUp); // nothing live fired: no life lost
    EXPECT_EQ(player().curLife, 0);
    EXPECT_EQ(player().startTime, 0.0f);
    EXPECT_FALSE(view->broken);

    firing = 1;
    send(UMessage::RoundTimeUp);
    EXPECT_EQ(player().curLife, 1);
    EXPECT_TRUE(view->broken);
    EXPECT_EQ(log.back(), ShootMediator::kGlassSound);
    wait(1.05f);
    EXPECT_FALSE(view->broken);
    EXPECT_GT(player().startTime, 0.0f);

    send(UMessage::HitHostage); // the last life, but a hostage does not end the match
    EXPECT_EQ(player().curLife, 2);
    EXPECT_EQ(view->hearts, 1);
    wait(1.1f);
    EXPECT_EQ(data->shootParam().level, 0);

    send(UMessage::BulletHit);
    wait(0.5f);
    send(UMessage::BulletHit); // two overlapping sequences: one match end
    wait(0.55f);
    EXPECT_TRUE(view->broken);
    EXPECT_EQ(data->shootParam().phase, ShootPhase::Copper);
    wait(0.6f);
    EXPECT_EQ(view->results, 1);
}

TEST_F(MatchTest, EmptyOrShortConditions) {
    engine::log::Capture logs;
    start(kShort); // copper and silver only: gold (the top) is never reached
    EXPECT_TRUE(logs.contains("fewer than three"));
    shoot({40});
    EXPECT_FALSE(mediator->matchend);
    shoot({1});
    wait(0.1f);
    EXPECT_EQ(data->shootParam().phase, ShootPhase::Silver);
    EXPECT_EQ(data->shootParam().GoldScore, -1);
    VexaFacade::Instance()->RemoveMediator(ShootMediator::NAME);
    mediator.reset();
    data->shootParam({});

    start(kEmpty);
    shoot({1});
    shoot({1});
    shoot({1});
    EXPECT_TRUE(logs.contains("no condition"));
    wait(0.1f);
    EXPECT_EQ(view->results, 1); // left for the map
    EXPECT_EQ(data->shootParam().level, 0);
}

TEST_F(MatchTest, FreeTearsDownOnlyOnceBuiltAndTheHandToggles) {
    start(kArrows3, false);
    send(UMessage::ShootEnd);
    EXPECT_EQ(teardowns, 0);
    mediator->doQuitWork = [this] {
        ++teardowns;
        return true;
    };
    send(UMessage::ShootEnd);
    EXPECT_EQ(teardowns, 1);
    EXPECT_EQ(view->results, 0); // the quit dialog loads the map itself
    EXPECT_EQ(mediator->onHandChanged(), Hand::RightHand);
    EXPECT_EQ(data->param().hand, Hand::RightHand);
    EXPECT_EQ(mediator->onHandChanged(), Hand::LeftHand);
}

// The persistent sequences end once the mediator is gone.
TEST_F(MatchTest, SequencesEndWithTheMediator) {
    start(kArrows3);
    teardownReady = false;
    shoot({40});
    wait(0.1f);
    EXPECT_EQ(teardowns, 1);
    VexaFacade::Instance()->RemoveMediator(ShootMediator::NAME);
    mediator.reset();
    wait(2.0f);
    EXPECT_EQ(teardowns, 1);
}

// Each registered plug creates its class under its class name, with its
// interests in order; a plug on a view without its view component still
// registers (the shooting mediator logs the missing view).
TEST_F(MatchTest, RegisteredPlugsCreateTheirMediators) {
    Screens::registerScreens(world.components());
    const std::tuple<MediatorEnum, const char*, std::vector<std::string>> plugs[] = {
        {MediatorEnum::Splash, "SplashMediator", {"cred", "loadpro"}},
        {MediatorEnum::Game, "GameMediator", {"ready"}},
        {MediatorEnum::Shoot,
         "ShootMediator",
         {"sready", "free", "ex", "Relife", "MatchEnd", "RoundTimeUp", "BulletHit", "HitHostage"}},
    };
    data->create(1, 1, 1, 1, kArrows3, Hand::LeftHand, 5, Tarvo::Data::GameMode::Play);
    engine::log::Capture logs;
    for (const auto& [kind, name, interests] : plugs) {
        engine::GameObject& o = engine::GameObject::create(name);
        o.setActive(false);
        o.add<MediatorPlug>().mediatorEnum = kind;
        o.setActive(true);
        auto m = VexaFacade::Instance()->RetrieveMediator(name);
        ASSERT_TRUE(m) << name;
        EXPECT_EQ(m->ListNotificationInterests(), interests) << name;
        engine::GameObject::destroyImmediate(&o);
        EXPECT_FALSE(VexaFacade::Instance()->HasMediator(name));
    }
    EXPECT_TRUE(logs.contains("no shooting view"));
}

} // namespace
} // namespace screentest
