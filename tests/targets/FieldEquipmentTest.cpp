/*
 * Runs the preload that makes the field and the shooter's arm, bow and crosshair, and checks what
 * it loads, keeps, frees and reports. The pieces live in global slots of SOM, which outlast a
 * scene switch, so a second preload in the same test shows what is reused. A recording loader, put
 * in through SOM's loader factory, tells which assets were asked for, and the event list tells in
 * which frame progress was made. The second fixture breaks one input at a time and expects each
 * failure to end the preload alike. Factory and slots are global state, so a test that changes
 * them relies on the teardown or clears them itself.
 */
#include <gtest/gtest.h>

#include "FieldWorld.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "src/core/EquipPrefabLoader.h"
#include "src/core/PrventMultipleCall.h"
#include "src/data/ArmCfgProxy.h"
#include "src/data/ChallengeProxy.h"
#include "src/data/FieldDataProxy.h"
#include "src/shooting/ArrowManager.h"
#include "src/shooting/ArrowObject.h"

namespace fieldtest {
namespace {

using engine::GameObject;

// Records what the preload asks of its loader; loads for real, or never
// delivers anything when `silent`.
class RecordingLoader : public Tarvo::Loader::IEquipPrefabLoader {
public:
    // The log is held by reference and belongs to the fixture, so it must outlive the loader.
    RecordingLoader(std::vector<std::string>& log, bool silent) : log_(log), silent_(silent) {}
    void init(const std::string& asset_name, const Tarvo::IHardwareFeature* hw,
              Tarvo::EquipType equip) override {
        // The name is noted before anything is loaded, so a silent loader still shows what was
        // requested.
        log_.push_back(asset_name);
        real_.init(asset_name, hw, equip);
    }
    void skip(const std::string& skin_path) override { real_.skip(skin_path); }
    void LoadAsync(GameObject* root, Tarvo::Loader::EquipLoadedFn OnLoaded) override {
        // When silent, the callback is dropped without being called, so the preload sees a piece
        // that stays outstanding.
        if (!silent_)
            real_.LoadAsync(root, std::move(OnLoaded));
    }

private:
    std::vector<std::string>& log_;
    bool silent_;
    Tarvo::Loader::EquipPrefabLoader real_;
};

// Holds the record of the loads: `inits` lists the asset names in request order, and `loadersMade`
// counts how often the factory was called. Comparing the two shows whether one loader served
// several pieces.
class FieldEquipmentTest : public FieldWorld {
protected:
    // Replaces the global factory, so it has to be called before the preload it should observe.
    void useRecordingLoader(bool silent = false) {
        SOM::equipLoader = [this, silent] {
            ++loadersMade;
            return std::make_unique<RecordingLoader>(inits, silent);
        };
    }
    void TearDown() override {
        // The factory captures this fixture. Left in place, it would write into a destroyed object
        // when a later test loads equipment.
        SOM::equipLoader = nullptr;
        FieldWorld::TearDown();
    }
    // The frames of the field's own 0.5 and of the next progress (the shooting scene's).
    std::pair<long, long> fieldDoneAndJump() const {
        // Finds the first progress event of exactly 0.5, then the next progress event of whatever
        // value. Only the first match in the list counts, so a test that preloads twice must clear
        // the events in between.
        for (std::size_t i = 0; i < events->size(); ++i)
            if ((*events)[i].what == "pro" && (*events)[i].value == 0.5f)
                for (std::size_t j = i + 1; j < events->size(); ++j)
                    if ((*events)[j].what == "pro")
                        return {(*events)[i].frame, (*events)[j].frame};
        return {-1, -1};
    }

    std::vector<std::string> inits;
    int loadersMade = 0;
};

// First only the bow's slot is filled and the other two are loaded; then, with the slots emptied,
// the three are requested in order. The bow must be neither requested nor replaced while it is
// kept.
TEST_F(FieldEquipmentTest, OnlyEmptySlotsLoadInArmBowCrosshairOrderWithOneLoader) {
    useRecordingLoader();
    GameObject& keptBow = GameObject::create("KeptBow");
    // The preload ends in a scene switch, which would destroy the bow if it were not kept.
    keptBow.keepAcrossLoads();
    SOM::goBow = &keptBow;
    startPreload(kTemplateChallenge);
    ASSERT_TRUE(runUntilOut());
    EXPECT_EQ(loadersMade, 1);
    EXPECT_EQ(inits, (std::vector<std::string>{"ArmA", "CrossA"}));
    EXPECT_EQ(SOM::goBow.get(), &keptBow);

    // Resetting a slot only forgets the object. That is enough here, since the preload decides by
    // the slot whether a piece is needed.
    SOM::goBow.reset();
    SOM::goArm.reset();
    SOM::goCrossHair.reset();
    inits.clear();
    SOM::goField.reset();
    ASSERT_TRUE(world->scenes().load("Game"));
    events->clear();
    startPreload(kTemplateChallenge);
    ASSERT_TRUE(runUntilOut());
    EXPECT_EQ(inits, (std::vector<std::string>{"ArmA", "BowA/BowA", "CrossA"}));
}

// The first preload has to load the pieces after the field is done, so the jump's progress comes
// in a later frame. With the pieces kept, no frame may pass between the two.
TEST_F(FieldEquipmentTest, WithEveryPieceKeptTheJumpStartsInTheFrameTheFieldStands) {
    startPreload(kTemplateChallenge);
    ASSERT_TRUE(runUntilOut());
    const auto [fieldLoading, jumpLoading] = fieldDoneAndJump();
    EXPECT_LT(fieldLoading, jumpLoading) << "the first time, the pieces load in between";

    // The pieces are parked but stay in their slots, while the field is given up. The second
    // preload therefore has to make a field again but no equipment.
    SOM::safeReuse();
    SOM::safeFree();
    ASSERT_TRUE(world->scenes().load("Game"));
    // Without this, fieldDoneAndJump would find the first preload's 0.5 and measure the wrong run.
    events->clear();
    useRecordingLoader();
    startPreload(kTemplateChallenge);
    ASSERT_TRUE(runUntilOut());
    EXPECT_TRUE(inits.empty());
    const auto [fieldKept, jumpKept] = fieldDoneAndJump();
    EXPECT_EQ(fieldKept, jumpKept);
}

TEST_F(FieldEquipmentTest, KeptObjectsOutliveTheSwitchAndDestroyedOnesReadEmpty) {
    startPreload(kTemplateChallenge);
    ASSERT_TRUE(runUntilOut());
    EXPECT_EQ(activeScene(), "Shoot");
    // The addresses of the slots are listed, not their contents, so the checks read the slots as
    // the preload left them.
    for (auto* slot : {&SOM::goField, &SOM::goArm, &SOM::goBow, &SOM::goCrossHair}) {
        ASSERT_TRUE(*slot);
        EXPECT_TRUE((*slot)->isKeptAcrossLoads()) << (*slot)->name();
    }
    GameObject* arm = SOM::goArm.get();
    GameObject::destroy(SOM::goBow.get());
    // Destruction takes effect with the next frame. Only then does the slot, a weak reference,
    // read as empty.
    steps(1);
    EXPECT_FALSE(SOM::goBow);
    EXPECT_FALSE(SOM::activeReused(Tarvo::EquipType::Bow));

    useRecordingLoader();
    startPreload(kTemplateChallenge); // the field is still held: a cached preload
    ASSERT_TRUE(stepUntil([&] { return bool(SOM::goBow); }));
    // Only the destroyed bow is loaded again; the arm must still be the very same object.
    EXPECT_EQ(inits, (std::vector<std::string>{"BowA/BowA"}));
    EXPECT_EQ(SOM::goArm.get(), arm);
}

// Each kind has to wake the piece in its own slot and report that it did.
TEST_F(FieldEquipmentTest, ActiveReusedWakesAKeptPieceOfItsKindOnly) {
    GameObject& arm = GameObject::create("Arm");
    arm.setActive(false);
    SOM::goArm = &arm;
    GameObject& bow = GameObject::create("Bow");
    bow.setActive(false);
    SOM::goBow = &bow;
    GameObject& cross = GameObject::create("Cross");
    cross.setActive(false);
    SOM::goCrossHair = &cross;
    const struct {
        Tarvo::EquipType type;
        GameObject* piece;
    } cases[] = {
        {Tarvo::EquipType::Arm, &arm}, {Tarvo::EquipType::Bow, &bow}, {Tarvo::EquipType::Crosshair, &cross}};
    for (const auto& c : cases) {
        EXPECT_TRUE(SOM::activeReused(c.type));
        EXPECT_TRUE(c.piece->activeSelf());
    }
    // Arrows have no slot among the kept pieces, so there is nothing to wake.
    EXPECT_FALSE(SOM::activeReused(Tarvo::EquipType::Arrow));
    SOM::goArm.reset();
    // Put to sleep again so that the last check can tell whether an emptied slot still reaches the
    // object.
    arm.setActive(false);
    EXPECT_FALSE(SOM::activeReused(Tarvo::EquipType::Arm));
    EXPECT_FALSE(arm.activeSelf());
}

// Stands in for the treasure control, so the test can count the saves that safeReuse asks for.
class CountingTreasures : public TreasureControl {
public:
    int saves = 0;
    void saveCache() override { ++saves; }
};

// Builds a bow with arrows at several depths below a hand, then checks that safeReuse removes the
// arrows, detaches and resets the pieces, and drops the arrow pool.
TEST_F(FieldEquipmentTest, SafeReuseParksThePiecesAndClearsTheBowsArrows) {
    CountingTreasures treasures;
    // The instance lives on this test's stack, so it has to be taken out again before the test
    // returns.
    TreasureControl::Instance(&treasures);
    ArrowManager::getInstance(nullptr, 3);

    SOM::safeReuse(); // nothing kept: only the pool and the treasures
    EXPECT_EQ(ArrowManager::current(), nullptr);
    EXPECT_EQ(treasures.saves, 1);

    GameObject& hand = GameObject::create("Hand");
    hand.transform().position(engine::vec3(4.0f, 5.0f, 6.0f));
    GameObject& bow = GameObject::create("Bow", &hand);
    // Below the hand at (4, 5, 6) the bow stands at (5, 7, 9) in the world. The zero position
    // expected later therefore shows a real reset.
    bow.transform().localPosition(engine::vec3(1.0f, 2.0f, 3.0f));
    bow.transform().localScale(engine::vec3(2.0f));
    bow.transform().rotation(engine::quat(engine::vec3(0.3f, 0.2f, 0.1f)));
    GameObject& grip = GameObject::create("grip", &bow);
    GameObject& stuck = GameObject::create("Arrow", &grip);
    ArrowObject& flight = stuck.add<ArrowObject>();
    GameObject& inner = GameObject::create("Arrow", &stuck); // below a match: not searched
    GameObject& nocked = GameObject::create("Arrow", &bow);
    GameObject& arm = GameObject::create("Arm", &hand);
    arm.transform().localPosition(engine::vec3(1.0f));
    GameObject& cross = GameObject::create("Cross");
    cross.transform().localScale(engine::vec3(3.0f));
    SOM::goBow = &bow;
    SOM::goArm = &arm;
    SOM::goCrossHair = &cross;
    ArrowManager::getInstance(nullptr, 3);
    // These references go empty when their object is destroyed, so they can be asked after the
    // frame in which a plain pointer would dangle.
    const engine::Ref<GameObject> innerRef(&inner), nockedRef(&nocked), gripRef(&grip);

    SOM::safeReuse();
    EXPECT_FALSE(flight.bRef());
    // The two matches are the arrow in the grip and the nocked one. The search does not go below a
    // match, so the inner arrow isn't counted.
    EXPECT_EQ(SOM::found.size(), 2u);
    EXPECT_EQ(treasures.saves, 2);
    EXPECT_EQ(ArrowManager::current(), nullptr);
    // The arrows are gone only after a frame has run.
    steps(1);
    EXPECT_FALSE(innerRef) << "destroyed with the arrow it sits in";
    EXPECT_FALSE(nockedRef);
    EXPECT_TRUE(gripRef) << "other children stay";
    for (GameObject* piece : {&bow, &arm, &cross}) {
        SCOPED_TRACE(piece->name());
        EXPECT_EQ(piece->parent(), nullptr);
        EXPECT_EQ(piece->transform().position(), engine::vec3(0.0f));
        EXPECT_EQ(piece->transform().localScale(), engine::vec3(1.0f));
        EXPECT_EQ(piece->transform().rotation(), engine::quat(1.0f, 0.0f, 0.0f, 0.0f));
        EXPECT_TRUE(piece->isKeptAcrossLoads());
        EXPECT_FALSE(piece->activeSelf());
    }
    TreasureControl::Instance(nullptr);
}

// A field made from a template is kept across loads and has to be destroyed by hand, whereas one
// baked into a scene is only forgotten and goes with that scene.
TEST_F(FieldEquipmentTest, SafeFreeDestroysAKeptFieldAndLeavesABakedOneToItsScene) {
    startPreload(kTemplateChallenge);
    ASSERT_TRUE(runUntilOut());
    // A reference of the test's own, because safeFree empties the slot and the object could no
    // longer be watched through it.
    engine::Ref<GameObject> field = SOM::goField;
    SOM::safeFree();
    EXPECT_FALSE(SOM::goField);
    steps(1);
    EXPECT_FALSE(field) << "no second live field per match";

    ASSERT_TRUE(world->scenes().load("Game"));
    events->clear();
    startPreload(kBakedChallenge);
    ASSERT_TRUE(runUntilOut());
    engine::Ref<GameObject> baked = SOM::goField;
    SOM::safeFree();
    steps(1);
    EXPECT_FALSE(SOM::goField);
    EXPECT_TRUE(baked) << "it lives as long as its scene";
}

// --- bad input ---

struct BadCase {
    const char* label;
    const char* logged; // a fragment of the one error
    const char* sceneAfter;
};

// Reuses the equipment fixture, mainly for its silent loader. `arrange` damages the data rows or
// the loader for one label and returns which challenge to start.
class FieldBadInputTest : public FieldEquipmentTest {
protected:
    // Sets up the failing case `label`; returns the challenge to start.
    int arrange(const std::string& label) {
        auto* challenges = SOM::Proxy<Tarvo::Data::ChallengeProxy>();
        auto* fields = SOM::Proxy<Tarvo::Data::FieldDataProxy>();
        if (label == "no challenge")
            return 99;
        if (label == "no field") {
            // The challenge row exists but points to a field without a row, so the failure comes
            // one lookup later than with an unknown challenge.
            challenges->get(kTemplateChallenge)->FieldID = 77;
            return kTemplateChallenge;
        }
        if (label == "no shape") {
            fields->get(10)->FieldShapeID = 777;
            return kTemplateChallenge;
        }
        if (label == "no arm row") {
            SOM::Proxy<Tarvo::Data::ArmCfgProxy>()->get(1)->ID = 1; // kept; the player asks for arm 5
            armId = 5;
            return kTemplateChallenge;
        }
        const std::map<std::string, std::pair<std::string, int>> shapes = {
            {"no template", {"Nowhere", 0}},
            {"no bundle file", {"fields@Nowhere", 2}},
            {"no bundle asset", {"other@FieldC", 2}},
            {"no @", {"fieldsFieldB", 2}},
            {"two @", {"a@b@c", 2}},
            {"no GoField", {"Bake_NoRoot", 1}},
            {"no scene", {"Bake_Nowhere", 1}},
        };
        // These labels differ only in the resource name and the kind of shape, so they share a new
        // challenge 9 with rows of its own. A label not in the table falls through to the cases
        // below.
        if (auto it = shapes.find(label); it != shapes.end()) {
            addChallenge(9, 90, 900, it->second.first, it->second.second);
            return 9;
        }
        if (label == "no arm template") {
            SOM::Proxy<Tarvo::Data::ArmCfgProxy>()->get(1)->ResourceName = "NoSuchArm";
            return kTemplateChallenge;
        }
        if (label == "arm never arrives") {
            useRecordingLoader(true);
            return kTemplateChallenge;
        }
        // Catches a label that is in the test's table but not handled here, which would otherwise
        // run as some other failure.
        ADD_FAILURE() << "no case " << label;
        return 0;
    }
    // The test body passes this to the preload, so a case can ask for an arm that has no row.
    int armId = 1;
};

TEST_F(FieldBadInputTest, EveryFailureEndsThePreloadTheSameWay) {
    const BadCase cases[] = {
        {"no challenge", "challenge 99", "Game"},
        {"no field", "field 77", "Game"},
        {"no shape", "field shape 777", "Game"},
        {"no arm row", "arm 5", "Game"},
        {"no template", "UnPack/Nowhere", "Game"},
        {"no bundle file", "BG/fields@Nowhere", "Game"},
        {"no bundle asset", "FieldC", "Game"},
        {"no @", "fieldsFieldB", "Game"},
        {"two @", "a@b@c", "Game"},
        {"no GoField", "Bake_NoRoot", "Game"},
        {"no scene", "Bake_Nowhere", "Game"},
        {"no arm template", "Prefabs/Arm/NoSuchArm", "Game"},
        {"arm never arrives", "did not arrive", "Game"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh start: rows as the fixture made them, nothing kept.
        TearDown();
        // The test framework runs SetUp before the body and TearDown after it. Doing the reverse
        // here keeps the pairs balanced in each round.
        SetUp();
        // SetUp does not touch this member, so the arm 5 of "no arm row" would otherwise leak into
        // the cases after it.
        armId = 1;
        // Must follow SetUp, which makes the rows that it changes, and TearDown, which would
        // remove its silent loader.
        const int challenge = arrange(c.label);
        // Takes the guard against double starts as a real start does. The failing preload has to
        // release it, or the player could not try again.
        PrventMultipleCall::entry();
        engine::log::Capture log;
        Tarvo::Data::PlayerParameter param;
        param.arm_id = armId;
        param.bow_id = 1;
        param.crossHair_id = 1;
        Tarvo::Util::CoroutineProvider::Instance()->startRoutine(
            SOM::LoadFieldBeforeJumpScene(challenge, param));
        ASSERT_TRUE(runUntilOut(700));
        // Counts the events whose name doesn't begin with "level:", since rfind from position 0
        // only tests the prefix. A "pro" or "out" adds one, "level:Game" adds nothing.
        const auto overlay = [&] {
            int n = 0;
            for (const Event& e : *events)
                n += e.what.rfind("level:", 0) != 0;
            return n;
        };
        const int seen = overlay();
        // Ten further frames would show a coroutine that still reports progress after the failure.
        steps(10);
        EXPECT_EQ(overlay(), seen) << "nothing is left running";
        // Exactly one error: a failure must neither pass silently nor be reported again by the
        // steps around it.
        EXPECT_EQ(log.count(engine::log::Level::Error), 1);
        EXPECT_TRUE(log.contains(c.logged));
        EXPECT_EQ(activeScene(), c.sceneAfter);
        EXPECT_EQ(PrventMultipleCall::status(), RunningStatus::NotEntry);
        int outs = 0;
        for (const Event& e : *events)
            outs += e.what == "out";
        EXPECT_EQ(outs, 1);
    }
}

} // namespace
} // namespace fieldtest
