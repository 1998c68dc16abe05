// The whole road of one shot in the shooting rig: the shooter looses a
// real pooled arrow, the arrow flies the tested path, and the rig's own
// tracking camera follows it to its end and raises the track-end callback.

#include <glm/geometric.hpp>

#include "RigScene.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "src/shooting/WindManager.h"

namespace shootingtest {
namespace {

using engine::GameObject;
using engine::vec3;

class ShotFlight : public RigScene {
protected:
    void SetUp() override {
        ArrowManager::factory(nullptr); // the real pool and arrows
        makeRig();
        realCamera = rig->findPath("TrackCamera")->get<LocalMoveCamera>();
        ASSERT_NE(realCamera, nullptr);
        shooter->camTrack = realCamera;
        ASSERT_TRUE(load(player()));
        WindManager::Instance(&wind);
        realCamera->CameraTrackFinished = [this] { ++finished; };
    }
    // A wall of that material across the aim line, `along` ahead of the scope.
    void wall(const std::string& tag, float along) {
        const vec3 origin = shooter->m_transScopePos->transform().position();
        const vec3 dir = glm::normalize(origin - shooter->eyeCamera->transform().position());
        GameObject& o = GameObject::create(tag);
        o.tag(tag);
        o.layer(world->layers().toLayer("Wall"));
        o.transform().position(origin + dir * along);
        o.transform().rotation(engine::lookRotation(dir));
        o.add<engine::BoxCollider>().size(vec3(20, 20, 1));
        engine::Physics::syncTransforms();
    }
    WindManager wind;
    LocalMoveCamera* realCamera = nullptr;
    int finished = 0;
};

class ShotFlightByMode : public ShotFlight, public ::testing::WithParamInterface<bool> {};

TEST_P(ShotFlightByMode, ALoosedArrowFliesIntoTheWallAndTheCameraEndsTheTrack) {
    shooter->IsTrack = GetParam();
    wall("wood", 30.0f);
    ArrowObject* flying = shooter->Go_Arrow->get<ArrowObject>();
    ASSERT_NE(flying, nullptr);
    shooter->Status(Shooter::Shoot_Status::Aiming);
    ASSERT_EQ(shooter->CancelDrawBowAnim(), Shooter::MoveEndStatus::Loosing);
    ASSERT_TRUE(frameUntil([this] { return finished == 1; }, 600));

    auto shot = shooter->mCurPlayer->curShoot();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->targetMat, EnvMaterials::wood);
    EXPECT_EQ(realCamera->curStatus, LocalMoveCamera::status::Focus);
    EXPECT_EQ(realCamera->curCamera()->enabled(), GetParam()); // untracked shots keep the eye camera
    EXPECT_LT(glm::distance(flying->m_transHeader->transform().position(), shot->fireDestPos), 1e-2f);
    EXPECT_EQ(sound.count(SoundEnum::SE_MISS_WOOD), 1);
}

INSTANTIATE_TEST_SUITE_P(TrackedAndProjectile, ShotFlightByMode, ::testing::Bool());

} // namespace
} // namespace shootingtest
