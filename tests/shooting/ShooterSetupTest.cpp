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
#include "src/data/ArmCfgProxy.h"
#include "src/data/BowCfgProxy.h"
#include "src/data/CrosshairCfgProxy.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/shooting/Bow.h"
#include "src/shooting/DragProcessor.h"
#include "src/shooting/FingerDetect.h"
#include "src/shooting/MagicNum.h"

namespace shootingtest {
namespace {

using engine::GameObject;
using engine::vec3;
using Tarvo::Data::DataCore;
using Tarvo::Data::GameMode;
using Tarvo::Data::Hand;
using Tarvo::Util::DragProcessor;
using ::testing::HasSubstr;

// Compares by the length of the difference, so the 0.001 tolerance covers the three components
// together and not each one alone.
MATCHER_P(Near3, v, "") {
    return glm::distance(arg, v) < 1e-3f;
}

class ShooterSetup : public RigScene {};

TEST_F(ShooterSetup, CreationCopiesTheAimRowAndWiresTheInput) {
    Shooter& s = makeRig();
    auto row = tables.Proxy<Tarvo::Data::AimParamProxy>()->defaultParam();
    ASSERT_NE(row, nullptr);
    // The flags are compared with the loaded row and not with fixed values, so editing the aim
    // data does not break the test.
    EXPECT_EQ(s.IsTrack, row->IsTrack);
    EXPECT_EQ(s.IsFastPace, row->IsFastPace);
    EXPECT_EQ(s.IsResumeWhenHit, row->IsResumeWhenHit);
    EXPECT_TRUE(DragProcessor::IsActivated);
    // Watch mode is on from creation, while no equipment is there yet; the loading test below
    // finds it off once every load bit is set.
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
    // The rotation is compared by the angle between quaternions, because several Euler triples can
    // describe the same turn.
    EXPECT_LT(engine::angleBetween(s.Go_Bow->transform().localRotation(), engine::quatFromEuler(0, -90, -90)),
              0.1f);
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
    // The animation table is reached through a static call, so the speeds that loading leaves in
    // it do not belong to one shooter.
    EXPECT_FLOAT_EQ(Shooter::BOW_ANI()[Shooter::Bow_Anim::idle].sp, 0.5f);
    EXPECT_FLOAT_EQ(Shooter::BOW_ANI()[Shooter::Bow_Anim::pull].sp, s.PullSpeed());

    // The bow row's move limits reach the aim controller scaled: the minimum
    // vertical bound by a half, the others by three quarters.
    EXPECT_FLOAT_EQ(aim->m_min_x_rot_value, -2.5f * 0.75f);
    EXPECT_FLOAT_EQ(aim->m_max_x_rot_value, 2.5f * 0.75f);
    EXPECT_FLOAT_EQ(aim->m_min_y_rot_value, -1.5f * 0.5f);
    EXPECT_FLOAT_EQ(aim->m_max_y_rot_value, 1.5f * 0.75f);
    EXPECT_EQ(aim->scope.get(), s.m_transScopePos.get());
    EXPECT_EQ(aim->eye.get(), &s.eyeCamera->gameObject());
    EXPECT_EQ(aim->curHandLike(), Hand::RightHand);

    // The first pieces are kept for the next match.
    EXPECT_EQ(StaticObjectManager::goArm.get(), s.Go_Arm.get());
    EXPECT_EQ(StaticObjectManager::goBow.get(), s.Go_Bow.get());
    EXPECT_EQ(StaticObjectManager::goCrossHair.get(), s.Go_Crosshair.get());
}

// Each piece made from its template and handed to its callback directly.
struct Pieces {
    GameObject* arm;
    GameObject* bow;
    GameObject* crosshair;
    ArrowObject* arrow;
};

// Fixture that never calls SetPlayer: it starts no loads and calls the loaded callbacks by hand,
// which leaves the order of arrival to the test. The player and the config rows therefore have to
// be put into the shooter by rows() first.
class ShooterArrival : public RigScene {
protected:
    GameObject& make(const std::string& path) {
        auto tpl = assets->resources().load<engine::Template>(path);
        EXPECT_NE(tpl, nullptr) << path;
        // Each call copies the template's root, so every round of the permutation test works on
        // objects of its own.
        return GameObject::instantiate(tpl->root());
    }
    Pieces pieces() {
        // The arrow callback takes an arrow component and not a game object, so the bare model
        // gets the test double added to it.
        GameObject& arrowModel = make("Prefabs/Arrow/Arrow_1/Arrow_1");
        return {&make("Prefabs/Arm/Arm"), &make("Prefabs/Bow/Bow_1/Bow_1"),
                &make("Prefabs/Crosshair/Crosshair_1"), &arrowModel.add<ArrowDouble>()};
    }
    void rows(Shooter& s) {
        s.mCurPlayer = player();
        s.armCfg = tables.Proxy<Tarvo::Data::ArmCfgProxy>()->get(1);
        s.bowCfg = tables.Proxy<Tarvo::Data::BowCfgProxy>()->get(100);
        s.crossCfg = tables.Proxy<Tarvo::Data::CrosshairCfgProxy>()->get(100);
    }
    // Where each piece hangs and how. The bow's own layer is left out: it takes
    // the arm's layer when it comes after the arm and keeps its own when the
    // arm comes after it.
    static std::string layout(const Shooter& s) {
        std::string out;
        for (const GameObject* g : {s.Go_Arm.get(), s.Go_Bow.get(), s.Go_Crosshair.get(), s.Go_Arrow.get()}) {
            // The bow prints -1 in place of its layer, which keeps the one permitted difference
            // between the orders out of the comparison.
            const int layer = g == s.Go_Bow.get() ? -1 : g->layer();
            const auto& t = g->transform();
            const vec3 e = t.localEulerAngles();
            const vec3 sc = t.localScale();
            // An entry holds at most 159 characters; longer object names need a larger buffer to
            // keep the layer, which is printed last, in the comparison.
            char line[160];
            std::snprintf(line, sizeof line, "%s under %s at e(%.0f,%.0f,%.0f) s(%.2f,%.2f,%.2f) layer %d; ",
                          g->name().c_str(), g->parent() ? g->parent()->name().c_str() : "-", e.x, e.y, e.z,
                          sc.x, sc.y, sc.z, layer);
            out += line;
        }
        return out;
    }
};

TEST_F(ShooterArrival, EveryOrderOfArrivalGivesTheSameRig) {
    // next_permutation goes through all 24 orders only when it starts from the sorted one, so this
    // initial order matters.
    std::array<int, 4> order{0, 1, 2, 3};
    std::string first;
    do {
        // Drops the pieces kept by the previous round, so that each order starts without any and
        // builds its rig from the ones handed in.
        StaticObjectManager::forgetAll();
        Shooter& s = makeRig();
        rows(s);
        Pieces p = pieces();
        for (int piece : order) {
            switch (piece) {
            case 0:
                s.ArmLoaded(p.arm);
                break;
            case 1:
                s.BowLoaded(p.bow);
                break;
            case 2:
                s.CrosshairLoaded(p.crosshair);
                break;
            default:
                s.ArrowLoaded(p.arrow);
                break;
            }
        }
        // No arrival is played here, so its bit stays clear while the four pieces set all the
        // others. The subtraction works as removing a flag because All_Done contains that bit.
        EXPECT_EQ(s.loadStatusBits(), Shooter::All_Done - Shooter::AttendAnim);
        EXPECT_EQ(s.bowCtrl->arrowObj.get(), p.arrow);
        const std::string rig = layout(s);
        // The first order's layout becomes the reference for the other 23.
        if (first.empty())
            first = rig;
        EXPECT_EQ(rig, first) << "order " << order[0] << order[1] << order[2] << order[3];
        // The whole rig goes before the next one is made, and the frame gives the destruction time
        // to go through.
        GameObject::destroy(&s.gameObject().root());
        frame();
    } while (std::next_permutation(order.begin(), order.end()));
    // Equal layouts alone would also pass if every order hung the pieces wrongly, so the shared
    // reference is checked for the right parents too.
    EXPECT_THAT(first, HasSubstr("Bow_1(Copy) under weapon_mount"));
    EXPECT_THAT(first, HasSubstr("Crosshair_1(Copy) under m_crosshairBowPos"));
    EXPECT_THAT(first, HasSubstr("Arrow_1(Copy) under arrow"));
}

TEST_F(ShooterSetup, ASecondMatchReusesTheKeptPiecesAtOnce) {
    makeRig();
    ASSERT_TRUE(load(player()));
    // The pieces are put aside at the match end, the scene goes, a new one comes.
    for (auto* kept :
         {&StaticObjectManager::goArm, &StaticObjectManager::goBow, &StaticObjectManager::goCrossHair}) {
        (*kept)->setParent(nullptr, engine::Reparent::KeepLocal);
        (*kept)->setActive(false);
    }
    GameObject* keptArm = StaticObjectManager::goArm.get();
    GameObject::destroy(&rig->root());
    frame();
    // The arrow is not among the kept pieces; its manager is cleared, and the second match gets
    // its arrow anew.
    ArrowManager::clearInstance();

    Shooter& s = makeRig();
    s.SetPlayer(&tables, player(), &field);
    // The arrow's bit is left out of the mask because only the arm, the bow and the crosshair are
    // kept between matches.
    const int32_t present = Shooter::Arm_Loaded | Shooter::Bow_Loaded | Shooter::Crosshair_Loaded;
    EXPECT_EQ(s.loadStatusBits() & present, present); // inside SetPlayer, no load made
    EXPECT_EQ(s.Go_Arm.get(), keptArm);
    // The arm was switched off when it was put aside, so reusing it has to switch it on again.
    EXPECT_TRUE(keptArm->activeSelf());
    EXPECT_EQ(keptArm->parent(), s.transBowRoot.get());
    EXPECT_TRUE(frameUntil([&] { return s.VisionOk(); }, 30));
}

TEST_F(ShooterSetup, TheArrivalIsSkippedAtOnceOnlyWhenUntracked) {
    // The field double must not end the arrival by itself, otherwise the bit below would be set
    // whether or not the shooter had skipped it.
    field.instantArrival = false;
    Shooter& s = makeRig();
    s.IsTrack = false;
    s.SetPlayer(&tables, player(), &field);
    EXPECT_EQ(field.jumps, 1);
    EXPECT_TRUE(s.loadStatusBits() & Shooter::AttendAnim);

    GameObject::destroy(&rig->root());
    frame();
    StaticObjectManager::forgetAll();
    ArrowManager::clearInstance();
    // A second double gives the tracked case a jump count of its own, starting without the jump
    // made above.
    FieldDouble tracked;
    tracked.instantArrival = false;
    Shooter& t = makeRig();
    t.IsTrack = true;
    t.SetPlayer(&tables, player(), &tracked);
    // These frames let the equipment arrive, so that the arrival is the only thing still missing.
    // That is why VisionOk can hold directly after endArrival, with no further frame.
    frame(10);
    EXPECT_EQ(tracked.jumps, 0);
    EXPECT_FALSE(t.loadStatusBits() & Shooter::AttendAnim);
    tracked.endArrival();
    EXPECT_TRUE(t.VisionOk());
    // The start time is the moment the arrival ended, not the moment SetPlayer was called ten
    // frames earlier.
    EXPECT_FLOAT_EQ(t.mCurPlayer->startTime, world->time().time());
}

TEST_F(ShooterSetup, FarClipOnlyForTheFieldNamedField) {
    Shooter& s = makeRig();
    Tarvo::Protobuf::ProFieldDataCfg row;
    row.PosX = 1;
    row.PosY = 2;
    row.PosZ = 3;
    struct Case {
        std::optional<std::string> name;
        float far;
    };
    // The name has to match whole and in case: "Field", "field2" and no name at all get the
    // shorter distance. The long distance comes first, so the later cases also show that it is set
    // back on all three cameras.
    for (const Case& c : {Case{"field", 3000.0f}, Case{"Field", 1300.0f}, Case{"field2", 1300.0f},
                          Case{std::nullopt, 1300.0f}}) {
        s.adjustCamera(c.name, row);
        EXPECT_FLOAT_EQ(s.eyeCamera->farClipPlane(), c.far) << c.name.value_or("none");
        EXPECT_FLOAT_EQ(s.subEyeCamera->farClipPlane(), c.far);
        EXPECT_FLOAT_EQ(follow->curCamera()->farClipPlane(), c.far);
    }
    // The same row was applied four times, so an unchanged (1, 2, 3) shows that the position is
    // set and not added up.
    EXPECT_THAT(s.transform().localPosition(), Near3(vec3(1, 2, 3)));
    EXPECT_FLOAT_EQ(s.subEyeCamera->fieldOfView(), 8.0f);
}

TEST_F(ShooterSetup, TheHandMirrorsTheRigOnlyWhileIdle) {
    // Set before the rig is made. The yaw is not zero because the mirrored angle could not be told
    // from the original otherwise.
    MagicNum::ShooterInitAngle = vec3(0, 30, 0);
    Shooter& s = makeRig();
    ASSERT_TRUE(load(player()));
    s.switchHand(Hand::LeftHand);
    EXPECT_EQ(s.mCurPlayer->curHand, Hand::LeftHand);
    EXPECT_THAT(s.transform().localScale(), Near3(vec3(-1, 1, 1)));
    // The left hand negates the scale's x and also the yaw, from 30 to -30 degrees.
    EXPECT_LT(engine::angleBetween(s.transform().localRotation(), engine::quatFromEuler(0, -30, 0)), 0.1f);
    EXPECT_EQ(s.fDetector->polygonDetect.hand(), Hand::LeftHand);
    // The hit position is a shared value derived from the rig's pose, 7 units along its forward
    // axis, so it has to follow the turn made by the switch.
    EXPECT_THAT(MagicNum::BulletHitPos, Near3(s.transform().localPosition() +
                                              engine::rotate(s.transform().rotation(), vec3(0, 0, 7))));

    // While the bow is being drawn the request is dropped and the hand stays left; the same
    // request works once the status is idle again.
    s.Status(Shooter::Shoot_Status::Drawing);
    s.switchHand(Hand::RightHand);
    EXPECT_EQ(s.mCurPlayer->curHand, Hand::LeftHand);
    s.Status(Shooter::Shoot_Status::Idle);
    s.switchHand(Hand::RightHand);
    EXPECT_THAT(s.transform().localScale(), Near3(vec3(1, 1, 1)));
}

TEST_F(ShooterSetup, ReloadSwapsOnlyTheChangedPieces) {
    Shooter& s = makeRig();
    ASSERT_TRUE(load(player()));
    auto* stored = DataCore::Instance()->getNetworkProxy<Tarvo::Data::PlayerProxy>();
    ASSERT_NE(stored, nullptr);
    // The arm, bow and crosshair match what the rig already carries, so only the arrow, 101,
    // counts as changed.
    stored->curArm(1);
    stored->curBow(100);
    stored->curCrossHair(100);
    stored->curArrow(101);
    GameObject* bow = s.Go_Bow.get();

    // Switched off by hand, so that the check after the call can show that reload itself turns
    // input back on.
    DragProcessor::IsActivated = false;
    s.reload(*stored);
    EXPECT_TRUE(DragProcessor::IsActivated);
    // Read right after the call: only the changed piece loses its bit, and the others stay loaded
    // while the new arrow is on its way.
    EXPECT_EQ(s.loadStatusBits(), Shooter::All_Done - Shooter::Arrow_Loaded);
    EXPECT_EQ(s.mCurPlayer->arrow_id, 101);
    EXPECT_TRUE(frameUntil([&] { return s.VisionOk(); }, 30));
    EXPECT_EQ(s.arrowManager()->mArrowCfg()->ID, 101);
    EXPECT_EQ(s.arrowManager()->_loader.prefabPath(), "Prefabs/Arrow/Arrow02/Arrow02");
    EXPECT_NE(s.Go_Arrow->findPath("ArrowObj"), nullptr);
    EXPECT_EQ(s.Go_Bow.get(), bow);

    // A new bow: the old one goes, the new one carries the crosshair and arrow.
    stored->curBow(2);
    GameObject* crosshair = s.Go_Crosshair.get();
    GameObject* nocked = s.Go_Arrow.get();
    s.reload(*stored);
    EXPECT_EQ(s.loadStatusBits(), Shooter::All_Done - Shooter::Bow_Loaded);
    EXPECT_TRUE(frameUntil([&] { return s.VisionOk(); }, 30));
    EXPECT_THAT(s.Go_Bow->name(), ::testing::StartsWith("Bow02"));
    EXPECT_EQ(s.Go_Bow->parent(), s.m_transBowPos.get());
    EXPECT_EQ(s.Go_Crosshair.get(), crosshair);
    EXPECT_EQ(s.Go_Arrow.get(), nocked);
    // The arrow's mount is a node inside the bow, so it has to be looked up again in the new model
    // before the old arrow can hang there.
    EXPECT_EQ(nocked->parent(), s.m_transArrowPos.get());
    EXPECT_TRUE(s.m_transArrowPos->isChildOf(*s.Go_Bow));
    // The holder must follow the swap, or the next match would be offered the bow that was
    // replaced.
    EXPECT_EQ(StaticObjectManager::goBow.get(), s.Go_Bow.get());
}

TEST_F(ShooterSetup, BadRowsAndPiecesAreReportedAndKeepInputOff) {
    engine::log::Capture log;
    Shooter& s = makeRig();
    auto p = player();
    p->crosshair_id = 999; // no such row: the first row stands in
    auto bows = tables.Proxy<Tarvo::Data::BowCfgProxy>();
    // Works on a copy of row 100, so the changed name and number do not reach the row the other
    // bows use.
    auto broken = std::make_shared<Tarvo::Protobuf::ProBowCfg>(*bows->get(100));
    broken->ID = 77;
    broken->ResourceName = "NoSuchBow";
    bows->instance.set(77, broken);
    p->bow_id = 77;
    s.SetPlayer(&tables, p, &field);
    frame(20);
    // A failed load leaves its bit clear for good, and that alone keeps VisionOk false although
    // the crosshair arrived on its fallback row.
    EXPECT_FALSE(s.loadStatusBits() & Shooter::Bow_Loaded);
    EXPECT_TRUE(s.loadStatusBits() & Shooter::Crosshair_Loaded);
    EXPECT_FALSE(s.VisionOk());
    EXPECT_TRUE(log.contains("no crosshair row 999"));
    EXPECT_TRUE(log.contains("the bow 77 did not load from \"Prefabs/Bow/NoSuchBow/NoSuchBow\""));

    // A node the row names that the model lacks: the model's root stands in.
    auto row = std::make_shared<Tarvo::Protobuf::ProCrosshairCfg>(*s.crossCfg);
    // Changed on a copy of the row again, which then replaces the shooter's own pointer.
    row->AimNodeName = "nowhere";
    s.crossCfg = row;
    // The callback is run a second time with the crosshair already in place, so only the node
    // lookup differs from the first arrival.
    s.CrosshairLoaded(s.Go_Crosshair.get());
    EXPECT_EQ(s.m_transScopePos.get(), s.Go_Crosshair.get());
    EXPECT_TRUE(log.contains("names the node \"nowhere\""));
}

TEST_F(ShooterSetup, ADestroyedShooterLeavesNoCallbacksOnTheDragEvents) {
    Shooter& s = makeRig();
    s.SetPlayer(&tables, player(), &field); // still loading
    // Makes sure there are callbacks to remove; without them the empty events at the end would
    // prove nothing.
    ASSERT_FALSE(DragProcessor::OnDragStart.empty());
    GameObject::destroy(&rig->root());
    frame(20); // the pieces arriving now find no shooter
    // The drag events are static and outlive any shooter, so a callback left on them would later
    // run against a destroyed object.
    EXPECT_TRUE(DragProcessor::OnDragStart.empty());
    EXPECT_TRUE(DragProcessor::OnDragging.empty());
    EXPECT_TRUE(DragProcessor::OnDragEnd.empty());
}

} // namespace
} // namespace shootingtest
