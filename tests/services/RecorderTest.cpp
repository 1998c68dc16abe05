/*
 * Checks what the recorder keeps of a match and what reaches the file. The tests drive it through
 * match, round, touch and button calls on a clock they advance themselves, then mostly end the
 * match, run the worker and decode the written file, so recorder, writer and reader are exercised
 * together. They pin down the touch state machine, times relative to the match begin, clamping to
 * 16 bits, and the single hand-over per match. One test uses the game's own clock instead of the
 * scripted one.
 */
#include <gtest/gtest.h>

#include <limits>

#include "RecorderFixture.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/World.h"
#include "src/services/Vec3Extend.h"
#include "src/shooting/ShootFps.h"

using namespace Tarvo::Protobuf;
using recordtest::RecorderFixture;
using Tarvo::Record::MatchStatus;

namespace {

// Picks the entries of one type in recorded order. The match must have its rec list, as it is
// dereferenced unchecked.
template <class T> std::vector<std::shared_ptr<T>> entries(const ProMatch& match) {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& r : *match.rec)
        if (auto e = std::dynamic_pointer_cast<T>(r))
            found.push_back(e);
    return found;
}

class Recorder : public RecorderFixture {};

} // namespace

TEST_F(Recorder, MatchBeginStartsFreshListsAndLeavesTheTouchState) {
    // The first match leaves a finished touch, a track and a button behind, so the second begin
    // has something to clear.
    rec.MatchBegin(recordtest::player(3), 1);
    rec.RoundBegin(0, {1, 2, 3});
    rec.TouchBegin({0.1f, 0.2f, 0}, false);
    rec.TouchEnd({0.3f, 0.4f, 0});
    rec.BtnRecord(ProBtnEnum::BTN_HAND);
    ASSERT_EQ(rec.curStatus(), TouchStatus::TouchEnd);

    PlayerInfo::rewardArrowCnt = 2;
    rec.MatchBegin(recordtest::player(7), 4242);
    // The touch state outlives a match begin; it is RoundBegin that sets it back to None.
    EXPECT_EQ(rec.curStatus(), TouchStatus::TouchEnd);
    // The single entry is the new match begin itself.
    ASSERT_EQ(rec.sequence().size(), 1u);
    EXPECT_TRUE(rec.screenMoves().empty());
    EXPECT_TRUE(rec.buttons().empty());

    auto match = endAndRead();
    ASSERT_TRUE(match);
    EXPECT_EQ(match->s, 4242);
    auto begin = std::dynamic_pointer_cast<ProMatchBegin>(match->rec->at(0));
    ASSERT_TRUE(begin);
    EXPECT_EQ(std::vector<int>({begin->aid, begin->bid, begin->cid, begin->arid, begin->fid, begin->rwd}),
              std::vector<int>({11, 502, 31, 502, 7, 2}));
}

TEST_F(Recorder, TouchCallsOutOfPlaceAreIgnored) {
    // B begin, M aim pair, S track point, E end, R round begin.
    struct Case {
        const char* script;
        std::size_t touches;
        std::size_t pairs;  // of the last touch
        std::size_t points; // of the last track
        TouchStatus state;
    };
    // In BMBMSE the second B is ignored because a touch is open, so both pairs and the point land
    // in one touch. In BMRE the round begin discards the open touch, which leaves E nothing to
    // end. In BMEBSE the counts are those of the second touch: no pair, one point. S adds a point
    // without changing the state, so BS still reads TouchBegin.
    const Case cases[] = {
        {"MSBE", 1, 0, 0, TouchStatus::TouchEnd},   {"BEMS", 1, 0, 0, TouchStatus::TouchEnd},
        {"BMBMSE", 1, 2, 1, TouchStatus::TouchEnd}, {"E", 0, 0, 0, TouchStatus::None},
        {"BEE", 1, 0, 0, TouchStatus::TouchEnd},    {"BS", 0, 0, 0, TouchStatus::TouchBegin},
        {"BMS", 0, 0, 0, TouchStatus::TouchMove},   {"BMRE", 0, 0, 0, TouchStatus::None},
        {"BMEBSE", 2, 0, 1, TouchStatus::TouchEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        rec.MatchBegin(recordtest::player(), 1);
        // Needed after MatchBegin, which would otherwise carry over the touch state of the script
        // before.
        rec.RoundBegin(0, {});
        float x = 0.1f;
        for (const char* op = c.script; *op; ++op) {
            step();
            x += 0.01f;
            switch (*op) {
            case 'B':
                rec.TouchBegin({x, 0.5f, 0}, false);
                break;
            case 'M':
                rec.TouchMove({x, 1}, {x, 2});
                break;
            case 'S':
                rec.ScreenMove({x, 0.5f, 0});
                break;
            case 'E':
                rec.TouchEnd({x, 0.5f, 0});
                break;
            case 'R':
                rec.RoundBegin(1, {});
                break;
            }
        }
        EXPECT_EQ(rec.curStatus(), c.state);
        auto match = endAndRead();
        ASSERT_TRUE(match);
        auto touches = entries<ProTouch>(*match);
        ASSERT_EQ(touches.size(), c.touches);
        // Each finished touch has exactly one track, even when no point was added to it.
        ASSERT_EQ(match->trec ? match->trec->size() : 0u, c.touches);
        if (!touches.empty()) {
            EXPECT_EQ(touches.back()->move.v1.value_or(std::vector<ProVec2>{}).size(), c.pairs);
            EXPECT_EQ(match->trec->back()->m.value_or(std::vector<ProVec2>{}).size(), c.points);
        }
        // endAndRead takes the last file by name, not by age, so a file from an earlier script
        // must not remain.
        std::filesystem::remove_all(dir / "Rec");
        rec.RoundBegin(0, {}); // back to no touch for the next script
    }
    // A second begin while a touch is open keeps the first begin.
    rec.MatchBegin(recordtest::player(), 1);
    rec.TouchBegin({0.1f, 0.1f, 0}, true);
    rec.TouchBegin({0.9f, 0.9f, 0}, false);
    rec.TouchEnd({0.2f, 0.2f, 0});
    auto match = endAndRead();
    auto touch = entries<ProTouch>(*match).at(0);
    EXPECT_EQ(touch->begin.pos.x, 0.1f);
    EXPECT_TRUE(touch->begin.ti);
}

TEST_F(Recorder, EveryAimPairAndTrackPointIsKeptInOrder) {
    rec.MatchBegin(recordtest::player(), 1);
    rec.RoundBegin(0, {});
    rec.TouchBegin({0.5f, 0.5f, 0}, true);
    // Pairs stop after 25 frames while points go on to 45, which shows that the two lists grow
    // independently.
    for (int i = 0; i < 45; ++i) {
        step();
        if (i < 25)
            rec.TouchMove({float(i), 1}, {float(i), 2});
        rec.ScreenMove({i / 100.0f, 0.5f, 0.7f});
    }
    rec.TouchEnd({0.6f, 0.6f, 0});
    rec.TouchBegin({0.1f, 0.1f, 0}, false); // a touch without moves
    rec.TouchEnd({0.1f, 0.1f, 0});

    auto match = endAndRead();
    ASSERT_TRUE(match);
    auto touches = entries<ProTouch>(*match);
    ASSERT_EQ(touches.size(), 2u);
    const auto& move = touches[0]->move;
    // The interval is 10 whatever the number of pairs, also for the touch without moves below.
    EXPECT_EQ(move.frameInv, 10);
    ASSERT_EQ(move.v1->size(), 25u);
    ASSERT_EQ(move.v2->size(), 25u);
    EXPECT_EQ(move.v1->at(24).x, 24.0f);
    EXPECT_EQ(move.v2->at(24).y, 2.0f);
    EXPECT_TRUE(touches[0]->begin.ti);
    const auto& track = *match->trec->at(0)->m;
    ASSERT_EQ(track.size(), 45u);
    // Exact comparison holds because 44 / 100.0f rounds to the same float as the literal 0.44f.
    EXPECT_EQ(track[44].x, 0.44f);
    // A track starts at its touch's begin time, which ties the two lists together.
    EXPECT_EQ(match->trec->at(0)->t, touches[0]->begin.t);

    EXPECT_EQ(touches[1]->move.frameInv, 10);
    EXPECT_TRUE(touches[1]->move.v1.value_or(std::vector<ProVec2>{}).empty());
    EXPECT_TRUE(touches[1]->move.v2.value_or(std::vector<ProVec2>{}).empty());
    EXPECT_TRUE(match->trec->at(1)->m.value_or(std::vector<ProVec2>{}).empty());
    EXPECT_FALSE(touches[1]->begin.ti);
}

TEST_F(Recorder, RoundsKeepWindAndScoreWithinSixteenBits) {
    rec.MatchBegin(recordtest::player(), 1);
    rec.RoundEnd(55); // before the first round: nothing
    rec.RoundBegin(0, {1.5f, -2.5f, 9.0f});
    rec.RoundEnd(12);
    // Values beyond 16 bits are clamped, not wrapped: 70000 becomes 32767 where wrapping would
    // give 4464, and -40000 becomes -32768 where it would give 25536. Each RoundEnd scores the
    // round begun last.
    rec.RoundBegin(70000, {});
    rec.RoundEnd(-40000);
    rec.RoundBegin(-70000, {});
    rec.RoundEnd(40000);
    auto match = endAndRead();
    ASSERT_TRUE(match);
    auto rounds = entries<ProRoundBegin>(*match);
    ASSERT_EQ(rounds.size(), 3u);
    EXPECT_EQ(rounds[0]->w.x, 1.5f);
    EXPECT_EQ(rounds[0]->w.y, -2.5f);
    EXPECT_EQ(rounds[0]->s, 12);
    EXPECT_EQ(rounds[1]->r, std::numeric_limits<std::int16_t>::max());
    EXPECT_EQ(rounds[1]->s, std::numeric_limits<std::int16_t>::min());
    EXPECT_EQ(rounds[2]->r, std::numeric_limits<std::int16_t>::min());
    EXPECT_EQ(rounds[2]->s, std::numeric_limits<std::int16_t>::max());
}

TEST_F(Recorder, TimesCountFromMatchBeginOnThePhysicsClockAndStayExact) {
    // Far into a run a float clock could no longer tell steps apart.
    now = 3.0e6;
    rec.MatchBegin(recordtest::player(), 1);
    rec.BtnRecord(ProBtnEnum::BTN_JUMPATTEND); // buttons count in every touch state
    step();
    rec.TouchBegin({}, false);
    rec.BtnRecord(ProBtnEnum::BTN_CANCEL);
    step(2);
    rec.TouchEnd({});
    step();
    rec.BtnRecord(ProBtnEnum::BTN_PAUSE);
    auto match = endAndRead();
    ASSERT_TRUE(match && match->brec);
    auto touch = entries<ProTouch>(*match).at(0);
    // One step before the begin gives 0.02, two more before the end 0.06, and a last one puts the
    // pause press at 0.08.
    EXPECT_FLOAT_EQ(touch->begin.t, 0.02f);
    EXPECT_FLOAT_EQ(touch->end.t, 0.06f);
    ASSERT_EQ(match->brec->size(), 3u);
    EXPECT_EQ(match->brec->at(0)->t, 0.0f);
    EXPECT_EQ(match->brec->at(0)->b, ProBtnEnum::BTN_JUMPATTEND);
    EXPECT_FLOAT_EQ(match->brec->at(1)->t, 0.02f);
    EXPECT_FLOAT_EQ(match->brec->at(2)->t, 0.08f);
}

TEST_F(Recorder, MatchEndHandsOverOncePerMatch) {
    rec.MatchEnd(); // no match yet
    EXPECT_TRUE(steps.worker.empty());

    rec.MatchBegin(recordtest::player(), 1);
    rec.RoundBegin(0, {});
    rec.RoundEnd(5);
    rec.MatchEnd();
    // The second call finds the match already handed over and queues no further job.
    rec.MatchEnd();
    EXPECT_EQ(steps.worker.size(), 1u);
    EXPECT_EQ(rec.status(), MatchStatus::Match_Flush_Record);
    // After the hand-over nothing reaches that recording, even before the worker ran.
    rec.RoundEnd(99);
    rec.BtnRecord(ProBtnEnum::BTN_SHOP);
    rec.TouchBegin({}, false);
    rec.TouchEnd({});
    // Run after the late calls on purpose: the job must write the match as it stood at MatchEnd,
    // with score 5 and not 99.
    steps.runWorker();
    auto files = recordtest::recordings(dir / "Rec");
    ASSERT_EQ(files.size(), 1u);
    auto bytes = Tarvo::Record::WatchMatchImporter::readWhole(files[0], {});
    auto match = Tarvo::Record::WatchMatchImporter::decode(*bytes, "first");
    ASSERT_TRUE(match);
    // The match begin and one round; the late touch is not among them.
    EXPECT_EQ(match->rec->size(), 2u);
    EXPECT_EQ(entries<ProRoundBegin>(*match).at(0)->s, 5);
    EXPECT_TRUE(match->brec.value_or(std::vector<std::shared_ptr<ProBtnRec>>{}).empty());

    // The next match hands over again.
    std::filesystem::remove_all(dir / "Rec");
    rec.MatchBegin(recordtest::player(), 2);
    EXPECT_TRUE(rec.buttons().empty());
    auto second = endAndRead();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->s, 2);
}

TEST_F(Recorder, ATouchOpenAtTheEndIsNotRecorded) {
    rec.MatchBegin(recordtest::player(), 1);
    rec.TouchBegin({}, false);
    rec.TouchEnd({});
    rec.TouchBegin({}, false);
    rec.TouchMove({1, 1}, {1, 1});
    auto match = endAndRead();
    ASSERT_TRUE(match);
    EXPECT_EQ(entries<ProTouch>(*match).size(), 1u);
    // The open touch's track is left out as well, so touches and tracks stay equal in number,
    // which decoding requires.
    EXPECT_EQ(match->trec->size(), 1u);
}

TEST_F(Recorder, AWatchedMatchRecordsNothing) {
    // Built before any recorder call, so that a level report would end up in its list, which
    // starts out empty.
    recordtest::FakeSdk sdk;
    engine::log::Capture log;
    PlayerInfo watched = recordtest::player();
    watched.mode = Tarvo::Data::GameMode::Watch;
    // A played match begun and never ended is not handed over by the replay that follows.
    rec.MatchBegin(recordtest::player(), 1);
    rec.MatchBegin(watched, 1);
    rec.TouchBegin({}, false);
    rec.TouchEnd({});
    rec.MatchEnd();
    steps.runAll();
    // Holds whether the folder is empty or was never made, as both give an empty list.
    EXPECT_TRUE(recordtest::recordings(dir / "Rec").empty());
    EXPECT_TRUE(recordtest::FakeSdk::calls().empty());
    EXPECT_TRUE(log.contains("watched match"));
}

TEST_F(Recorder, TheGamesClockGivesEveryHeadlessFrameItsOwnTime) {
    engine::World world;
    world.time().fixedFrameDelta(0.02);
    auto game = Tarvo::Record::WatchMatchExporter::Sources::game();
    // Clock and frame rate stay the game's own; just the result is replaced, by the fixture's.
    game.result = [this] { return result; };
    Tarvo::Record::WatchMatchExporter recorder(steps.tasks(), game);
    ShootFps::Instance().Start();
    // Lets the clock move on before the match, so that times counted from the world's start
    // instead of the match begin would show up as too large.
    for (int i = 0; i < 5; ++i)
        world.step();
    recorder.MatchBegin(recordtest::player(), 1);
    for (int i = 0; i < 200; ++i) {
        // The world steps before the press, so press i falls at (i + 1) * 0.02: the first at 0.02,
        // the last at 4.0.
        world.step();
        ShootFps::Instance().Update();
        recorder.BtnRecord(ProBtnEnum::BTN_HAND);
    }
    recorder.MatchEnd();
    EXPECT_FALSE(ShootFps::Instance().running()); // the frame rate was taken at the end
    steps.runWorker();
    const auto files = recordtest::recordings(dir / "Rec");
    ASSERT_EQ(files.size(), 1u);
    auto match = Tarvo::Record::WatchMatchImporter::decode(*engine::io::ReadAllBytes(files[0]), "game clock");
    ASSERT_TRUE(match && match->brec);
    ASSERT_EQ(match->brec->size(), 200u);
    // Floats just below 4 are about 2.4e-7 apart, so a tolerance of 1e-6 covers rounding but not a
    // missed or repeated step.
    for (std::size_t i = 0; i < 200; ++i)
        EXPECT_NEAR(match->brec->at(i)->t, 0.02 * double(i + 1), 1e-6) << i;
    EXPECT_GT(match->fr, 0);
}

TEST(Vec3Extend, RecordedPositionsLieOnTheScreenPlane) {
    using Tarvo::Record::Vec3Extend;
    const glm::vec3 v{1.5f, -2.0f, 7.0f};
    // ProVec3 keeps the depth of 7; it is the way back that sets z to 0, so both the three- and
    // two-component forms return the same point.
    const ProVec3 three = Vec3Extend::toProVec3(v);
    EXPECT_EQ(glm::vec3(three.x, three.y, three.z), v);
    EXPECT_EQ(Vec3Extend::toVexaVec3(three), glm::vec3(1.5f, -2.0f, 0.0f));
    EXPECT_EQ(Vec3Extend::toVexaVec3(Vec3Extend::toProVec2(v)), glm::vec3(1.5f, -2.0f, 0.0f));
}
