// Bursting fruit: what it records, the spaced bursts of a row of fruit, the
// burst itself, putting it back together, and the spaced hit sounds.

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "src/data/PlayerProxy.h"
#include "src/services/MuteType.h"
#include "src/targets/ExplodingFruit.h"
#include "tests/targets/BreakWorld.h"

namespace targettest {
namespace {

using engine::vec3;

// Each fruit is built in code by the helper, which leaves its inner pieces and splash child
// switched off, as they are before a burst. The tests then drive it through hit, death and
// reaction, and read back its public fields, the pieces' bodies and the log while stepping the
// world clock.
class FruitTest : public BreakWorld {
protected:
    // A fruit at `pos` with three inner pieces (and two common ones when asked),
    // a splash source on an inactive child and an on-demand splash emitter.
    template <typename T = ExplodingFruit>
    T& fruit(const std::string& name, const vec3& pos, bool common = false) {
        engine::GameObject& go = engine::GameObject::create(name);
        go.transform().position(pos);
        go.add<engine::MeshRenderer>();
        go.add<engine::BoxCollider>();
        engine::GameObject& inner = engine::GameObject::create(ExplodingFruit::kPartsInner);
        inner.setParent(&go, engine::Reparent::KeepLocal);
        inner.transform().localPosition({0, 0.1f, 0});
        // The pieces sit at local x -0.3, 0 and 0.3, so the middle one lies exactly at the inner
        // root's origin. The recording test relies on that when it expects (0, 0, 0) for the
        // second entry.
        for (int i = 0; i < 3; ++i)
            piece("in" + std::to_string(i), &inner, {0.3f * (i - 1), 0, 0}, true);
        if (common) {
            engine::GameObject& c = engine::GameObject::create(ExplodingFruit::kPartsCommon);
            c.setParent(&go, engine::Reparent::KeepLocal);
            for (int i = 0; i < 2; ++i)
                piece("co" + std::to_string(i), &c, {0, 0.3f * i, 0.5f}, false);
        }
        engine::GameObject& splash = engine::GameObject::create("splash");
        splash.setParent(&go, engine::Reparent::KeepLocal);
        auto& src = splash.add<engine::AudioSource>();
        src.clip(clip(1.0f));
        engine::GameObject& drops = engine::GameObject::create("drops");
        drops.setParent(&go, engine::Reparent::KeepLocal);
        auto& ps = drops.add<engine::ParticleSystem>();
        // On-demand emission with a rate from 5 to 5 leaves no randomness in the amount, so one
        // burst gives exactly the five particles that the burst test counts.
        ps.onDemand(true);
        ps.emissionRate({5.0f, 5.0f});
        splash.setActive(false);
        inner.setActive(false);
        // The component goes on last because its created hook records the pieces and splash
        // sources, so they must already be in the hierarchy. The splash effect is assigned
        // afterwards, by hand.
        T& f = go.add<T>();
        f.splashEffect.reset(&drops);
        return f;
    }
    // Needs at least one recorded source, as front() on an empty list is undefined. The helper
    // gives each fruit exactly one.
    engine::AudioSource* splashOf(ExplodingFruit& f) { return f.splashSounds.front().get(); }
};

TEST_F(FruitTest, TheCreatedHookRecordsPiecesAndSplashSourcesInOrder) {
    for (bool common : {false, true}) {
        ExplodingFruit& f = fruit("apple", {}, common);
        EXPECT_TRUE(f.partsInnerRoot);
        EXPECT_EQ(bool(f.partsCommonRootTransform), common);
        // Inner pieces are recorded before common ones: 3 + 2 = 5 entries, which makes index 4 the
        // second common piece, "co1". The assertion stops the test before a short list is indexed.
        ASSERT_EQ(f.origPositions.size(), common ? 5u : 3u);
        EXPECT_EQ(f.origPositions[0].first->name(), "in0");
        EXPECT_EQ(f.origPositions[1].second, (vec3{0, 0, 0}));
        if (common) {
            EXPECT_EQ(f.origPositions[4].first->name(), "co1");
        }
        ASSERT_EQ(f.splashSounds.size(), 1u); // the inactive splash source counts
    }
}

TEST_F(FruitTest, ThreeFruitsHitInOneFrameBurstATenthOfASecondApartInRequestOrder) {
    stepSeconds(1.0f);
    std::vector<ExplodingFruit*> row = {&fruit("a", {0, 0, 5}), &fruit("b", {0, 0, 6}),
                                        &fruit("c", {0, 0, 7})};
    // No step runs between the three calls, so all of them fall in one frame. Each returns 10 at
    // once, even for a fruit whose burst is still waiting its turn.
    for (ExplodingFruit* f : row)
        EXPECT_EQ(f->hit({}, {}), 10.0f);
    const float t0 = world->time().time();
    // -1 means not burst yet, and a fruit that never bursts keeps it and fails the time checks.
    // The loop looks before it steps, so a burst made inside hit itself is timed at 0.
    std::vector<float> burst(3, -1.0f);
    for (int frame = 0; frame < 30; ++frame) {
        for (size_t i = 0; i < 3; ++i)
            if (burst[i] < 0 && row[i]->hasExploded)
                burst[i] = world->time().time() - t0;
        step();
    }
    EXPECT_NEAR(burst[0], 0.0f, 1e-4f);
    // A burst is only noticed between frames, hence a tolerance of one sixtieth of a second around
    // the 0.1 s spacing.
    EXPECT_NEAR(burst[1], 0.1f, 1.0f / 60);
    EXPECT_NEAR(burst[2], 0.2f, 1.0f / 60);
    EXPECT_LT(burst[1], burst[2]);
    EXPECT_EQ(row[2]->death({}, {}), 10.0f); // already burst: still 10, nothing more
}

TEST_F(FruitTest, ABurstSwitchesTheWholeOffAndThrowsThePiecesForward) {
    ExplodingFruit& f = fruit("melon", {1, 0, 4}, true);
    engine::GameObject& extra = engine::GameObject::create("extra");
    // This collider sits on an object outside the fruit's hierarchy, so finding it disabled shows
    // that the burst reaches it through the field and not by searching children.
    f.extra_simple_c.reset(&extra.add<engine::SphereCollider>());
    engine::GameObject* inner = f.partsInnerRoot.get();
    // The helper leaves the splash child off. It is switched on before the hit so that the check
    // below can observe the sound the burst starts.
    splashOf(f)->gameObject().setActive(true);
    f.hit({}, {});
    EXPECT_TRUE(f.hasExploded);
    EXPECT_TRUE(splashOf(f)->isPlaying());
    EXPECT_FALSE(f.gameObject().get<engine::MeshRenderer>()->enabled());
    EXPECT_FALSE(f.gameObject().get<engine::BoxCollider>()->enabled());
    EXPECT_FALSE(f.extra_simple_c->enabled());
    EXPECT_TRUE(inner->activeSelf());
    EXPECT_EQ(inner->parent(), nullptr);
    EXPECT_NEAR(inner->transform().position().x, 1.0f, 1e-5f); // world pose kept
    EXPECT_EQ(f.splashEffect->get<engine::ParticleSystem>()->particleCount(), 5);
    // A force changes velocity only when physics advances, so the bodies are read after a few
    // frames and not straight after the hit.
    step(4);
    for (engine::GameObject* p : inner->children()) {
        auto* body = p->get<engine::Rigidbody>();
        EXPECT_FALSE(body->isKinematic());
        // force (-300 u2, 300 u1, 600) for a step: forward and up
        EXPECT_GT(body->velocity().z, 0.0f);
        EXPECT_GT(body->velocity().y, 0.0f);
    }
    // The four frames already run put this wait past the delay. The pieces are then hidden, not
    // destroyed, so the inner pointer stays valid.
    stepSeconds(f.destroyAfterSeconds);
    EXPECT_FALSE(inner->activeSelf());
}

TEST_F(FruitTest, ResetPutsTheFruitBackTogetherWhereItNowStands) {
    ExplodingFruit& f = fruit("melon", {0, 0, 4}, true);
    f.hit({}, {});
    step(10);
    f.gameObject().transform().position({3, 0, 4}); // the fruit moved since
    // reaction() does the reassembly and returns 0, where hit and death return 10.
    EXPECT_EQ(f.reaction(), 0.0f);
    engine::GameObject* inner = f.partsInnerRoot.get();
    EXPECT_EQ(inner->parent(), &f.gameObject());
    // The inner root has local x 0, so it must follow the fruit to 3. Had it kept its world pose
    // on being reparented, it would still be at 0.
    EXPECT_NEAR(inner->transform().position().x, 3.0f, 1e-5f);
    EXPECT_FALSE(inner->activeSelf());
    for (size_t i = 0; i < f.origPositions.size(); ++i)
        EXPECT_EQ(f.origPositions[i].first->transform().localPosition(), f.origPositions[i].second);
    for (engine::GameObject* p : f.partsCommonRootTransform->children())
        EXPECT_TRUE(p->get<engine::Rigidbody>()->isKinematic());
    EXPECT_TRUE(f.gameObject().get<engine::MeshRenderer>()->enabled());
    EXPECT_TRUE(f.gameObject().get<engine::BoxCollider>()->enabled());
    EXPECT_FALSE(f.hasExploded);
    f.hit({}, {}); // and it bursts again
    EXPECT_TRUE(f.hasExploded);
}

TEST_F(FruitTest, WithoutADelayThePiecesStayAndWithoutInnerPartsNothingBursts) {
    ExplodingFruit& keep = fruit("kept", {});
    // Zero turns the hiding off; it does not mean hide at once.
    keep.destroyAfterSeconds = 0.0f;
    keep.hit({}, {});
    stepSeconds(6.0f);
    EXPECT_TRUE(keep.partsInnerRoot->activeSelf());

    engine::GameObject& bare = engine::GameObject::create("bare");
    bare.add<engine::BoxCollider>();
    auto& f = bare.add<ExplodingFruit>();
    // Capturing starts after the component was added, so the message found below must come from
    // hit and not from the created hook.
    engine::log::Capture log;
    EXPECT_EQ(f.hit({}, {}), 10.0f);
    EXPECT_FALSE(f.hasExploded);
    EXPECT_TRUE(bare.get<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(log.contains("\"bare\" has no \"Parts inner\""));
}

TEST_F(FruitTest, SplashSoundsHonourTheEffectsMute) {
    player()->MuteType(static_cast<int32_t>(MuteType::SoundEff));
    ExplodingFruit& f = fruit("melon", {});
    // With the child active, the silence can only be put down to the mute and not to a
    // switched-off object.
    splashOf(f)->gameObject().setActive(true);
    f.hit({}, {});
    EXPECT_FALSE(splashOf(f)->isPlaying());
}

TEST_F(FruitTest, HitSoundsAreSpacedAndABoundedQueueDropsTheRest) {
    stepSeconds(1.0f);
    std::vector<PhysicalFruit*> row;
    for (int i = 0; i < 6; ++i)
        row.push_back(&fruit<PhysicalFruit>("f" + std::to_string(i), {0, 0, 5.0f + i}));
    engine::log::Capture log;
    const float t0 = world->time().time();
    std::vector<float> heard;
    size_t seen = 0;
    // The seen index lives outside the lambda, so each log entry is examined once and stamped with
    // the time of the first call that finds it.
    auto listen = [&] {
        for (; seen < log.entries().size(); ++seen)
            if (log.entries()[seen].text.starts_with("targets: sound SE_HIT_FRUIT_BIG"))
                heard.push_back(world->time().time() - t0);
    };
    for (PhysicalFruit* f : row)
        EXPECT_EQ(f->death({}, {}), 10.0f);
    // Listening before the first step catches the sound that death plays immediately, giving
    // heard[0] a time of 0.
    listen();
    for (int frame = 0; frame < 60; ++frame) {
        step();
        listen();
    }
    // at once, then 0.15 s apart; the sixth would lie 0.75 s ahead and is dropped
    ASSERT_EQ(heard.size(), 5u);
    for (size_t i = 0; i < heard.size(); ++i)
        EXPECT_NEAR(heard[i], 0.15f * i, 1.0f / 60 + 1e-4f) << i;
    EXPECT_EQ(row[0]->death({}, {}), 10.0f); // burst already: no sound
    // Twenty more frames give a wrongly queued sound time to reach the log before the count is
    // checked again.
    step(20);
    listen();
    EXPECT_EQ(heard.size(), 5u);
}

} // namespace
} // namespace targettest
