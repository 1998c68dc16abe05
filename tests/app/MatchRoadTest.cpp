// A match played in the test process on the game's own content: challenge 1
// started as a pick on the map does, the field preloaded, the scene "Shoot"
// the build writes from the rig, the screen's root with its mediator plug,
// and five arrows loosed through the touch path a finger takes.

#include <gtest/gtest.h>

#include "RoadFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "src/core/Core.h"
#include "src/core/VexaFacade.h"
#include "src/data/AimParamProxy.h"
#include "src/data/ChallengeProxy.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/screens/ShootMediator.h"
#include "src/screens/ShootView.h"
#include "src/shooting/AimController.h"
#include "src/shooting/ArrowManager.h"
#include "src/shooting/ArrowObject.h"
#include "src/shooting/LocalMoveCamera.h"
#include "src/shooting/Shooter.h"
#include "src/shooting/WindManager.h"
#include "src/targets/ChallengeStart.h"
#include "src/targets/TargetManager.h"

namespace apptest {
namespace {

using Tarvo::Data::ShootPhase;

template <typename T> T* findInWorld(engine::World& world) {
    for (engine::GameObject* o : world.allObjects(false))
        if (T* c = o->get<T>(); c && o->activeInHierarchy())
            return c;
    return nullptr;
}

class MatchRoad : public RoadFixture {
protected:
    void TearDown() override {
        RoadFixture::TearDown();
        AimController::AimMethod = AimController::AimMethods::Original; // class-wide, set per match
    }
    Shooter* shooter() { return findInWorld<Shooter>(*world); }
    // Draws for 1.7 s at the lower middle of the screen, where the bow aims straight, and lifts.
    void shoot() {
        const glm::vec2 at(640.0f, 216.0f);
        engine::Input::injectTouchDown(1, at);
        steps(102);
        engine::Input::injectTouchUp(1, at);
        steps(1);
    }
};

// The match is built from the tables: the field the preload left, its round
// targets under "TargetGroup", the wind of round 0, the shooter loaded with
// the close-up camera drawing into the assistant's image. Every arrow leaves
// the bow, is followed by the tracking camera, strikes the target at 30 m and
// scores; the end of each track is reported, and the fifth arrow ends the
// match: its result is stored and the screen leaves for "Game".
TEST_F(MatchRoad, ChallengeOneIsPlayedArrowByArrowToItsResult) {
    start();
    ASSERT_TRUE(stepUntil([&] { return recorder->count("cred") == 1; }));
    ASSERT_TRUE(Tarvo::Fields::startChallenge(1));
    ASSERT_TRUE(stepUntil([&] { return shooter() && shooter()->VisionOk(); }, 1200));
    EXPECT_EQ(world->scenes().activeSceneName(), "Shoot");

    Shooter& s = *shooter();
    auto mediator = VexaFacade::Instance()->RetrieveMediatorAs<ShootMediator>(ShootMediator::NAME);
    ASSERT_TRUE(mediator);
    ShootView* view = findInWorld<ShootView>(*world);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(mediator->transTarget(), nullptr);
    EXPECT_EQ(mediator->transTarget()->name(), "TargetGroup");
    TargetManager* targets = TargetManager::Instance(nullptr);
    ASSERT_NE(targets, nullptr);
    EXPECT_FLOAT_EQ(targets->Max_Target_Z(), 30.0f);
    EXPECT_FLOAT_EQ(s.Max_Target_Distance, 260.0f);
    EXPECT_EQ(view->windMgr, &WindManager::Instance());
    ASSERT_TRUE(s.subEyeCamera && s.subEyeCamera->targetTexture());
    auto* subEye = dynamic_cast<engine::ui::RawImage*>(view->subEyeImg.get());
    ASSERT_NE(subEye, nullptr);
    EXPECT_EQ(subEye->texture(), s.subEyeCamera->targetTexture());
    ASSERT_TRUE(s.IsTrack && s.camTrack);
    EXPECT_TRUE(view->arrowView->gameObject().activeSelf());
    EXPECT_FALSE(view->timeRoundView->gameObject().activeSelf());
    // One wind for the match: the later rounds (their rows have none) open with round 0's.
    const glm::vec3 wind = WindManager::Instance().realWind();
    EXPECT_GT(glm::length(wind), 0.0f);
    std::vector<std::pair<int32_t, glm::vec3>> opened;
    view->roundRecord = [&opened](int32_t round, glm::vec3 w) { opened.emplace_back(round, w); };

    int trackEnds = 0;
    auto reported = s.camTrack->CameraTrackFinished;
    ASSERT_TRUE(reported);
    s.camTrack->CameraTrackFinished = [&trackEnds, reported] {
        ++trackEnds;
        reported();
    };
    PlayerInfo& player = *mediator->CurPlayer();
    for (int arrow = 0; arrow < 5; ++arrow) {
        SCOPED_TRACE("arrow " + std::to_string(arrow + 1));
        ASSERT_TRUE(stepUntil([&] { return s.VisionOk() && s.Status() == Shooter::Shoot_Status::Idle; }));
        const int32_t before = player.curScore;
        shoot();
        bool followed = false;
        float farthest = 0.0f;
        ASSERT_TRUE(stepUntil(
            [&] {
                followed = followed || s.camTrack->curStatus != LocalMoveCamera::status::None;
                if (ArrowManager* pool = ArrowManager::current();
                    pool && !pool->used.empty() && pool->used.back())
                    farthest = std::max(farthest, pool->used.back()->transform().position().z);
                return trackEnds == arrow + 1;
            },
            900));
        EXPECT_TRUE(followed);
        EXPECT_GT(farthest, 25.0f); // it flew to the target
        if (arrow < 4) {
            EXPECT_EQ(player.curArrow, arrow + 1);
            EXPECT_GT(player.curScore, before); // it struck the target and scored
        }
    }
    ASSERT_EQ(opened.size(), 4u);
    for (std::size_t i = 0; i < opened.size(); ++i) {
        EXPECT_EQ(opened[i].first, int32_t(i + 1));
        EXPECT_EQ(opened[i].second, wind);
    }
    ASSERT_TRUE(stepUntil([&] { return world->scenes().activeSceneName() == "Game"; }, 900));
    const auto* data = TarvoCore::Core::DCore->getNetworkProxy<Tarvo::Data::PlayerProxy>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->shootParam().level, 1);
    EXPECT_GT(data->shootParam().score, 20);
    EXPECT_EQ(data->shootParam().arrowed, 5);
    EXPECT_NE(data->shootParam().phase, ShootPhase::Fail);
}

// A timed-round challenge (a row of the test's own on the meadow): lives in
// place of arrows, the terrorist aim style, no following camera; the round's
// end comes with the arrow's strike, which the view wires as the arrow leaves.
TEST_F(MatchRoad, ATimedRoundChallengeAimsTheTerroristWayAndEndsTheRoundOnTheStrike) {
    start();
    ASSERT_TRUE(stepUntil([&] { return recorder->count("cred") == 1; }));
    auto* core = TarvoCore::Core::DCore;
    auto* challenges = core->getConfigProxy<Tarvo::Data::ChallengeProxy>(Tarvo::Data::DataSource::FromLocal);
    auto row = std::make_shared<Tarvo::Protobuf::ProChallengeData>(*challenges->get(1));
    row->ID = 901;
    row->ConstraintType = Tarvo::Protobuf::Enum_ConstraintType::TimeRound;
    row->ConstraintValue = 3;
    challenges->instance.set(row->ID, row);
    auto aim =
        core->getConfigProxy<Tarvo::Data::AimParamProxy>(Tarvo::Data::DataSource::FromLocal)->defaultParam();
    aim->AimMethodTerrorist = AimController::AimMethods::New;
    ASSERT_TRUE(Tarvo::Fields::startChallenge(901));
    ASSERT_TRUE(stepUntil([&] { return shooter() && shooter()->VisionOk(); }, 1200));

    Shooter& s = *shooter();
    ShootView* view = findInWorld<ShootView>(*world);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(s.IsTrack);
    EXPECT_EQ(AimController::AimMethod, AimController::AimMethods::New);
    EXPECT_FALSE(view->arrowView->gameObject().activeSelf());
    EXPECT_TRUE(view->timeRoundView->gameObject().activeSelf());

    auto mediator = VexaFacade::Instance()->RetrieveMediatorAs<ShootMediator>(ShootMediator::NAME);
    ASSERT_TRUE(mediator);
    PlayerInfo& player = *mediator->CurPlayer();
    shoot();
    // Loosed, not the match's last: the strike ends the round, not the end of a track.
    ASSERT_TRUE(stepUntil([&] { return bool(s.camTrack->OnCollisionTarget); }, 120));
    EXPECT_FALSE(s.camTrack->CameraTrackFinished);
    ASSERT_TRUE(stepUntil([&] { return player.curScore > 0; }, 600));
}

} // namespace
} // namespace apptest
