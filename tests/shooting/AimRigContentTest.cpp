// The shooting rig's aim controller as the content places it.

#include <gtest/gtest.h>

#include "RigScene.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

namespace shootingtest {
namespace {

class AimRigContent : public RigScene {};

// Checks the wiring on the instantiated template first and the tuning values only after a frame,
// since the controller reads its row when it starts. Unlike in the small rig, the controller here
// sits on the pivot it turns.
TEST_F(AimRigContent, TheRigsAimControllerTurnsThePivotUnderTheBodyWithTheBeginDrawCurve) {
    auto tpl = assets->resources().load<engine::Template>("UnPack/ShootScene");
    ASSERT_NE(tpl, nullptr);
    engine::GameObject& made = tpl->instantiate();
    engine::GameObject* shooterObj = made.findPath("Shooter");
    ASSERT_NE(shooterObj, nullptr);
    Shooter* s = shooterObj->get<Shooter>();
    ASSERT_NE(s, nullptr);
    AimController* aim = s->aimCtrl.get();
    ASSERT_NE(aim, nullptr);
    EXPECT_EQ(aim->m_aimTrans.get(), &aim->gameObject());
    EXPECT_EQ(aim->m_parentTrans.get(), shooterObj);
    EXPECT_EQ(aim->m_3dCamera.get(), &s->eyeCamera->gameObject());
    // The curve must exist before it is sampled; its two ends fix the range from 0 to 1.
    ASSERT_NE(aim->curve, nullptr);
    EXPECT_FLOAT_EQ(aim->curve->evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(aim->curve->evaluate(1.0f), 1.0f);
    // The bow's root turns with the pivot; the eye camera stays with the body.
    EXPECT_EQ(s->transBowRoot->transform().parent(), &aim->transform());
    EXPECT_EQ(s->eyeCamera->transform().parent(), &shooterObj->transform());
    frame(); // started: the content's aim row is read
    EXPECT_EQ(aim->m_ClampAngleX, glm::vec2(-10.0f, 10.0f));
    EXPECT_EQ(aim->m_ClampAngleY, glm::vec2(-20.0f, 20.0f));
    EXPECT_FLOAT_EQ(aim->xRotValue, 0.0005f);
    EXPECT_FLOAT_EQ(aim->Resistance_Time, 0.3f);
    EXPECT_FLOAT_EQ(aim->Max_Velocity, 1.0f);
    EXPECT_TRUE(aim->OnHeadTip);
}

TEST_F(AimRigContent, TheRigsOwnAimControllerFollowsTheFingerAndFeedsTheAssistant) {
    auto tpl = assets->resources().load<engine::Template>("UnPack/ShootScene");
    ASSERT_NE(tpl, nullptr);
    engine::GameObject& holder = engine::GameObject::create("holder");
    // The rig is built under an inactive holder so that the shooter's camera can be replaced by
    // the double before activation and the first frame.
    holder.setActive(false);
    rig = &engine::GameObject::instantiate(tpl->root(), &holder);
    shooter = rig->findPath("Shooter")->get<Shooter>();
    engine::GameObject& cam = engine::GameObject::create("FollowCamera", rig);
    cam.add<engine::Camera>().enabled(false);
    follow = &cam.add<CameraDouble>();
    shooter->camTrack = follow;
    holder.setActive(true);
    frame();
    AimController* real = shooter->aimCtrl.get();
    ASSERT_NE(real, nullptr);
    std::vector<float> assistant;
    // Collects what the shooter passes on; the lambda refers to the local vector, which is
    // declared before it.
    shooter->OnAssistant = [&](float v) { assistant.push_back(v); };
    ASSERT_TRUE(load(player()));

    drawToAim();
    frame(30); // the zoom ends; the finger held still on the crosshair
    const glm::vec3 before = real->transform().localEulerAngles();
    // Ten moves of 8 pixels take the finger from x 640 to 720, the point where it is lifted below.
    for (int i = 1; i <= 10; ++i) {
        touchMove({640.0f + 8.0f * i, 360.0f});
        frame();
    }
    // The default row's gains turn the pivot right; the assistant heard from the aim.
    const float turned =
        AimController::wrap(real->transform().localEulerAngles().y) - AimController::wrap(before.y);
    EXPECT_GT(turned, 0.0f);
    EXPECT_FALSE(assistant.empty());
    // Dragging leaves the state at BEGIN_TOUCH; only the lift below is expected to end it.
    EXPECT_EQ(real->m_state, AimController::State::BEGIN_TOUCH);
    touchUp({720.0f, 360.0f});
    frame(2);
    EXPECT_EQ(real->m_state, AimController::State::END_TOUCH);
}

} // namespace
} // namespace shootingtest
