// The shooter's set-up: creation, the loading of the real equipment into one
// rig whatever the order of arrival, the per-field camera, the hand switch,
// the reload after the shop, and bad rows and pieces.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "RigScene.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "src/data/AimParamProxy.h"
#include "src/data/BowCfgProxy.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/shooting/Bow.h"
#include "src/shooting/DragProcessor.h"
#include "src/shooting/MagicNum.h"

namespace shootingtest {
namespace {

using engine::GameObject;
using engine::vec3;
using Tarvo::Data::GameMode;
using Tarvo::Data::Hand;
using Tarvo::Util::DragProcessor;
using ::testing::HasSubstr;

MATCHER_P(Near3, v, "") {
    return glm::distance(arg, v) < 1e-3f;
}

class ShooterSetup : public RigScene {};

TEST_F(ShooterSetup, CreationCopiesTheAimRowAndWiresTheInput) {
    Shooter& s = makeRig();
    auto row = tables.Proxy<Tarvo::Data::AimParamProxy>()->defaultParam();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(s.IsTrack, row->IsTrack);
    EXPECT_EQ(s.IsFastPace, row->IsFastPace);
    EXPECT_EQ(s.IsResumeWhenHit, row->IsResumeWhenHit);
    EXPECT_TRUE(DragProcessor::IsActivated);
    EXPECT_TRUE(DragProcessor::IsWatchMode);
    EXPECT_FLOAT_EQ(s.original_Fov, 60.0f);
    EXPECT_FALSE(s.subEyeCamera->enabled());
    EXPECT_TRUE(static_cast<bool>(aim->OnDetect));
    EXPECT_FALSE(DragProcessor::OnDragStart.empty());
    EXPECT_EQ(s.Status(), Shooter::Shoot_Status::Idle);
    EXPECT_EQ(s.loadStatusBits(), 0);
}

TEST_F(ShooterSetup, LoadsTheRealEquipmentIntoTheRig) {
    Shooter& s = makeRig();
    ASSERT_TRUE(load(player()));
    EXPECT_EQ(s.loadStatusBits(), Shooter::All_Done);
    EXPECT_FALSE(DragProcessor::IsWatchMode);

    const int armLayer = world->layers().toLayer("Arm");
    const int arrowLayer = world->layers().toLayer("Arrow");
    ASSERT_TRUE(s.Go_Arm && s.Go_Bow && s.Go_Crosshair && s.Go_Arrow);
    EXPECT_EQ(s.Go_Arm->parent(), s.transBowRoot.get());
    EXPECT_EQ(s.Go_Arm->layer(), armLayer);
    EXPECT_EQ(s.m_transBowPos->name(), "weapon_mount");
    EXPECT_EQ(s.Go_Bow->parent(), s.m_transBowPos.get());
    EXPECT_THAT(s.Go_Bow->transform().localPosition(), Near3(vec3(0.0f)));
    EXPECT_LT(engine::angleBetween(s.Go_Bow->transform().localRotation(), engine::quatFromEuler(0, -90, -90)), 0.1f);
    EXPECT_EQ(s.Go_Crosshair->parent(), s.m_crosshairBowPos.get());
    EXPECT_THAT(s.Go_Crosshair->transform().localScale(), Near3(vec3(0.5f)));
    EXPECT_EQ(s.m_transScopePos->name(), "aim");
    EXPECT_EQ(s.m_transArrowPos->name(), "arrow");
    EXPECT_EQ(s.Go_Arrow->parent(), s.m_transArrowPos.get());
    EXPECT_EQ(s.Go_Arrow->layer(), arrowLayer);
    EXPECT_EQ(s.bowCtrl->arrowObj.get(), arrow());
    EXPECT_EQ(s.bowCtrl->trans_CrossFire(), s.m_crosshairBowPos.get());

    // The draw and shoot times come from the bow's clips.
    EXPECT_FLOAT_EQ(s.mDefaultDrawTime, 0.5f);
    EXPECT_FLOAT_EQ(s.mDefaultShootTime, 0.3f);
    EXPECT_FLOAT_EQ(s.t_DrawBow(), 0.5f);
    EXPECT_FLOAT_EQ(Shooter::BOW_ANI()[Shooter::Bow_Anim::idle].sp, 0.5f);
    EXPECT_FLOAT_EQ(Shooter::BOW_ANI()[Shooter::Bow_Anim::pull].sp, s.PullSpeed());

    // The bow row's move limits reach the aim controller scaled: the minimum
    // vertical bound by a half, the others by three quarters.
    EXPECT_FLOAT_EQ(aim->minXRot, -2.5f * 0.75f);
    EXPECT_FLOAT_EQ(aim->maxXRot, 2.5f * 0.75f);
    EXPECT_FLOAT_EQ(aim->minYRot, -1.5f * 0.5f);
    EXPECT_FLOAT_EQ(aim->maxYRot, 1.5f * 0.75f);
    EXPECT_EQ(aim->scope.get(), s.m_transScopePos.get());
    EXPECT_EQ(aim->eye.get(), &s.eyeCamera->gameObject());
    EXPECT_EQ(aim->curHandLike(), Hand::RightHand);

    // The first pieces are kept for the next match.
    EXPECT_EQ(StaticObjectManager::goArm.get(), s.Go_Arm.get());
    EXPECT_EQ(StaticObjectManager::goBow.get(), s.Go_Bow.get());
    EXPECT_EQ(StaticObjectManager::goCrossHair.get(), s.Go_Crosshair.get());
}

} // namespace
} // namespace shootingtest
