// Breakables: prepared pieces thrown from the hit point, broken copies,
// crushed chunks, fracture on impact, destroyed versions, fading bombs.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ColliderMesh.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/services/MuteType.h"
#include "src/targets/Breakables.h"
#include "tests/targets/BreakWorld.h"

namespace targettest {
namespace {

using engine::vec3;

class BreakablesTest : public BreakWorld {};

// A board of pieces along x at the given distances from the origin.
struct Board {
    engine::GameObject* root;
    GeneralExplode* explode;
    std::vector<engine::GameObject*> pieces;
    // Stands for the unbroken object: its collider is in matrixCollider, and whether it stays
    // active depends on the flag.
    engine::GameObject* whole;
};

// Builds a board ready to be hit. It hangs under a holder so that a test can see it being
// detached, and its pieces are kinematic, so one that moves must have been released by the
// explosion.
Board board(BreakWorld& w, ExplordeMatrix flag, const std::vector<float>& xs) {
    Board b;
    engine::GameObject& holder = engine::GameObject::create("holder");
    b.root = &engine::GameObject::create("board");
    b.root->setParent(&holder);
    b.whole = &engine::GameObject::create("whole");
    b.whole->setParent(b.root);
    b.whole->add<engine::BoxCollider>();
    auto& renderer = b.root->add<engine::MeshRenderer>();
    for (float x : xs)
        b.pieces.push_back(&w.piece("p" + std::to_string(b.pieces.size()), b.root, {x, 0, 0}, true));
    b.explode = &b.root->add<GeneralExplode>();
    b.explode->MatrixFlag = flag;
    b.explode->Radius = 1.0f;
    // Equal bounds leave the random factor no room, so the speed of a thrown piece can be worked
    // out exactly.
    b.explode->Random_Mininum = b.explode->Random_Maxinum = 1.0f;
    for (auto* p : b.pieces)
        b.explode->goParts.emplace_back(p);
    b.explode->matrixCollider.emplace_back(b.whole);
    b.explode->matrixRenderer.emplace_back(&renderer);
    return b;
}

// Runs the same hit for both flags. The shutter flag leaves the whole object and its renderer
// showing, the full flag hides both, while the pieces behave alike: those at 0.5 and 1.0 fly, the
// one at 1.5 is shown but stays kinematic.
TEST_F(BreakablesTest, GeneralExplodeThrowsPiecesWithinItsRadiusAndHidesThemLater) {
    for (ExplordeMatrix flag : {ExplordeMatrix::ShutterMatrix, ExplordeMatrix::FullMatrix}) {
        const bool full = flag == ExplordeMatrix::FullMatrix;
        Board b = board(*this, flag, {0.5f, 1.0f, 1.5f});
        // Hidden first, so that finding them active afterwards proves that hit() showed them, the
        // piece out of range included.
        for (auto* p : b.pieces)
            p->setActive(false);
        EXPECT_EQ(b.explode->hit({0, 0, 0}, {0, 0, 1}), 10.0f);
        EXPECT_EQ(b.root->parent(), nullptr); // detached, its pieces stay when the target hides
        EXPECT_EQ(b.whole->activeSelf(), !full);
        EXPECT_EQ(b.explode->matrixRenderer[0]->enabled(), !full);
        step(3); // past the next physics step
        for (size_t i = 0; i < 3; ++i) {
            auto* body = b.pieces[i]->get<engine::Rigidbody>();
            EXPECT_TRUE(b.pieces[i]->activeSelf());
            // the boundary (1.0) is inside; 1.5 stays put
            EXPECT_EQ(!body->isKinematic(), i < 2) << i << " full " << full;
            EXPECT_EQ(engine::length(body->velocity()) > 0.1f, i < 2) << i << " full " << full;
        }
        if (!full) {
            // An impulse of Force 5 on a body of mass 1 along (unit offset + hitDir), k = 1.
            const vec3 v = b.pieces[0]->get<engine::Rigidbody>()->velocity();
            // Piece 0 lies at (0.5, 0, 0), so its unit offset is (1, 0, 0); with hitDir (0, 0, 1)
            // that makes (1, 0, 1), and Force 5 on mass 1 gives 5 along both x and z.
            EXPECT_NEAR(v.x, 5.0f, 0.2f);
            EXPECT_NEAR(v.z, 5.0f, 0.2f);
        }
        // Counted on top of the three steps above, so AnimTime has surely passed. The piece that
        // was never thrown has to be hidden too.
        stepSeconds(b.explode->AnimTime());
        for (auto* p : b.pieces)
            EXPECT_FALSE(p->activeSelf());
    }
}

// Covers the two divisions by zero a blast invites: the unit vector of a zero offset, and a
// distance measured against a zero radius. A NaN velocity would spread into the piece's position
// at the next physics step.
TEST_F(BreakablesTest, GeneralExplodeWithoutARadiusOrAtTheHitPointGivesNoNaN) {
    Board b = board(*this, ExplordeMatrix::ShutterMatrix, {0.0f, 0.5f});
    b.explode->death({0, 0, 0}, {0, 0, 0}); // the first piece sits on the hit point
    step(3);
    const vec3 v = b.pieces[0]->get<engine::Rigidbody>()->velocity();
    EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z));
    // The distance 0 equals the radius 0 here. At radius 1 a piece on the boundary is thrown, but
    // a zero radius must throw nothing, so the piece stays kinematic.
    Board none = board(*this, ExplordeMatrix::ShutterMatrix, {0.0f});
    none.explode->Radius = 0.0f;
    none.explode->hit({0, 0, 0}, {0, 0, 1});
    step();
    EXPECT_TRUE(none.pieces[0]->get<engine::Rigidbody>()->isKinematic());
}

// Follows a fruit from whole to gone. The first step hides the broken parts, the hit detaches and
// shows them and gives each piece a convex mesh collider and a body, and later the pieces are
// destroyed. The pieces start with neither component, so finding them shows that the break added
// them.
TEST_F(BreakablesTest, BreakFruitBreaksOnceIntoLoosePiecesThatGoWithinThirtySeconds) {
    engine::GameObject& fruit = engine::GameObject::create("melon");
    fruit.transform().localScale({2, 2, 2});
    engine::GameObject& parts = engine::GameObject::create("broken");
    parts.setParent(&fruit, engine::Reparent::KeepLocal);
    auto& source = parts.add<engine::AudioSource>();
    source.clip(clip(1.0f));
    source.playOnShow(true);
    // Held as Ref because the pieces are destroyed during the test: a Ref then reads as false,
    // where a plain pointer would dangle.
    std::vector<engine::Ref<engine::GameObject>> pieces;
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& p = engine::GameObject::create("w" + std::to_string(i));
        p.setParent(&parts, engine::Reparent::KeepLocal);
        // Spreads the four pieces evenly about the middle, at x = -0.3, -0.1, 0.1 and 0.3.
        p.transform().localPosition({0.2f * (i - 1.5f), 0.1f, 0});
        pieces.emplace_back(&p);
    }
    auto& br = fruit.add<BreakFruit>();
    br.parts.reset(&parts);
    step();
    EXPECT_FALSE(parts.activeSelf());
    EXPECT_EQ(br.hit({}, {}), 0.0f);
    EXPECT_EQ(br.breakable.get(), &parts);
    EXPECT_EQ(parts.parent(), nullptr);
    // The parts had scale 1 under a fruit of scale 2. Detaching must turn that into a scale of 2
    // of their own, or the pieces would shrink at the moment of the break.
    EXPECT_EQ(parts.transform().localScale(), (vec3{2, 2, 2}));
    EXPECT_GE(source.pitch(), 0.84f);
    EXPECT_LE(source.pitch(), 1.28f);
    EXPECT_TRUE(source.isPlaying()); // started by being shown
    for (auto& p : pieces) {
        auto* mesh = p->get<engine::MeshCollider>();
        ASSERT_TRUE(mesh && p->get<engine::Rigidbody>());
        EXPECT_TRUE(mesh->convex() && mesh->inflateMesh());
    }
    step();
    EXPECT_GT(pieces[0]->transform().position().y, 0.1f); // pushed up and out
    const vec3 v = pieces[0]->get<engine::Rigidbody>()->velocity();
    br.death({}, {}); // a second break pushes nothing
    step();
    // After the first push gravity can only lower the upward speed, so a higher value would mean
    // that death() had pushed again.
    EXPECT_LE(pieces[0]->get<engine::Rigidbody>()->velocity().y, v.y);
    // All pieces must still exist after 4.9 s. The next wait brings the total to 30.4 s, past the
    // thirty-second limit, by which time each one must be gone.
    stepSeconds(4.9f);
    for (auto& p : pieces)
        EXPECT_TRUE(p);
    stepSeconds(25.5f);
    for (auto& p : pieces)
        EXPECT_FALSE(p);
}

// The source plays by itself when shown, so leaving out a play call would not be enough: Run() has
// to keep the clip quiet while it shows the parts.
TEST_F(BreakablesTest, BreakFruitStaysSilentWithEffectsMuted) {
    player()->MuteType(static_cast<int32_t>(MuteType::SoundEff));
    engine::GameObject& fruit = engine::GameObject::create("melon");
    engine::GameObject& parts = engine::GameObject::create("broken");
    parts.setParent(&fruit, engine::Reparent::KeepLocal);
    auto& source = parts.add<engine::AudioSource>();
    source.clip(clip(1.0f));
    source.playOnShow(true);
    auto& br = fruit.add<BreakFruit>();
    br.parts.reset(&parts);
    step();
    br.Run();
    EXPECT_FALSE(source.isPlaying());
}

struct Crate {
    engine::GameObject* root;
    destruction* d;
    engine::AudioSource* source;
    // The first three have bodies; the last, "bare", has none.
    std::vector<engine::GameObject*> chunks;
    engine::GameObject* hiding;
    engine::GameObject* fx;
};

// Builds a crate whose starting state is the reverse of what the component should set up: the
// whole object is hidden, the layer is 5 and the chunks have no gravity. Each value a test reads
// later must therefore come from destruction itself.
Crate crate(BreakWorld& w, bool autoDestroy) {
    Crate c;
    c.root = &engine::GameObject::create("crate");
    c.root->add<engine::BoxCollider>();
    c.root->layer(5);
    c.source = &c.root->add<engine::AudioSource>();
    c.source->clip(w.clip(1.0f));
    c.hiding = &engine::GameObject::create("whole");
    c.hiding->setParent(c.root);
    c.hiding->setActive(false);
    c.fx = &engine::GameObject::create("dust");
    c.fx->setActive(false);
    for (int i = 0; i < 3; ++i)
        c.chunks.push_back(&w.piece("c" + std::to_string(i), c.root, {0.3f * i, 0, 0}, false));
    engine::GameObject& bare = engine::GameObject::create("bare");
    bare.setParent(c.root);
    // A chunk without a body must be reported in the log and must not stop the crush.
    c.chunks.push_back(&bare);
    c.d = &c.root->add<destruction>();
    c.d->AutoDestroy = autoDestroy;
    c.d->time = 3.0f;
    for (auto* ch : c.chunks)
        c.d->Chunks.emplace_back(ch);
    c.d->HidingObjs.emplace_back(c.hiding);
    c.d->FX.reset(c.fx);
    return c;
}

// Takes a crate through its three stages. The first step shows the whole object and moves the
// layer from 5 to 0; the automatic crush, about two seconds later, swaps it for chunks and dust
// and sets layer 2; the crate itself goes `time` = 3 seconds after the crush.
TEST_F(BreakablesTest, DestructionStartsWholeCrushesIntoChunksAndGoesAfterItsTime) {
    Crate c = crate(*this, true);
    step();
    EXPECT_TRUE(c.hiding->activeSelf());
    EXPECT_EQ(c.root->layer(), 0);
    EXPECT_GE(c.source->pitch(), 0.7f);
    EXPECT_LE(c.source->pitch(), 1.1f);
    // Opened before the crush, since it has to catch the message about the bare chunk.
    engine::log::Capture log;
    stepSeconds(2.05f); // the automatic crush
    EXPECT_FALSE(c.hiding->activeSelf());
    EXPECT_TRUE(c.fx->activeSelf());
    EXPECT_TRUE(c.source->isPlaying());
    EXPECT_FALSE(c.root->get<engine::BoxCollider>()->enabled());
    EXPECT_EQ(c.root->layer(), 2);
    EXPECT_TRUE(log.contains("\"bare\" has no rigid body"));
    // Stops at 3 because the fourth chunk has no body to look at.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(c.chunks[i]->parent(), nullptr);
        auto* body = c.chunks[i]->get<engine::Rigidbody>();
        EXPECT_FALSE(body->isKinematic());
        EXPECT_TRUE(body->useGravity());
        EXPECT_GT(body->velocity().z, 0.0f); // pushed forward
        EXPECT_GT(engine::length(body->angularVelocity()), 0.0f);
    }
    // The crate is destroyed below, after which the plain pointers in `c` to it and to its
    // components must not be used.
    engine::Ref<engine::GameObject> root(c.root);
    // A second crush pushes again but removes the object once, on time.
    EXPECT_EQ(c.d->hit({}, {}), 3.0f);
    stepSeconds(3.0f);
    EXPECT_FALSE(root);
}

// Mute values 2 and 3 silence the crush, 7 and -1 do not. Both of these have the bits of 2 and 3
// set, so a test such as `mute & 2` would silence them as well; the value has to be compared
// whole.
TEST_F(BreakablesTest, DestructionIsSilentWhenEffectsAreMutedButNotForAStrayMuteValue) {
    for (int32_t mute : {2, 3, 7, -1}) {
        player()->MuteType(mute);
        // Without the automatic crush, the sound can only come from the call to Crushing() below.
        Crate c = crate(*this, false);
        step();
        c.d->Crushing();
        EXPECT_EQ(c.source->isPlaying(), mute == 7 || mute == -1) << mute;
    }
}

// Pins the speed at which a vase breaks: 1.9 leaves it whole and 2.0 breaks it, so the limit
// itself counts as fast. The collisions are made by hand and passed straight to the handler, which
// keeps the speeds exact.
TEST_F(BreakablesTest, FractureBreaksOnAFastImpactOnly) {
    auto tpl = std::make_shared<engine::Template>(*world, "shards");
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& s = engine::GameObject::create("s" + std::to_string(i));
        s.transform().localPosition({0.1f * i, 0, 0});
        // The shards carry only a renderer; the body and the convex collider checked below are
        // added by the break.
        s.add<engine::MeshRenderer>();
        s.setParent(&tpl->root(), engine::Reparent::KeepLocal);
    }
    engine::GameObject& vase = engine::GameObject::create("vase");
    vase.transform().position({0, 2, 0});
    auto& f = vase.add<Fracture>();
    f.parts = tpl;
    engine::Ref<engine::GameObject> alive(&vase);
    engine::Collision slow;
    slow.velocity = {0, -1.9f, 0};
    f.onCollisionBegin(slow);
    step();
    EXPECT_TRUE(alive);
    engine::Collision fast;
    fast.velocity = {0, -2.0f, 0};
    f.onCollisionBegin(fast);
    // Read before the next step, because that step destroys the vase and the Fracture component
    // `f` with it.
    engine::GameObject* copy = f.breakable.get();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->transform().position(), (vec3{0, 2, 0}));
    for (engine::GameObject* s : copy->children()) {
        // The shards take over the velocity of the impact unchanged, so they go on along the
        // direction of the hit.
        EXPECT_EQ(s->get<engine::Rigidbody>()->velocity(), fast.velocity);
        EXPECT_TRUE(s->get<engine::MeshCollider>()->convex());
    }
    step();
    EXPECT_FALSE(alive);
}

// Both ways in, a collision and a pointer press, must remove the car and leave a copy of the
// template. Each round builds a fresh car, since the first one is gone after its step.
TEST_F(BreakablesTest, DestroyerSwapsInItsDestroyedVersionOnceOnACollisionOrAPress) {
    auto tpl = std::make_shared<engine::Template>(*world, "wreck");
    for (bool press : {false, true}) {
        engine::GameObject& car = engine::GameObject::create("car");
        car.transform().position({1, 0, 3});
        auto& d = car.add<IIIDB_Destroyer>();
        d.DestroyedPrefab = tpl;
        engine::Ref<engine::GameObject> alive(&car);
        if (press)
            car.raisePointerPress();
        else
            d.onCollisionBegin({});
        step();
        EXPECT_FALSE(alive);
    }
    EXPECT_TRUE(engine::GameObject::findByName("wreck(Copy)"));
    // With no DestroyedPrefab set there is nothing to swap in, but the object still has to go.
    engine::GameObject& bare = engine::GameObject::create("bare");
    bare.add<IIIDB_Destroyer>().ToDestroy();
    engine::Ref<engine::GameObject> b(&bare);
    step();
    EXPECT_FALSE(b);
}

TEST_F(BreakablesTest, ABombFadesOutInTwentyFrames) {
    engine::GameObject& bomb = engine::GameObject::create("bomb");
    bomb.add<engine::SpriteRenderer>();
    bomb.add<Bomb>();
    engine::Ref<engine::GameObject> alive(&bomb);
    step(19);
    ASSERT_TRUE(alive);
    // An even fade over twenty frames loses 1/20 a frame, so 19 frames leave 1 - 19 * 0.05 = 0.05.
    EXPECT_NEAR(bomb.get<engine::SpriteRenderer>()->color().a, 0.05f, 0.01f);
    // Runs to frame 21, which allows one frame more than the fade for the removal.
    step(2);
    EXPECT_FALSE(alive);
}

// Two steps without a press must leave the fruit whole, and one step with the button down must
// break it. The fruit has no collider, so the pointer's place on the screen plays no part here.
TEST_F(BreakablesTest, ShootFruitBreaksItsFruitWhileThePointerIsHeld) {
    engine::GameObject& fruit = engine::GameObject::create("melon");
    engine::GameObject& parts = engine::GameObject::create("broken");
    parts.setParent(&fruit, engine::Reparent::KeepLocal);
    auto& br = fruit.add<BreakFruit>();
    br.parts.reset(&parts);
    fruit.add<ShootFruit>();
    step(2);
    EXPECT_FALSE(br.breakable);
    pressMouse(true);
    step();
    EXPECT_TRUE(br.breakable);
    pressMouse(false);
}

} // namespace
} // namespace targettest

namespace targettest {
namespace {

TEST_F(BreakablesTest, CollidersAddedToRunTimePiecesTakeTheirMeshes) {
    // Set before Run() adds its collider, so that physics can look up a mesh for a collider that
    // was given none.
    physics->meshFinder(engine::render::colliderMeshOf);
    engine::GameObject& fruit = engine::GameObject::create("melon");
    engine::GameObject& parts = engine::GameObject::create("broken");
    parts.setParent(&fruit, engine::Reparent::KeepLocal);
    engine::GameObject& wedge = engine::GameObject::create("wedge");
    wedge.setParent(&parts, engine::Reparent::KeepLocal);
    // The wedge gets its mesh through a MeshFilter alone, with no renderer, so the collider's mesh
    // can only have come from there.
    wedge.add<engine::MeshFilter>().sharedMesh(assets->resources().load<engine::Mesh>("Primitives/Box"));
    auto& br = fruit.add<BreakFruit>();
    br.parts.reset(&parts);
    step();
    br.Run();
    auto* mesh = wedge.get<engine::MeshCollider>();
    ASSERT_TRUE(mesh);
    EXPECT_TRUE(mesh->sharedMesh());
}

} // namespace
} // namespace targettest
