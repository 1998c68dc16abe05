/*
 * Follows an arrow with the camera one frame at a time and checks where the camera stands, which
 * framing it picked and on which frame each stage ends. The fixture builds made-up shots, starts
 * tracks and records the two camera callbacks in order. A run goes from idle through OnTrackEx,
 * which starts the CorTrack routine, to OnCollision, which switches to Focus, and after a wait to
 * the finished callback. OnReset makes the camera idle again; until then a new track is ignored. A
 * frame is 0.02 s of game time at normal speed, so waits are checked as step counts.
 */
#include <cmath>
#include <set>

#include <glm/geometric.hpp>

#include "FlightScene.h"
#include "engine/anim/Animation.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/shooting/ArrowEffectManager.h"
#include "src/shooting/ArrowFxDelay.h"
#include "src/shooting/DelayDisable.h"
#include "src/shooting/FieldManager.h"

namespace flighttest {
namespace {

using engine::GameObject;
using engine::vec3;
using TM = LocalMoveCamera::TrackMethod;
using Status = LocalMoveCamera::status;

class FollowingCamera : public FlightScene {
protected:
    FollowingCamera() {
        camera().passOn = true;
        // The frame number goes into the text so that a test can prove the callback ran inside
        // OnCollision itself and not a frame later.
        camera().OnCollisionTarget = [this] { events.push_back("collision@" + std::to_string(frameNo())); };
        camera().CameraTrackFinished = [this] {
            events.push_back("finished");
            finishedAt = frameNo();
        };
    }
    std::int64_t frameNo() const { return world->time().frameCount(); }
    // A hit on a target at depth z, found at time t.
    static std::shared_ptr<ShootData> hitShot(float z, float t = 1.0f, bool passThrough = false) {
        // The hit point (0, 0, z) and the destination (2, 0, z + 10) differ on purpose: the
        // camera's target position then shows which of the two it aimed at. The control point at
        // height 4 does the same for the middle of the curve.
        auto d = ShootData::GetData({0, 1, 0}, {0, 0, z}, {2, 0, z + 10}, {0, 4, z / 2}, t,
                                    EnvMaterials::wood, HitObjectType::Target, 0, 0.0f);
        addResult(*d, 1, t, z);
        d->containPenetrative = passThrough;
        d->containUnPenetrative = !passThrough;
        return d;
    }
    // Starts tracks until the pick is `m` (the pick draws from the engine's random source).
    void trackWith(TM m, ShootData& d, GameObject* head = nullptr) {
        // The reset comes first in each round because OnTrackEx is ignored while a track is
        // running, which would freeze the first pick. If three framings were equally likely, 64
        // misses in a row would have a chance of about 5 in 10^12.
        for (int i = 0; i < 64; ++i) {
            camera().OnReset();
            camera().OnTrackEx(&d, head, &targets);
            if (camera().m_trackMethod == m)
                return;
        }
        // FAIL returns without a value, so this helper has to stay void.
        FAIL() << "never picked";
    }
    vec3 camPos() const { return cam->transform().position(); }
    // The frame of the track's end, within one frame of `expected` (the waits
    // are counted in float seconds of game time).
    void expectFinishedNear(std::int64_t expected) const {
        EXPECT_LE(std::abs(finishedAt - expected), 1)
            << "finished at frame " << finishedAt << ", not " << expected;
    }
    // A full run leaves two entries, the collision and then the end, so tests wait for size 2. A
    // test that loops over cases must clear the list first, or that wait is over at once.
    std::vector<std::string> events;
    // Stays at -1 until a track has finished, which no expected frame comes near.
    std::int64_t finishedAt = -1;
};

// Both depth limits are exclusive: 35 still gives Look alone and 35.5 adds FollowHalf, 55 changes
// nothing and 55.5 adds Follow. A shot without results, or one that hit fruit, gets Look alone
// even at depth 90.
TEST_F(FollowingCamera, FramingCandidatesByDepthHitAndFruit) {
    struct Case {
        float z;
        bool hit;
        bool fruit;
        std::vector<TM> expected;
    };
    const Case cases[] = {
        {35.0f, true, false, {TM::Look}},
        {35.5f, true, false, {TM::FollowHalf, TM::Look}},
        {55.0f, true, false, {TM::FollowHalf, TM::Look}},
        {55.5f, true, false, {TM::FollowHalf, TM::Follow, TM::Look}},
        {90.0f, false, false, {TM::Look}},
        {90.0f, true, true, {TM::Look}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        auto d = hitShot(c.z);
        if (!c.hit)
            d->listResults.clear();
        d->mIsFruitHitted = c.fruit;
        EXPECT_EQ(LocalMoveCamera::trackCandidates(*d, {0, 0, c.z}), c.expected);
    }
    // Every candidate is drawn now and then.
    auto d = hitShot(80.0f);
    // Depth 80 lies beyond 55, so three framings compete here. Without the reset in each round the
    // set would only ever hold the first pick.
    std::set<TM> seen;
    for (int i = 0; i < 60; ++i) {
        camera().OnReset();
        camera().OnTrackEx(d.get(), nullptr, &targets);
        seen.insert(camera().m_trackMethod);
    }
    EXPECT_EQ(seen, (std::set<TM>{TM::FollowHalf, TM::Follow, TM::Look}));
}

TEST_F(FollowingCamera, ATrackStartsOnlyWhenIdleAndAimsAPassThroughShotAtItsFirstHit) {
    auto d = hitShot(40.0f, 0.8f, true);
    // The later hit at depth 70 must not win. The track takes the first one's 0.8 s and depth 40,
    // and its middle is halfway from the start (0, 1, 0) to (0, 0, 40), which is (0, 0.5, 20), not
    // the shot's own control point (0, 4, 20).
    addResult(*d, 2, 1.2f, 70.0f);
    camera().OnTrackEx(d.get(), nullptr, &targets);
    EXPECT_EQ(camera().curStatus, Status::Track);
    EXPECT_EQ(camera().m_targetPos, vec3(0, 0, 40));
    EXPECT_FLOAT_EQ(camera().m_moveTime, 0.8f);
    EXPECT_EQ(camera().m_midPos, vec3(0, 0.5f, 20));
    EXPECT_FLOAT_EQ(camera().m_maxTrackerZ, targets.maxZ);

    auto other = hitShot(90.0f, 2.0f);
    camera().OnTrackEx(other.get(), nullptr, &targets); // still following: ignored
    EXPECT_EQ(camera().m_targetPos, vec3(0, 0, 40));

    camera().OnReset();
    EXPECT_EQ(camera().curStatus, Status::None);
    EXPECT_FALSE(camera().curCamera()->enabled());
    camera().OnTrackEx(other.get(), nullptr, &targets); // a stopping shot aims at its destination
    EXPECT_EQ(camera().m_targetPos, vec3(2, 0, 100));
    EXPECT_EQ(camera().m_midPos, vec3(0, 4, 45));
    EXPECT_FLOAT_EQ(camera().m_moveTime, 2.0f);
}

TEST_F(FollowingCamera, FollowHalfGlidesToItsCappedEndAndStopsWithTheTrack) {
    // The limit lies short of the shot's depth of 100, so the glide has to end at 60.
    targets.maxZ = 60.0f;
    auto d = hitShot(100.0f, 0.5f);
    GameObject& head = GameObject::create("head");
    // The head stays at depth 30 while the camera ends at 60, so at the end the camera must be
    // looking back at it; the dot product near 1 proves the direction.
    head.transform().position({0, 0, 30});
    trackWith(TM::FollowHalf, *d, &head);
    const auto start = frameNo();
    ASSERT_TRUE(frameUntil([&] { return !camera().CorTrack.running(); }, 60));
    // 0.5 s = 25 steps; the step at 0.5 s still moves, the routine ends in the next frame.
    EXPECT_EQ(frameNo() - start, 26);
    EXPECT_FLOAT_EQ(camPos().z, 60.0f);
    EXPECT_EQ(camera().m_lastLookAtPos, vec3(0, 0, 30));
    EXPECT_NEAR(glm::dot(cam->transform().forward(), glm::normalize(vec3(0, 0, 30) - camPos())), 1.0f, 1e-4f);

    // The routine ends at its next step once the track is over.
    trackWith(TM::FollowHalf, *d, &head);
    // Leaving Track by hand stands in for a hit. The routine notices only when it next runs, hence
    // the two frames before the check.
    camera().curStatus = Status::Focus;
    frame(2);
    EXPECT_FALSE(camera().CorTrack.running());
}

TEST_F(FollowingCamera, FollowCreepsBeyondTheDepthLimitAndLookRunsItsFullTime) {
    targets.maxZ = 10.0f;
    auto d = hitShot(100.0f, 1.0f);
    trackWith(TM::Follow, *d);
    // 25 steps of 0.02 s are 0.5 s of the 1.0 s track. Beyond the limit the camera no longer keeps
    // up with the curve but moves 0.1 a frame, which the next frame measures.
    frame(25); // half way the curve lies well past depth 10
    vec3 before = camPos();
    frame();
    EXPECT_NEAR(glm::distance(camPos(), before), 0.1f, 1e-4f);

    camera().OnReset();
    trackWith(TM::Look, *d);
    // Look places the camera relative to the line of the shot. From the start (0, 1, 0) to the
    // destination (2, 0, 110) the direction is (2, -1, 110), and the offset (-3, 1, -6) is turned
    // into that direction: to one side, slightly up and behind the start.
    const vec3 expected =
        vec3(0, 1, 0) +
        engine::rotate(engine::lookRotation(glm::normalize(vec3(2, -1, 110))), vec3(-3, 1, -6));
    EXPECT_NEAR(glm::distance(camPos(), expected), 0.0f, 1e-4f);
    const auto start = frameNo();
    ASSERT_TRUE(frameUntil([&] { return !camera().CorTrack.running(); }, 100));
    // 1.0 s is 50 steps, and the routine ends in the frame after them.
    EXPECT_EQ(frameNo() - start, 51);
}

TEST_F(FollowingCamera, SlowMotionSlowsTheCamerasTimeToo) {
    world->time().timeScale(0.5f);
    auto d = hitShot(100.0f, 0.2f);
    trackWith(TM::Look, *d);
    const auto start = frameNo();
    ASSERT_TRUE(frameUntil([&] { return !camera().CorTrack.running(); }, 100));
    // That makes 20 steps and the closing frame; at normal speed the same track would end after
    // 11.
    EXPECT_EQ(frameNo() - start, 21); // 0.2 s of game time in 0.01 s steps
}

TEST_F(FollowingCamera, ATargetThatStopsTheArrowTakesItAndTheCloseShotEndsTheTrack) {
    ArrowObject& a = arrow();
    ArrowEffectManager fx;
    fx.preLoadWhenArrowOK();
    a.arrowFx = &fx;
    // The trail has to be playing before the hit, or the later check that its renderer is off
    // would prove nothing.
    fx.playArrowFx(ArrowState::fly, a.m_transHeader.get(), {0, 0, 50});
    TargetDouble& t = targets.add(1, true);
    auto d = hitShot(50.0f, 0.4f);
    // This index comes back as the zone in the expected "sparkle 1 zone 2" call.
    d->listResults.back()->hitScoreIndex = 2;
    trackWith(TM::FollowHalf, *d, a.m_transHeader.get());
    a.final_to = &t;
    a.m_parent = a.gameObject().parent();

    const auto start = frameNo();
    camera().OnCollision(&t, &a, d.get(), &targets);
    EXPECT_EQ(camera().curStatus, Status::Focus);
    EXPECT_FALSE(camera().CorTrack.running());
    EXPECT_FLOAT_EQ(camera().m_targetLength, a.m_fLength);
    // The collision callback fires during OnCollision, on the same frame, while the finished
    // callback is still to come.
    EXPECT_EQ(events, std::vector<std::string>{"collision@" + std::to_string(start)});
    EXPECT_EQ(targets.calls, (std::vector<std::string>{"attach 1", "sparkle 1 zone 2"}));
    EXPECT_TRUE(a.m_aniShape->isPlaying("Hit"));
    auto* trail = dynamic_cast<ArrowFxDelay*>(fx.effect(ArrowState::fly));
    ASSERT_NE(trail, nullptr);
    EXPECT_FALSE(trail->mRenderer->enabled()); // the flight's trail is stopped
    ASSERT_TRUE(frameUntil([&] { return events.size() == 2; }, 100));
    // 0.2 s wait, then 1.0 s held from the set-up frame.
    expectFinishedNear(start + 10 + 50);
    // The arrow hit a target, so no material impact sound is played.
    EXPECT_TRUE(sound.cues.empty());
}

// After the 10 steps of waiting, a stopping hit is held for 1.0 s (50 steps), a pass-through hit
// for 0.5 s (25) and a golden treasure for 0.2 s (10). The track therefore ends about 60, 35 or 20
// frames after the collision.
TEST_F(FollowingCamera, HoldTimesAfterAHitByKindOfShot) {
    struct Case {
        EnvMaterials mat;
        bool passThrough;
        int heldSteps;
    };
    for (Case c : {Case{EnvMaterials::wood, false, 50}, Case{EnvMaterials::wood, true, 25},
                   Case{EnvMaterials::treasure_gold, false, 10}}) {
        SCOPED_TRACE(static_cast<int>(c.mat));
        events.clear();
        sound.cues.clear();
        targets.calls.clear();
        ArrowObject& a = arrow();
        TargetDouble& t = targets.add(1, !c.passThrough);
        auto d = hitShot(50.0f, 0.4f, c.passThrough);
        d->targetMat = c.mat;
        GameObject& chest = GameObject::create("chest");
        d->collider = &chest.add<engine::BoxCollider>();
        // The collider is registered as a treasure in all three cases, so the count below shows
        // that the material decides whether the treasure is hit, not the registration.
        targets.treasures[d->collider.get()] = &t;
        camera().OnReset();
        camera().OnTrackEx(d.get(), a.m_transHeader.get(), &targets);
        const auto start = frameNo();
        camera().OnCollision(&t, &a, d.get(), &targets);
        ASSERT_TRUE(frameUntil([&] { return events.size() == 2; }, 100));
        expectFinishedNear(start + 10 + c.heldSteps);
        const bool treasure = c.mat == EnvMaterials::treasure_gold;
        EXPECT_EQ(std::count(targets.calls.begin(), targets.calls.end(), "treasure 1"), treasure ? 1 : 0);
        EXPECT_EQ(sound.cues,
                  treasure ? std::vector<SoundEnum>{SoundEnum::SE_MISS_WOOD} : std::vector<SoundEnum>{});
    }
}

TEST_F(FollowingCamera, AMissPlaysTheImpactWaitsAndSettlesTheArrowByWhatItHit) {
    GameObject& field = GameObject::create("field");
    GameObject& ground = GameObject::create("ground", &field);
    // Ground and wall hits are expected to hang the arrow under "ground", the child of this field,
    // even though the shot's collider belongs to the plank.
    StaticObjectManager::goField = &field;
    GameObject& plank = GameObject::create("plank");
    struct Case {
        EnvMaterials mat;
        HitObjectType type;
        GameObject* parent; // none: stays where it is (type None: back in the pool, hidden)
        int waitSteps;
    };
    // Among hits on a target object the material decides: wood and treasure put the arrow under
    // the collider's object, while metal leaves it without a parent. 30 steps are 0.6 s and the 5
    // for treasure are 0.1 s.
    const Case cases[] = {{EnvMaterials::grass, HitObjectType::Ground, &ground, 30},
                          {EnvMaterials::metal, HitObjectType::Wall, &ground, 30},
                          {EnvMaterials::wood, HitObjectType::Target, &plank, 30},
                          {EnvMaterials::treasure_cash, HitObjectType::Target, &plank, 5},
                          {EnvMaterials::metal, HitObjectType::Target, nullptr, 30},
                          {EnvMaterials::miss, HitObjectType::None, nullptr, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mat) * 10 + static_cast<int>(c.type));
        events.clear();
        sound.cues.clear();
        ArrowObject& a = arrow();
        a.m_parent = a.gameObject().parent();
        // The arrow starts detached, with its old parent kept in m_parent. Any parent found
        // afterwards was therefore set by the camera, and the None case can prove that the arrow
        // went back.
        a.gameObject().setParent(nullptr);
        auto d =
            ShootData::GetData({0, 1, 0}, {0, 0, 40}, {0, 0, 40}, {0, 3, 20}, 0.4f, c.mat, c.type, 0, 0.0f);
        // The plank outlives the loop, so its collider is added in the first round and reused
        // afterwards.
        d->collider = plank.get<engine::BoxCollider>() ? plank.get<engine::BoxCollider>()
                                                       : &plank.add<engine::BoxCollider>();
        camera().OnReset();
        camera().OnTrackEx(d.get(), a.m_transHeader.get(), &targets);
        const auto start = frameNo();
        camera().OnCollision(nullptr, &a, d.get(), &targets);
        EXPECT_EQ(sound.cues.size(), LocalMoveCamera::impactSound(c.mat) == SoundEnum::None ? 0u : 1u);
        ASSERT_TRUE(frameUntil([&] { return events.size() == 2; }, 100));
        EXPECT_EQ(events[0], "collision@" + std::to_string(start));
        expectFinishedNear(start + c.waitSteps);
        const bool backInPool = c.type == HitObjectType::None;
        EXPECT_EQ(a.gameObject().parent(), backInPool ? a.m_parent.get() : c.parent);
        EXPECT_EQ(a.gameObject().activeSelf(), !backInPool);
        if (c.parent == &plank) {
            // An arrow stuck in an object has to move with its parent, so physics must neither
            // drive it nor pull it down.
            EXPECT_TRUE(a.m_rigid->isKinematic());
            EXPECT_FALSE(a.m_rigid->useGravity());
        }
    }
}

TEST_F(FollowingCamera, AGroundMissNearerThan250IsFramedOnTheTrackedPoint) {
    // One depth on each side of 250. The tracked point at depth 200 and the destination lie at
    // least 40 apart, so a tolerance of 1 tells clearly which of them was framed.
    for (float windZ : {240.0f, 260.0f}) {
        SCOPED_TRACE(windZ);
        // High enough to keep the depth limit out of this test.
        targets.maxZ = 1000.0f;
        auto d = ShootData::GetData({0, 1, 0}, {0, 0, 200}, {5, 0, windZ}, {0, 3, 100}, 0.2f,
                                    EnvMaterials::grass, HitObjectType::Ground, 0, 0.0f);
        addResult(*d, 1, 0.2f, 200.0f);
        d->containPenetrative = true;
        d->listResults[0]->hitRealPos = {0, 0, 200};
        trackWith(TM::FollowHalf, *d);
        // 20 frames are 0.4 s, so the 0.2 s track is over before the miss arrives; the 40 frames
        // after it are 0.8 s, past the 0.6 s at which a miss settles.
        frame(20);
        camera().OnCollision(nullptr, nullptr, d.get(), &targets);
        frame(40);
        // The camera stops 10 units short of the framed point, back along the shot's direction.
        const vec3 tracked = vec3(0, 0, 200) - camera().m_direction * 10.0f;
        const vec3 wind = vec3(5, 0, windZ) - camera().m_direction * 10.0f;
        // The miss eases for 0.7 s but settles at 0.6 s: nearly at its goal.
        EXPECT_LT(glm::distance(camPos(), windZ <= 250.0f ? tracked : wind), 1.0f);
    }
}

TEST_F(FollowingCamera, OneCloseUpAtMostAndOnlyAfterALookFraming) {
    auto d = hitShot(80.0f, 1.0f, true);
    trackWith(TM::Follow, *d);
    const vec3 before = camPos();
    camera().CloseUpShot({-2, 2, -10}, d.get());
    EXPECT_EQ(camera().m_trackMethod, TM::Follow);
    EXPECT_TRUE(camera().CorTrack.running());
    EXPECT_EQ(camPos(), before);

    trackWith(TM::Look, *d);
    camera().CloseUpShot({-2, 2, -10}, d.get());
    // Invalid marks the close-up as used. The framing is no longer Look, and a second call leaves
    // the camera in place.
    EXPECT_EQ(camera().m_trackMethod, TM::Invalid);
    EXPECT_FALSE(camera().CorTrack.running());
    // The offset is turned into the shot's direction and added to the hit point, not to the
    // destination at depth 90.
    const vec3 shot =
        vec3(0, 0, 80) + engine::rotate(engine::lookRotation(camera().m_direction), vec3(-2, 2, -10));
    EXPECT_NEAR(glm::distance(camPos(), shot), 0.0f, 1e-4f);
    camera().CloseUpShot({-1, 0, -12}, d.get()); // a second one does nothing
    EXPECT_NEAR(glm::distance(camPos(), shot), 0.0f, 1e-4f);

    // Nor for a miss or fruit.
    for (bool fruit : {false, true}) {
        // Each round blocks the close-up for one reason only: first the miss material without
        // fruit, then fruit with an ordinary material.
        d->targetMat = fruit ? EnvMaterials::wood : EnvMaterials::miss;
        d->mIsFruitHitted = fruit;
        trackWith(TM::Look, *d);
        camera().CloseUpShot({-2, 2, -10}, d.get());
        EXPECT_EQ(camera().m_trackMethod, TM::Look);
    }
}

TEST_F(FollowingCamera, ImpactsPlayTheirMaterialsEffectAndSound) {
    struct Case {
        EnvMaterials mat;
        SoundEnum se;
    };
    const Case cases[] = {
        {EnvMaterials::grass, SoundEnum::SE_MISSGRASS},
        {EnvMaterials::rock, SoundEnum::SE_MISS_ROCKS},
        {EnvMaterials::wood, SoundEnum::SE_MISS_WOOD},
        {EnvMaterials::metal, SoundEnum::SE_MISS_METAL},
        {EnvMaterials::concrete, SoundEnum::SE_MISS_WALL},
        {EnvMaterials::sand, SoundEnum::SE_MISS_WALL},
        {EnvMaterials::cloth, SoundEnum::SE_MISS_CLOTH},
        {EnvMaterials::brick, SoundEnum::SE_MISS_ROCKS},
        {EnvMaterials::treasure_gold, SoundEnum::SE_MISS_WOOD},
        {EnvMaterials::treasure_cash, SoundEnum::SE_MISS_WOOD},
        {EnvMaterials::None, SoundEnum::None},
        {EnvMaterials::miss, SoundEnum::None},
        {EnvMaterials::bomb, SoundEnum::None},
        {EnvMaterials::shield, SoundEnum::None},
    };
    camera();
    // The effects arrive over several frames, so the test waits until the eight are there before
    // it plays them.
    ASSERT_TRUE(frameUntil([&] { return camera().Fx_Dic.size() == 8; }, 30)); // grass ... brick
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mat));
        sound.cues.clear();
        camera().playMaterialSE(nullptr, c.mat, {1, 2, 30});
        EXPECT_EQ(sound.cues,
                  c.se == SoundEnum::None ? std::vector<SoundEnum>{} : std::vector<SoundEnum>{c.se});
        // Impact sounds are played once, not looped.
        EXPECT_TRUE(std::all_of(sound.loops.begin(), sound.loops.end(), [](bool l) { return !l; }));
        // Only the eight materials from grass to brick have an effect; for the others, treasures
        // included, just the sound is checked.
        if (auto it = camera().Fx_Dic.find(c.mat); it != camera().Fx_Dic.end()) {
            EXPECT_FALSE(it->second->EnableZ);
            EXPECT_EQ(it->second->transform().position(), vec3(1, 2, 30));
        }
    }
    // A missing effect still plays the sound.
    camera().Fx_Dic.erase(EnvMaterials::rock);
    sound.cues.clear();
    camera().playMaterialSE(nullptr, EnvMaterials::rock, {0, 0, 0});
    EXPECT_EQ(sound.cues, std::vector<SoundEnum>{SoundEnum::SE_MISS_ROCKS});
}

TEST_F(FollowingCamera, TreasuresAreLookedUpInRoundMinusTwoAndHitOnlyWhenFound) {
    GameObject& chest = GameObject::create("chest");
    auto d = hitShot(30.0f);
    // Without a collider there is nothing to look up, so the field is not even asked.
    camera().OnHitTreasure(&targets, d.get()); // no collider: nothing asked
    EXPECT_TRUE(targets.calls.empty());
    d->collider = &chest.add<engine::BoxCollider>();
    camera().OnHitTreasure(&targets, d.get());
    EXPECT_EQ(targets.calls, std::vector<std::string>{"found -2"});
    targets.treasures[d->collider.get()] = &targets.add(8, true);
    camera().OnHitTreasure(&targets, d.get());
    // The calls add up over the test: the second lookup still found nothing, and only the third,
    // after the collider was registered, led to a hit.
    EXPECT_EQ(targets.calls, (std::vector<std::string>{"found -2", "found -2", "treasure 8"}));
}

TEST_F(FollowingCamera, TheDirectGlideRisesAboveTheGroundAndCreepsPastItsLimit) {
    GameObject& head = GameObject::create("head");
    head.transform().position({0, 0, 50});
    camera().OnTrackEx(&head, 10.0f, 3.0f, {0, 0, 0}, {0, 0, 70}, {1, 0, 70}, 40.0f);
    EXPECT_FLOAT_EQ(camera().m_moveTime, 10.0f); // (70 + 30) / 10
    EXPECT_FLOAT_EQ(camera().m_fGroundMaxHeight, 5.0f);
    // The start is moved sideways by an amount that is not fixed, so x is checked as a range from
    // -8 to -4.
    EXPECT_LE(camera().m_startPos.x, -4.0f);
    EXPECT_GE(camera().m_startPos.x, -8.0f);
    EXPECT_FLOAT_EQ(camPos().z, 0.0f);
    frame(20);
    // Both ends of the glide lie at height 0, yet the camera rides at the minimum height of 5.
    EXPECT_FLOAT_EQ(camPos().y, 5.0f);
    EXPECT_EQ(camera().m_lastLookAtPos, vec3(0, 0, 50));
    camera().OnTrackEx(&head, 10.0f, 3.0f, {0, 0, 0}, {0, 0, 900}, {0, 0, 900}, 40.0f); // ignored: busy
    EXPECT_FLOAT_EQ(camera().m_moveTime, 10.0f);

    // Past the limit the camera creeps 0.1 a frame.
    ASSERT_TRUE(frameUntil([&] { return camPos().z >= 40.0f; }, 400));
    // The step that crosses the limit can still be a long one, so another frame passes before a
    // step is measured.
    frame();
    const vec3 before = camPos();
    frame();
    EXPECT_NEAR(glm::distance(camPos(), before), 0.1f, 1e-4f);

    // No speed: the glide goes to its end at once, never NaN.
    camera().OnReset();
    camera().OnTrackEx(&head, 0.0f, 0.0f, {0, 0, 0}, {0, 0, 20}, {0, 0, 20}, 100.0f);
    frame(2);
    EXPECT_TRUE(std::isfinite(camPos().x) && std::isfinite(camPos().z));
    EXPECT_NEAR(camPos().z, 20.0f, 1e-4f);
    EXPECT_FALSE(camera().CorTrack.running());
    // A duration of zero or less counts as already complete, which keeps a division by zero out of
    // the camera's position.
    EXPECT_FLOAT_EQ(LocalMoveCamera::rateOf(1.0f, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(LocalMoveCamera::rateOf(1.0f, -2.0f), 1.0f);
}

TEST_F(FollowingCamera, UnassignedCallbacksAreSilentAndOnResetLeavesRoutinesRunning) {
    // Calling an empty std::function throws, so the camera has to check both callbacks before it
    // uses them.
    camera().OnCollisionTarget = nullptr;
    camera().CameraTrackFinished = nullptr;
    auto d = hitShot(80.0f, 1.0f);
    trackWith(TM::Follow, *d);
    camera().OnReset();
    // OnReset clears the status and disables the camera but does not stop the routine, so code
    // that resets must expect the position to go on changing.
    EXPECT_TRUE(camera().CorTrack.running());
    const vec3 before = camPos();
    frame();
    EXPECT_NE(camPos(), before); // the old Follow still moves the (disabled) camera
    // The reset left the status at None; Track is restored by hand so that the hit arrives as it
    // would during a track.
    camera().curStatus = Status::Track;
    camera().OnCollision(nullptr, nullptr, d.get(), &targets);
    frame(60);
    EXPECT_EQ(camera().curStatus, Status::Focus);
}

} // namespace
} // namespace flighttest
