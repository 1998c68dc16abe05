#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "src/core/VexaAnimUtility.h"
#include "src/core/VexaUtils.h"

namespace {

using engine::GameObject;

struct SceneFixture : ::testing::Test {
    engine::World world;
    GameObject* root = nullptr;
    void SetUp() override {
        // GameObject::create is given neither a world nor a scene, so a scene is loaded before the
        // first object is made.
        world.scenes().add("Splash", [](engine::Scene&) {});
        world.scenes().load("Splash");
        // root / a(sky) / b ; root / sky / sky(inner) ; root / c
        root = &GameObject::create("root");
        GameObject& a = GameObject::create("a", root);
        GameObject::create("sky", &a);
        GameObject& sky = GameObject::create("sky", root);
        GameObject::create("sky", &sky);
        GameObject::create("c", root);
    }
};

TEST_F(SceneFixture, FindChildAndTopMostMatches) {
    // The search includes the object it starts from, not just what lies below it.
    EXPECT_EQ(VexaUtils::FindChild(root, "root"), root);
    GameObject* first = VexaUtils::FindChild(root, "sky");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parent()->name(), "a");  // depth-first, children in order
    EXPECT_EQ(VexaUtils::FindChild(root, ""), nullptr);
    EXPECT_EQ(VexaUtils::FindChild(nullptr, "sky"), nullptr);
    std::vector<GameObject*> found;
    VexaUtils::FindChilds(root, "sky", found);
    ASSERT_EQ(found.size(), 2u);  // the inner "sky" lies below a match
    // Results come in tree order: the sky under a is met first, so index 1 is the one directly
    // under root.
    EXPECT_EQ(found[1]->parent(), root);
}

TEST_F(SceneFixture, FindChildrenByLayerAndDeleteChild) {
    GameObject* sky = VexaUtils::FindChild(root, "a");
    // sky holds the object named a here. The layer goes to a and to the object below it, yet the
    // search reports a alone, because it does not go below a match.
    sky->layerRecursive(5);
    std::vector<GameObject*> found;
    VexaUtils::FindChildren(root, 5, found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->name(), "a");
    VexaUtils::DeleteChild(root, "sky");
    EXPECT_NE(VexaUtils::FindChild(root, "sky"), nullptr);  // at the end of the frame
    world.step();
    // No sky is left at any depth: DeleteChild takes the matches on every branch, not just the
    // first one FindChild would return, and the inner sky goes with its parent.
    EXPECT_EQ(VexaUtils::FindChild(root, "sky"), nullptr);
}

TEST_F(SceneFixture, AddChildKeepsLocalValuesAndCopiesTheLayerWhenAsked) {
    GameObject& parent = GameObject::create("parent");
    // Moves the parent away from the origin so that the two ways of attaching differ: keeping the
    // local values leaves the child at (1, 2, 3), while keeping its place in the world would turn
    // x into 1 - 10 = -9.
    parent.transform().localPosition({10, 0, 0});
    parent.layer(7);
    GameObject& child = GameObject::create("child");
    GameObject::create("grand", &child);
    child.transform().localPosition({1, 2, 3});
    VexaUtils::AddChild(&child, &parent);
    EXPECT_EQ(child.parent(), &parent);
    EXPECT_EQ(child.transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(child.layer(), 7);
    // The layer is passed on to the whole subtree, not just to the object that was attached.
    EXPECT_EQ(child.firstChild()->layer(), 7);
    GameObject& other = GameObject::create("other");
    VexaUtils::AddChild(&other, &parent, false);
    EXPECT_EQ(other.layer(), 0);
    // A null on either side does nothing; in particular a null parent does not detach other from
    // the parent it has.
    VexaUtils::AddChild(nullptr, &parent);
    VexaUtils::AddChild(&other, nullptr);
    EXPECT_EQ(other.parent(), &parent);
}

struct Tagged : engine::Component {};

TEST_F(SceneFixture, ComponentCollectionsAndSafeAdd) {
    GameObject* a = VexaUtils::FindChild(root, "a");
    a->add<Tagged>();
    VexaUtils::FindChild(a, "sky")->add<Tagged>();
    root->add<Tagged>();
    VexaUtils::FindChild(root, "c")->add<Tagged>();
    // Although called on the leaf c, it covers the whole tree that c belongs to: a, the sky below
    // a, and c make 3.
    EXPECT_EQ(VexaUtils::GetCompNoRoot<Tagged>(VexaUtils::FindChild(root, "c")).size(), 3u);  // root's own not included
    std::vector<Tagged*> top;
    // The component on root neither counts nor ends the search; if it did, root would be the
    // single topmost match.
    VexaUtils::GetCompDeepTop<Tagged>(root, top);
    EXPECT_EQ(top.size(), 2u);  // a and c; the one below a is skipped
    // An object that has the component already gets the existing one back, not a second one.
    Tagged* t = VexaUtils::safeAddComponent<Tagged>(a);
    EXPECT_EQ(t, a->get<Tagged>());
    GameObject& bare = GameObject::create("bare");
    EXPECT_NE(VexaUtils::safeAddComponent<Tagged>(&bare), nullptr);
    EXPECT_EQ(VexaUtils::safeAddComponent<Tagged>(nullptr), nullptr);
    // Null entries in the list are skipped, so one missing object does not keep the others from
    // being switched.
    VexaUtils::EnableGameObject({a, nullptr}, false);
    EXPECT_FALSE(a->activeSelf());
}

// The UI rectangle's surface, as engine::RectTransform offers it.
struct FakeRect : engine::Component {
    // The x and y values differ, so a setter that wrote to the wrong axis, or to both, would show.
    glm::vec2 size{100, 50}, omin{0, 0}, omax{100, 50};
    glm::vec2 sizeDelta() const { return size; }
    void sizeDelta(glm::vec2 v) { size = v; }
    glm::vec2 offsetMin() const { return omin; }
    glm::vec2 offsetMax() const { return omax; }
    void offsetMin(glm::vec2 v) { omin = v; }
    void offsetMax(glm::vec2 v) { omax = v; }
};

TEST_F(SceneFixture, RectangleSettersAndTheSignOfTheComponentForm) {
    GameObject& ui = GameObject::create("ui");
    FakeRect& r = ui.add<FakeRect>();
    VexaUtils::Set_Top<FakeRect>(&ui, 20);
    EXPECT_EQ(r.omax, glm::vec2(100, 20));
    // The overload for a component negates the value, so a top of 20 is stored as -20, while the
    // GameObject overload above stores 20 as given. Callers cannot swap one form for the other
    // without changing the sign.
    VexaUtils::Set_Top<FakeRect>(static_cast<engine::Component*>(&r), 20);
    EXPECT_EQ(r.omax, glm::vec2(100, -20));
    // Unlike the top, the bottom is not negated in the component form: 5 goes into offsetMin.y as
    // it is.
    VexaUtils::Set_Bottom<FakeRect>(static_cast<engine::Component*>(&r), 5);
    EXPECT_EQ(r.omin, glm::vec2(0, 5));
    VexaUtils::Set_Size<FakeRect>(&ui, 3, 4);
    // Replaces x alone: (3, 4) becomes (9, 4).
    VexaUtils::Set_Width<FakeRect>(&ui, 9);
    EXPECT_EQ(r.size, glm::vec2(9, 4));
    VexaUtils::Set_Height<FakeRect>(root, 1);  // no rectangle: nothing
    VexaUtils::Set_Height<FakeRect>(nullptr, 1);
}

// --- animation utility on a stand-in with the animation component's surface ---

struct FakeClip {
    std::string n;
    float len;
    const std::string& name() const { return n; }
    float length() const { return len; }
};
// An aggregate that AnimFixture fills by position, so the order of the fields matters: name,
// length, speed, time, hash.
struct FakeState {
    std::string n;
    float len, spd = 1, t = 0;
    int32_t h;
    int wrap = 0;
    const std::string& name() const { return n; }
    float speed() const { return spd; }
    void speed(float s) { spd = s; }
    float time() const { return t; }
    // Takes a fraction of the length and stores seconds: 0.5 on a state of length 0.5 gives a time
    // of 0.25.
    void normalizedTime(float x) { t = x * len; }
    float length() const { return len; }
    int32_t hash() const { return h; }
    void wrapMode(int m) { wrap = m; }
};
// Playback calls only write down their name and argument and report success; they do not touch the
// states. stateAt() and state() hand out pointers into the vector, so no state may be added while
// one of them is in use.
struct FakeAnim {
    std::vector<FakeState> states;
    std::shared_ptr<FakeClip> def;
    std::vector<std::string> calls;
    size_t clipCount() const { return states.size(); }
    FakeState* stateAt(size_t i) { return i < states.size() ? &states[i] : nullptr; }
    FakeState* state(std::string_view n) {
        for (auto& s : states)
            if (s.n == n) return &s;
        return nullptr;
    }
    const std::shared_ptr<FakeClip>& clip() const { return def; }
    // The comma operator notes the call first and then yields true as the result.
    bool play() { return calls.push_back("play"), true; }
    bool play(std::string_view n) { return calls.push_back("play " + std::string(n)), true; }
    bool queue(std::string_view n) { return calls.push_back("queue " + std::string(n)), true; }
    void stop() { calls.push_back("stop"); }
    void rewind() { calls.push_back("rewind"); }
    bool rewind(std::string_view n) { return calls.push_back("rewind " + std::string(n)), true; }
    void sample() { calls.push_back("sample"); }
};

struct AnimFixture : ::testing::Test {
    FakeAnim anim;
    void SetUp() override {
        // The recorded speeds outlive a test; without this, a later resume could find records from
        // an earlier animation.
        VexaAnimUtility::Status().clear();
        anim.states = {{"idle", 2.0f, 1.5f, 0, 101}, {"hit", 0.5f, 1.0f, 0, 102}};
        anim.def = std::make_shared<FakeClip>(FakeClip{"default", 3.0f});
    }
};

TEST_F(AnimFixture, PlayChoosesTheNamedStateOrTheDefaultClip) {
    EXPECT_EQ(VexaAnimUtility::SafePlay(&anim, "hit"), 0.5f);
    // A name without a state falls back to play() without a name, and the result is then the
    // length of the default clip, 3.0.
    EXPECT_EQ(VexaAnimUtility::SafePlay(&anim, "missing"), 3.0f);
    // The last three arguments are speed, start fraction and queueing. The state starts at 0.5 *
    // 0.5 = 0.25 and is queued, not played at once. The result stays the plain length 0.5 and is
    // not divided by the speed.
    EXPECT_EQ(VexaAnimUtility::SafePlay(&anim, "hit", 2.0f, 0.5f, true), 0.5f);
    EXPECT_EQ(anim.states[1].spd, 2.0f);
    EXPECT_EQ(anim.states[1].t, 0.25f);
    EXPECT_EQ(anim.calls, (std::vector<std::string>{"play hit", "play", "queue hit"}));
    // With neither the state nor a default clip there is nothing to play, and the length is 0, the
    // same answer as for a null animation.
    anim.def.reset();
    EXPECT_EQ(VexaAnimUtility::SafePlay(&anim, "missing"), 0.0f);
    EXPECT_EQ(VexaAnimUtility::SafePlay<FakeAnim>(nullptr, "hit"), 0.0f);
}

TEST_F(AnimFixture, PlayFirstAndFirstName) {
    // The result 2.0 is the length of idle, the first state; the start fraction 0.5 of that length
    // puts its time at 1.0.
    EXPECT_EQ(VexaAnimUtility::SafePlayFirst(&anim, 2.0f, 0.5f), 2.0f);
    EXPECT_EQ(anim.states[0].t, 1.0f);
    EXPECT_EQ(VexaAnimUtility::SafeFirstAc(&anim), std::optional<std::string>("idle"));
    FakeAnim empty;
    EXPECT_EQ(VexaAnimUtility::SafePlayFirst(&empty), 0.0f);
    EXPECT_FALSE(VexaAnimUtility::SafeFirstAc(&empty).has_value());
}

TEST_F(AnimFixture, PauseTwiceThenResumeRestoresTheFirstRecordedSpeed) {
    VexaAnimUtility::SafePause(&anim);
    // By now the speeds are already 0. Recording them again would overwrite 1.5 and 1.0, and the
    // resume would leave the animation standing still.
    VexaAnimUtility::SafePause(&anim);
    EXPECT_EQ(anim.states[0].spd, 0.0f);
    anim.states[1].t = 0.2f;
    // What remains comes from hit: 0.5 - 0.2 = 0.3. idle is still at time 0 with 2.0 left and does
    // not set the result.
    EXPECT_FLOAT_EQ(VexaAnimUtility::SafeResumeWithRemain(&anim), 0.3f);
    EXPECT_EQ(anim.states[0].spd, 1.5f);
    EXPECT_EQ(anim.states[1].spd, 1.0f);
    EXPECT_TRUE(VexaAnimUtility::Status().empty());
    // Resuming uses up the record, so a second resume finds nothing and returns 0.
    EXPECT_EQ(VexaAnimUtility::SafeResumeWithRemain(&anim), 0.0f);
}

TEST_F(AnimFixture, ResetsSpeedAndWrap) {
    VexaAnimUtility::SetSpeed(&anim, "hit", 3.0f);
    VexaAnimUtility::SetWrapMode(&anim, "idle", 2);
    EXPECT_EQ(anim.states[1].spd, 3.0f);
    EXPECT_EQ(anim.states[0].wrap, 2);
    VexaAnimUtility::Reset(&anim);
    VexaAnimUtility::ResetPlay(&anim, "hit");
    VexaAnimUtility::SafeStop(&anim);
    // The first four calls come from Reset, the next five from ResetPlay, which runs the same
    // sequence for the named state and then plays it again, and the last stop from SafeStop.
    EXPECT_EQ(anim.calls, (std::vector<std::string>{"rewind", "play", "sample", "stop", "rewind hit", "play hit",
                                                    "sample", "stop", "play hit", "stop"}));
}

}  // namespace

namespace {

TEST_F(SceneFixture, PointerTestsReadTheInterfaceHits) {
    GameObject& button = GameObject::create("button");
    button.tag("Shop");
    GameObject& panel = GameObject::create("panel");
    panel.tag("miss");
    std::vector<GameObject*> under;
    // The lambda holds under by reference, so each new list assigned to it below is what the next
    // pointer test sees.
    VexaUtils::pointerRaycaster() = [&](std::vector<GameObject*>& hits) { hits = under; };
    EXPECT_FALSE(VexaUtils::IsPointerOverUIObject());
    under = {&button};
    EXPECT_TRUE(VexaUtils::IsPointerOverUIObject());
    // An element with the given tag does not count as interface here: button alone gives false,
    // and adding panel, which is tagged miss, gives true.
    EXPECT_FALSE(VexaUtils::IsPointerOverUIObject("Shop"));
    under = {&button, &panel};
    EXPECT_TRUE(VexaUtils::IsPointerOverUIObject("Shop"));
    EXPECT_TRUE(VexaUtils::IsTouchTaggedUI("miss"));
    EXPECT_FALSE(VexaUtils::IsTouchTaggedUI(""));
    const std::vector<std::string> tags{"miss", "Shop"};
    // The order of the hits decides, not that of the tags: miss is first in the list, but button
    // lies first under the pointer.
    EXPECT_EQ(VexaUtils::IsTouchTaggedUI(&tags), std::optional<std::string>("Shop"));  // first hit wins
    EXPECT_FALSE(VexaUtils::IsTouchTaggedUI(static_cast<const std::vector<std::string>*>(nullptr)).has_value());
    // The lambda refers to a local of this test, so it must not stay installed after the test
    // ends. Without a raycaster nothing counts as hit.
    VexaUtils::pointerRaycaster() = nullptr;
    EXPECT_FALSE(VexaUtils::IsPointerOverUIObject());
    EXPECT_FALSE(VexaUtils::IsPointerOverUIObject(&panel, glm::vec2(0)));
}

}  // namespace
