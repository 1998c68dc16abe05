/*
 * Checks the arrow pool and the trail effect against a running test scene. A test gets the one
 * ArrowManager for a row and a count, hands getArrow a callback, and steps frames until
 * preloadDone is set or the callback has run, because the first arrows come only after a load. The
 * pool's two lists, container for free arrows and used for handed-out ones, are then compared with
 * the objects under ArrowGroup. A test that needs a second pool calls clearInstance first, since
 * getInstance returns the living pool whatever row it is given.
 */
#include <filesystem>

#include <glm/geometric.hpp>

#include "FlightScene.h"
#include "engine/base/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/shooting/ArrowEffectManager.h"
#include "src/shooting/ArrowFxDelay.h"
#include "src/shooting/ArrowScar.h"

namespace flighttest {
namespace {

using engine::GameObject;

using ArrowPool = FlightScene;

// Looks at the group's own children only, so an arrow moved to another parent drops out of the
// result. A null group gives an empty list.
std::vector<GameObject*> arrowsUnder(GameObject* group) {
    std::vector<GameObject*> out;
    if (group)
        for (GameObject* c : group->children())
            if (c->name() == "Arrow")
                out.push_back(c);
    return out;
}

TEST_F(ArrowPool, MakesOneArrowMoreThanTheMatchHasAndWaitsForItsLoad) {
    ArrowManager* pool = ArrowManager::getInstance(arrowRow(), 3);
    // The callback holds this vector by reference and runs during a later frame, so the vector
    // must outlive the wait below.
    std::vector<ArrowObject*> served;
    pool->getArrow([&](ArrowObject* a) { served.push_back(a); });
    EXPECT_TRUE(served.empty()); // nothing is made yet
    ASSERT_TRUE(frameUntil([&] { return pool->preloadDone; }));
    ASSERT_EQ(served.size(), 1u);

    GameObject* group = pool->ArrowGroup.get();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->name(), "ArrowGroup");
    const auto arrows = arrowsUnder(group);
    // A count of 3 gives 3 + 1 = 4 arrows; with one handed out, 3 stay in container and 1 is in
    // used.
    ASSERT_EQ(arrows.size(), 4u);
    for (GameObject* box : arrows) {
        auto* a = box->get<ArrowObject>();
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(box->transform().localPosition(), engine::vec3(1, 0, 0));
        GameObject* model = box->findPath("ArrowObj");
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(a->m_objShape.get(), model);
        EXPECT_EQ(model->layer(), group->layer());
        // These must be assertions that stop the test, because the next lines go through the
        // pointers.
        ASSERT_TRUE(a->m_rigid && a->m_mcollider && a->m_aniShape);
        EXPECT_FALSE(a->m_rigid->useGravity());
        EXPECT_FALSE(a->m_mcollider->enabled());
        ASSERT_TRUE(a->scar);
        EXPECT_EQ(a->scar->gameObject().parent(), a->m_transHeader.get());
        EXPECT_EQ(a->m_transHeader->name(), "head");
        EXPECT_EQ(a->m_transHeaderTail->name(), "tail");
        EXPECT_NEAR(a->CurrArrowLength(), 0.9f, 1e-4f); // twice centre (0.4) to head (0.85)
        // Only the arrow that was handed out is active; the free ones wait switched off.
        EXPECT_EQ(box->activeSelf(), a == served[0]);
    }
    EXPECT_EQ(pool->container.size(), 3u);
    EXPECT_EQ(pool->used.size(), 1u);
}

TEST_F(ArrowPool, RunningOutRefillsAtMostFiveAndTheLastWaitingRequestIsServed) {
    struct Case {
        int32_t arrows;
        std::size_t refill;
    };
    // The refill is the pool's own total, capped at five: 3 gives 4, 4 gives 5, and 10 would give
    // 11 but stops at 5.
    for (Case c : {Case{3, 4}, Case{4, 5}, Case{10, 5}}) {
        SCOPED_TRACE(c.arrows);
        // Without this, getInstance would return the pool of the previous case with its old count.
        ArrowManager::clearInstance();
        ArrowManager* pool = ArrowManager::getInstance(arrowRow(), c.arrows);
        int served = 0;
        for (int i = 0; i < c.arrows + 1; ++i)
            pool->getArrow([&](ArrowObject* a) { served += a != nullptr; });
        ASSERT_TRUE(frameUntil([&] { return pool->preloadDone; }));
        EXPECT_EQ(served, 1); // the requests made before the load: only the last one counts
        // Now that the load is done, requests are answered from container and shrink it, which is
        // what ends this loop. For a count of 3, one arrow from the load and three from here put 4
        // in used.
        while (!pool->container.empty())
            pool->getArrow([&](ArrowObject* a) { served += a != nullptr; });
        EXPECT_EQ(pool->used.size(), static_cast<std::size_t>(c.arrows + 1));

        // Two requests on an empty pool start one refill; the second is the one served.
        ArrowObject* first = nullptr;
        ArrowObject* second = nullptr;
        pool->getArrow([&](ArrowObject* a) { first = a; });
        pool->getArrow([&](ArrowObject* a) { second = a; });
        EXPECT_TRUE(pool->loading());
        ASSERT_TRUE(frameUntil([&] { return second != nullptr; }));
        EXPECT_EQ(first, nullptr);
        // One arrow of the refill has already gone to the second request, so it is added back: for
        // a count of 10, 4 free and 1 handed out make 5.
        EXPECT_EQ(pool->container.size() + 1, c.refill);
        // The refill adds to the first batch in the same group: 4 + 4 = 8, 5 + 5 = 10 and 11 + 5 =
        // 16 arrows.
        EXPECT_EQ(arrowsUnder(pool->ArrowGroup.get()).size(),
                  static_cast<std::size_t>(c.arrows + 1) + c.refill);
        // The handed-out arrow is never given again.
        EXPECT_EQ(std::count(pool->used.begin(), pool->used.end(), engine::Ref<ArrowObject>(second)), 1);
    }
}

TEST_F(ArrowPool, AnotherRowWhileAPoolLivesGetsTheOldPool) {
    ArrowManager* pool = ArrowManager::getInstance(arrowRow("Arrow_1"), 3);
    EXPECT_EQ(ArrowManager::getInstance(arrowRow("Arrow02"), 9), pool);
    EXPECT_EQ(pool->mArrowCfg()->ResourceName, "Arrow_1");
    // The count of the second call is ignored as well: the total stays 3 + 1 = 4 and does not
    // become 10.
    EXPECT_EQ(pool->totalArrowCount, 4);
}

TEST_F(ArrowPool, ClearingDestroysWhatEachClearOwns) {
    ArrowManager* pool = ArrowManager::getInstance(arrowRow(), 2);
    std::vector<ArrowObject*> got;
    auto take = [&](ArrowObject* a) { got.push_back(a); };
    pool->getArrow(take);
    ASSERT_TRUE(frameUntil([&] { return pool->preloadDone; }));
    // This request comes after the load and is answered at once, so got[1] exists when it is read
    // below.
    pool->getArrow(take);
    // One arrow lies in the field, out of the group.
    GameObject& field = GameObject::create("field");
    // With its parent changed, this arrow can't go down with the group; ClearAll has to reach it
    // through the pool's own lists.
    got[0]->gameObject().setParent(&field);
    // A Ref turns false once its object is destroyed, while the raw pointers in got would dangle.
    // The refs are therefore taken before the clear.
    engine::Ref<GameObject> lying(&got[0]->gameObject()), inGroup(&got[1]->gameObject());
    engine::Ref<GameObject> freeOne(&pool->container.front()->gameObject());

    pool->ClearAll(); // handed-out and free arrows go, the group stays
    // A frame passes before the refs are read, so that destruction put off to the end of a frame
    // has happened too.
    frame();
    EXPECT_FALSE(lying || inGroup || freeOne);
    EXPECT_TRUE(pool->ArrowGroup);

    ArrowManager::clearInstance();
    pool = ArrowManager::getInstance(arrowRow(), 2);
    got.clear();
    pool->getArrow(take);
    ASSERT_TRUE(frameUntil([&] { return pool->preloadDone; }));
    got[0]->gameObject().setParent(&field);
    lying = &got[0]->gameObject();
    // The test holds its own Ref, so it can tell that the group was destroyed whatever the pool
    // does with its member.
    engine::Ref<GameObject> group = pool->ArrowGroup;
    pool->SafeClearAll(); // the arrow in the field stays, the group and the free ones go
    frame();
    EXPECT_TRUE(lying);
    EXPECT_FALSE(group);
    // The arrow in the field lives on, but the pool no longer tracks it.
    EXPECT_TRUE(pool->used.empty() && pool->container.empty());
}

TEST_F(ArrowPool, AModelThatDoesNotLoadAnswersTheRequestWithNoArrow) {
    for (std::string resource : {"NoSuchArrow", ""}) {
        SCOPED_TRACE(resource);
        ArrowManager::clearInstance();
        // The capture starts before the pool is made, so that it sees the messages of the load.
        engine::log::Capture log;
        ArrowManager* pool = ArrowManager::getInstance(arrowRow(resource), 3);
        // A separate flag is needed because null is both the starting value of got and the
        // expected answer.
        bool answered = false;
        ArrowObject* got = nullptr;
        pool->getArrow([&](ArrowObject* a) {
            answered = true;
            got = a;
        });
        EXPECT_TRUE(frameUntil([&] { return answered; }, 20));
        EXPECT_EQ(got, nullptr);
        EXPECT_TRUE(resource.empty() ? log.contains("names no model")
                                     : log.contains("Prefabs/Arrow/NoSuchArrow"));
    }
}

TEST_F(ArrowPool, ATemplateWithoutHeadGivesLengthZeroAndNoScarMount) {
    auto row = arrowRow();
    row->HeadNodeName = "no head";
    // A count of 0 still makes one arrow, which is enough for the single request.
    ArrowManager* pool = ArrowManager::getInstance(row, 0);
    ArrowObject* a = nullptr;
    pool->getArrow([&](ArrowObject* got) { a = got; });
    ASSERT_TRUE(frameUntil([&] { return a != nullptr; }));
    // The length is twice the distance from centre to head, so without a head node there is
    // nothing to double and it is zero.
    EXPECT_EQ(a->CurrArrowLength(), 0.0f);
    EXPECT_EQ(a->getHeadDiffPosFromCenter(), engine::vec3(0.0f));
    // The scar is still made; it just has no parent, because the node it would hang from was not
    // found.
    ASSERT_TRUE(a->scar);
    EXPECT_EQ(a->scar->gameObject().parent(), nullptr);
}

TEST_F(ArrowPool, TheTrailLoadsOnceAndFollowsEachLoosedArrowFresh) {
    ArrowEffectManager fx;
    fx.preLoadWhenArrowOK();
    fx.preLoadWhenArrowOK();
    int trails = 0;
    // Searching backwards from position 0 can match only at the start of the name, so this counts
    // names by their prefix.
    for (GameObject* o : GameObject::all(true))
        trails += o->name().rfind("Arrow_Effect_Trail", 0) == 0;
    EXPECT_EQ(trails, 2); // fly and hit, made once
    auto* trail = dynamic_cast<ArrowFxDelay*>(fx.effect(ArrowState::fly));
    ASSERT_NE(trail, nullptr);
    ASSERT_TRUE(trail->mRenderer);
    EXPECT_FALSE(trail->mRenderer->enabled());

    ArrowObject& first = arrow();
    ArrowObject& second = arrow();
    fx.playArrowFx(ArrowState::fly, first.m_transHeader.get(), {0, 0, 50});
    EXPECT_EQ(trail->gameObject().parent(), first.m_transHeader.get());
    // No renderer runs headless: lay the trail's points as a drawn frame would.
    trail->mRenderer->prepareFrame(0.0f);
    // Moving the arrow between two prepared frames gives the trail some length. Without points
    // here, the zero count after the second play would prove nothing.
    first.gameObject().transform().position({0, 0, 5});
    trail->mRenderer->prepareFrame(0.02f);
    EXPECT_GT(trail->mRenderer->positionCount(), 0);

    second.gameObject().transform().position({3, 1, 0});
    const engine::vec3 offset{10, 0, 40};
    fx.playArrowFx(ArrowState::fly, second.m_transHeader.get(), offset);
    EXPECT_EQ(trail->gameObject().parent(), second.m_transHeader.get());
    EXPECT_EQ(trail->mRenderer->positionCount(), 0); // no streak from the first arrow
    EXPECT_TRUE(trail->mRenderer->enabled());
    // The trail faces the negated offset, (-10, 0, -40), seen from its own position. Both vectors
    // have length 1, so a dot product of 1 means the same direction.
    const engine::vec3 toward = glm::normalize(-offset - trail->transform().position());
    EXPECT_NEAR(glm::dot(trail->transform().forward(), toward), 1.0f, 1e-4f);

    // The delayed stop arrives by name and takes the trail down too.
    frame(static_cast<int>(trail->delay / 0.02f) + 2);
    // The delay has passed at 0.02 s a frame; the two extra frames make up for the cast rounding
    // down.
    EXPECT_FALSE(trail->mRenderer->enabled());

    fx.ClearAll();
    frame();
    EXPECT_EQ(fx.effect(ArrowState::fly), nullptr);
    fx.preLoadWhenArrowOK(); // loads no more
    EXPECT_EQ(fx.effect(ArrowState::fly), nullptr);
}

} // namespace
} // namespace flighttest

namespace flighttest {
namespace {

TEST_F(FlightScene, WithoutTheScarTemplateArrowsComeWithoutScarsAndOneErrorLine) {
    // Built-in resources holding the arrow model but no scar.
    namespace fs = std::filesystem;
    const fs::path res = dir.path() / "res";
    // Only these folders are copied, so the arrow model can load while the scar template cannot be
    // found.
    for (const char* sub : {"Prefabs/Arrow/Arrow_1", "Prefabs/Arrow/Anim", "Prefabs/Materials", "Meshes"}) {
        fs::create_directories(res / sub);
        fs::copy(fs::path(GAME_RESOURCES_DIR) / sub, res / sub, fs::copy_options::recursive);
    }
    // The old Assets is destroyed first; assigning directly would build the new one while the old
    // one still lives.
    assets.reset();
    assets = std::make_unique<engine::Assets>(
        *world, engine::Assets::Folders{res, dir.path() / "streaming", dir.path() / "persist"});
    engine::log::Capture log;
    ArrowManager* pool = ArrowManager::getInstance(arrowRow(), 1);
    ArrowObject* a = nullptr;
    pool->getArrow([&](ArrowObject* got) { a = got; });
    ASSERT_TRUE(frameUntil([&] { return a != nullptr; }));
    EXPECT_FALSE(a->scar);
    EXPECT_EQ(pool->container.size(), 1u);
    // Two arrows were made without a scar, yet the missing template is reported once, not once per
    // arrow.
    EXPECT_EQ(log.count(engine::log::Level::Error), 1);
    EXPECT_TRUE(log.contains("Prefabs/Arrow/arrow_scar"));
}

} // namespace
} // namespace flighttest
