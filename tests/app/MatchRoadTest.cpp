// A match played in the test process on the game's own content: challenge 1
// started as a pick on the map does, the field preloaded, the scene "Shoot"
// the build writes from the rig, the screen's root with its mediator plug,
// and five arrows loosed through the touch path a finger takes.

#include <cstdlib>

#include <gtest/gtest.h>

#include "RoadFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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

const engine::ui::Canvas& root(const ShootView& view) {
    return *view.gameObject().get<engine::ui::Canvas>();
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
    // One wind for the match: every arrow's round opens with round 0's.
    const glm::vec3 wind = WindManager::Instance().realWind();
    EXPECT_GT(glm::length(wind), 0.0f);
    std::vector<std::pair<int32_t, glm::vec3>> opened;
    view->roundRecord = [&opened](int32_t round, glm::vec3 w) { opened.emplace_back(round, w); };

    // For a right hand the assistant panel goes to the scope's other side.
    auto* hands = TarvoCore::Core::DCore->getNetworkProxy<Tarvo::Data::PlayerProxy>();
    const Tarvo::Data::Hand hand = hands->param().hand;
    hands->changeHand(Tarvo::Data::Hand::RightHand);
    engine::GameObject& scope = engine::GameObject::create("TestScope");
    scope.transform().position(s.eyeCamera->transform().position() + glm::vec3(0.1f, 0.0f, 4.0f));
    view->setAssistantViewPos(&scope);
    const glm::vec3 seen = engine::Camera::main()->worldToScreenPoint(scope.transform().position() +
                                                                      glm::vec3(0.2f, 0.0f, 0.0f));
    const float half = std::trunc(view->rectTrans->width() * root(*view).scaleFactor()) * 0.5f;
    EXPECT_NEAR(view->rectTrans->transform().position().x, seen.x - half, 0.01f);
    engine::GameObject::destroy(&scope);
    hands->changeHand(hand);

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
    // The level has a single round: every arrow shoots at the one target, and
    // no arrow meets a target of an earlier round standing in its path.
    ASSERT_EQ(opened.size(), 4u);
    for (const auto& [round, w] : opened) {
        EXPECT_EQ(round, 0);
        EXPECT_EQ(w, wind);
    }
    EXPECT_FALSE(log->contains("taken as scenery"));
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

// In a window: while aiming with the finger over the scope the close-up
// camera's picture of the target shows in the assistant panel. The screenshot
// is kept where $ROAD_SCREENSHOTS says.
TEST_F(MatchRoad, InAWindowTheCloseUpOfTheScopeShowsInTheAssistantPanel) {
    start(true);
    ASSERT_TRUE(stepUntil([&] { return recorder->count("cred") == 1; }));
    ASSERT_TRUE(Tarvo::Fields::startChallenge(1));
    ASSERT_TRUE(stepUntil([&] { return shooter() && shooter()->VisionOk(); }, 1200));
    Shooter& s = *shooter();
    ShootView* view = findInWorld<ShootView>(*world);
    ASSERT_NE(view, nullptr);
    // What the shooter does while the finger covers the scope, on the target at 30 m.
    engine::GameObject& target = engine::GameObject::create("LookHere");
    target.transform().position(s.eyeCamera->transform().position() + glm::vec3(0.0f, 0.0f, 30.0f));
    s.subEyeCamera->enabled(true);
    s.subEyeCamera->transform().lookAt(target.transform());
    const auto grab = [&](const std::string& name) {
        steps(3);
        const fs::path shot = dataDir / name;
        EXPECT_TRUE(systems->display().screenshot(shot.string()));
        if (const char* keep = std::getenv("ROAD_SCREENSHOTS"))
            fs::copy_file(shot, fs::path(keep) / name, fs::copy_options::overwrite_existing);
        engine::Image img;
        EXPECT_TRUE(engine::Image::loadPng(shot.string(), img));
        return img;
    };
    view->showAssistantView(-1.0f);
    const engine::Image without = grab("match_subeye_hidden.png");
    view->showAssistantView(1.0f);
    const engine::Image with = grab("match_subeye.png");
    ASSERT_FALSE(without.empty() || with.empty());
    // Inside the panel the close-up (the target eight times nearer) replaces the view.
    const auto corners = view->subEyeImg->gameObject().get<engine::ui::RectTransform>()->worldCorners();
    const glm::ivec2 lo(glm::vec2(corners[0]) + 10.0f), hi(glm::vec2(corners[2]) - 10.0f);
    int changed = 0, seen = 0;
    for (int y = lo.y; y < hi.y; y += 4)
        for (int x = lo.x; x < hi.x; x += 4, ++seen) {
            const std::uint8_t *a = with.at(x, y), *b = without.at(x, y);
            changed += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 30;
        }
    ASSERT_GT(seen, 100);
    EXPECT_GT(changed, seen / 2);
}

} // namespace
} // namespace apptest
