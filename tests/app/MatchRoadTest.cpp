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
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/screens/ShootMediator.h"
#include "src/screens/ShootView.h"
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
    ASSERT_TRUE(stepUntil([&] { return world->scenes().activeSceneName() == "Game"; }, 900));
    const auto* data = TarvoCore::Core::DCore->getNetworkProxy<Tarvo::Data::PlayerProxy>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->shootParam().level, 1);
    EXPECT_GT(data->shootParam().score, 20);
    EXPECT_EQ(data->shootParam().arrowed, 5);
    EXPECT_NE(data->shootParam().phase, ShootPhase::Fail);
}

} // namespace
} // namespace apptest
