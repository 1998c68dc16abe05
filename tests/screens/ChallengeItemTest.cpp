/*
 * Tests one cell of the challenge map in two stages. Decide is a plain calculation from a
 * challenge number and a context to a Look, and is checked from a table without any world. Apply
 * and ConfigureCellData put a Look on widgets, and are checked on objects wired by hand in a small
 * world with fixed frame times. A state that must wait for the box reveal sits in the Look's
 * delayed field until AfterDelay moves it into place.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/screens/ChallengeData.h"
#include "src/screens/ChallengeItem.h"
#include "src/screens/ScreenRegistry.h"

using State = ChallengeItem::State;
using Look = ChallengeItem::Look;
using Ctx = ChallengeItem::Context;
using Tarvo::Data::ShootPhase;

namespace {

// Flags in the order button, Bg, BgLock, Current, StarRoot, Crown, GiftBox as
// 0/1, then the stars as 0/1 or '-' for unchanged.
Look look(const char* flags, const char* stars, State state, std::optional<State> delayed = {}) {
    Look l;
    // The order here must match the order of the flag string: "1011000" sets buttonEnabled, BgLock
    // and Current and clears the rest.
    bool* fields[] = {&l.buttonEnabled, &l.Bg, &l.BgLock, &l.Current, &l.StarRoot, &l.Crown, &l.GiftBox};
    for (int i = 0; i < 7; ++i)
        *fields[i] = flags[i] == '1';
    for (int k = 0; k < 3; ++k)
        if (stars[k] != '-')
            l.stars[static_cast<size_t>(k)] = stars[k] == '1';
    // The glow has no flag of its own, so the table also demands that it goes with the Current
    // highlight.
    l.glow = l.Current;
    l.state = state;
    l.delayed = delayed;
    return l;
}

Ctx ctx(int b, int box, ShootPhase medal = ShootPhase::None) {
    Ctx c;
    c.maxlevel = b;
    c.curBoxLevel = box;
    c.medal = medal;
    return c;
}

// Takes the context by value, so calls can be nested around a temporary: with(ctx(2, 5), false,
// true, false) means no box due, a new level and no box animation. curLevel stays 0 unless given.
Ctx with(Ctx c, bool due, bool newLevel, bool boxAnim, int curLevel = 0) {
    c.isGetRewordBox = due;
    c.IsNewLevel = newLevel;
    c.IsShowRewardBoxAnim = boxAnim;
    c.curLevel = curLevel;
    return c;
}

} // namespace

TEST(ChallengeItemTest, LookFollowsProgressBoxesAndMedals) {
    // The number is weighed against maxlevel. With maxlevel 2, challenges 1 and 2 are cleared, 3
    // is the current one and 5 or 7 are locked, which turns the button off. Copper, silver and
    // gold light the first, second or third star; a crown replaces the star row, and a fail shows
    // neither.
    struct Case {
        const char* name;
        int id;
        Ctx context;
        Look expected;
    };
    // The number equal to curBoxLevel gets the gift box, and on it the current challenge shows no
    // highlight. A box that is due holds back the highlight of 3 and the medal of 2, whose state
    // becomes OpenBox. With the box animation on, the state is None and the real one goes to
    // delayed; the gold star is already chosen then, but StarRoot stays off.
    const Case cases[] = {
        {"new player's first challenge", 1, ctx(0, 5), look("1011000", "---", State::None)},
        {"current after a new clear", 3, with(ctx(2, 5), false, true, false),
         look("1011000", "---", State::Show)},
        {"current while a box is due", 3, with(ctx(2, 5), true, true, false),
         look("1010000", "---", State::None)},
        {"current on the box level", 5, ctx(4, 5), look("1100001", "---", State::None)},
        {"locked", 7, ctx(2, 5), look("0010000", "---", State::None)},
        {"locked box level", 5, ctx(2, 5), look("0100001", "---", State::None)},
        {"locked box revealed", 5, with(ctx(2, 5), false, false, true),
         look("0110001", "---", State::ShowBox)},
        {"cleared, copper", 1, ctx(2, 5, ShootPhase::Copper), look("1100100", "100", State::None)},
        {"cleared, fail", 1, ctx(2, 5, ShootPhase::Fail), look("1100000", "---", State::None)},
        {"last cleared, new, silver", 2, with(ctx(2, 5, ShootPhase::Silver), false, true, false),
         look("1100100", "010", State::Star)},
        {"last cleared, box due", 2, with(ctx(2, 5, ShootPhase::Gold), true, false, false),
         look("1100000", "---", State::OpenBox)},
        {"last opened, crown", 1, with(ctx(2, 5, ShootPhase::Crown), false, false, false, 1),
         look("1100010", "---", State::Crown)},
        {"cleared, box level, gold", 2, ctx(3, 2, ShootPhase::Gold), look("1100101", "001", State::None)},
        {"medal waits for the box reveal", 1, with(ctx(2, 5, ShootPhase::Gold), false, false, true, 1),
         look("1100000", "001", State::None, State::Star)},
        {"highlight waits for the box reveal", 3, with(ctx(2, 6), false, true, true),
         look("1010000", "---", State::None, State::Show)},
    };
    for (const Case& c : cases) {
        // Adds the row's name to a failure, which would otherwise point at the same line for the
        // whole table.
        SCOPED_TRACE(c.name);
        const Look got = ChallengeItem::Decide(c.id, c.context);
        EXPECT_EQ(got, c.expected);
    }
}

TEST(ChallengeItemTest, DelayedStatesShowWhatTheyHeldBack) {
    Look highlight = ChallengeItem::Decide(3, with(ctx(2, 6), false, true, true));
    ChallengeItem::AfterDelay(highlight, *highlight.delayed);
    // The comparison covers the delayed field too, and look() leaves it empty here, so AfterDelay
    // must clear it as well as switch on the highlight and the glow.
    EXPECT_EQ(highlight, look("1011000", "---", State::Show));

    // The fourth argument makes 1 the challenge last opened, which is what gives it a medal state
    // to hold back.
    Look crown = ChallengeItem::Decide(1, with(ctx(2, 5, ShootPhase::Crown), false, false, true, 1));
    EXPECT_EQ(crown.delayed, State::Crown);
    ChallengeItem::AfterDelay(crown, State::Crown);
    EXPECT_TRUE(crown.Crown);
    EXPECT_FALSE(crown.StarRoot);
    EXPECT_EQ(crown.state, State::Crown);
}

TEST(ChallengeItemTest, ApplyShowsTheLookOnTheWidgets) {
    engine::World world;
    engine::GameObject& root = engine::GameObject::create("item");
    auto& item = root.add<ChallengeItem>();
    // The children stand in for the widget references that a template would fill. The glow image
    // stays unset, which is fine because neither look applied here has a highlight.
    auto child = [&](const char* name) { return &engine::GameObject::create(name, &root); };
    item.Bg.reset(child("Bg"));
    item.BgLock.reset(child("BgLock"));
    item.Current.reset(child("Current"));
    item.StarRoot.reset(child("StarRoot"));
    item.Star1.reset(child("Star1"));
    item.Star2.reset(child("Star2"));
    item.Star3.reset(child("Star3"));
    item.Crown.reset(child("Crown"));
    item.GiftBox.reset(child("GiftBox"));
    engine::GameObject& label = *child("txtLock");
    label.add<engine::ui::RectTransform>();
    item.txtLock.reset(&label.add<engine::ui::Text>());
    engine::GameObject& button = *child("btn");
    button.add<engine::ui::RectTransform>();
    item.btn.reset(&button.add<engine::ui::Button>());

    // 12 lies below maxlevel 20, so it is cleared; the box level is 30, so there is no gift box,
    // and silver lights the second star alone.
    item.Apply(12, ChallengeItem::Decide(12, ctx(20, 30, ShootPhase::Silver)));
    EXPECT_EQ(item.txtLock->text(), "12");
    EXPECT_TRUE(item.btn->interactable());
    EXPECT_TRUE(item.Bg->activeSelf());
    EXPECT_FALSE(item.BgLock->activeSelf());
    EXPECT_TRUE(item.Star2->activeSelf());
    EXPECT_FALSE(item.Star1->activeSelf());
    EXPECT_FALSE(item.GiftBox->activeSelf());

    // Locked: the stars keep what they showed, the button does nothing.
    item.Apply(25, ChallengeItem::Decide(25, ctx(20, 30)));
    EXPECT_FALSE(item.btn->interactable());
    EXPECT_FALSE(item.StarRoot->activeSelf());
    // activeSelf is the object's own switch, so it can stay on while the star row is hidden.
    // Decide left the star entries unset for 25, and Apply skips those.
    EXPECT_TRUE(item.Star2->activeSelf());
    EXPECT_TRUE(item.BgLock->activeSelf());
}

TEST(ChallengeItemTest, GlowStartsOnceAndEndsWithTheHighlight) {
    engine::World world;
    world.time().fixedFrameDelta(0.01);
    // Held in a named variable because a discarded return value would be destroyed at the end of
    // this statement, before any frame has run.
    [[maybe_unused]] const auto token = engine::TweenSystem::install(world);
    engine::GameObject& root = engine::GameObject::create("item");
    auto& item = root.add<ChallengeItem>();
    engine::GameObject& glowObj = engine::GameObject::create("imgGlow", &root);
    glowObj.add<engine::ui::RectTransform>();
    auto& glow = glowObj.add<engine::ui::Image>();
    item.imgGlow.reset(&glow);
    for (int k = 0; k < 4; ++k)
        item.sprGlowEffs.push_back(std::make_shared<engine::ui::Sprite>());
    const auto target = engine::tweens::targetOf(glowObj);
    auto& tweens = engine::TweenManager::main();

    const Look current = ChallengeItem::Decide(1, ctx(0, 5));
    item.Apply(1, current);
    item.Apply(1, current); // configured again: still one glow
    // The count covers the whole manager, so a second tween left running by the repeated Apply
    // would show up here.
    EXPECT_EQ(tweens.activeCount(), 1u);
    EXPECT_EQ(glow.sprite(), item.sprGlowEffs[0]);
    // Frames of 0.03 s, there (0.09 s) and back: after 0.12 s it shows the second frame again.
    std::vector<engine::ui::Sprite*> seen;
    // 18 steps of 0.01 s cover one trip there and back. Changes fall at 0.03, 0.06, 0.09, 0.12 and
    // 0.15 s, giving sprites 0, 1, 2, 3, 2, 1. The return to sprite 0 is due on the very last
    // step, where rounding may delay it, hence at least six.
    for (int i = 0; i < 18; ++i) {
        world.step();
        if (seen.empty() || seen.back() != glow.sprite().get())
            seen.push_back(glow.sprite().get());
    }
    EXPECT_GE(seen.size(), 6u);
    EXPECT_EQ(seen[1], item.sprGlowEffs[1].get());
    EXPECT_EQ(seen[3], item.sprGlowEffs[3].get());
    EXPECT_EQ(seen[4], item.sprGlowEffs[2].get());

    item.Apply(1, ChallengeItem::Decide(1, ctx(3, 5))); // cleared: no highlight
    EXPECT_FALSE(tweens.isTweening(target));
    // Checks that the item's own handle to the tween is empty as well, so the next highlight does
    // not find a stale one.
    EXPECT_FALSE(item.glowTween.lock());
}

TEST(ChallengeItemTest, MapComponentsAreRegisteredByName) {
    engine::World world;
    engine::ComponentRegistry registry;
    Screens::registerScreens(registry);
    engine::GameObject& obj = engine::GameObject::create("layout");
    for (const char* name :
         {"ScrollableAreaController", "ScrollableCell", "PageView", "ChallengeItem", "ChallengeData"})
        EXPECT_NE(registry.create(obj, name), nullptr) << name;
    ASSERT_TRUE(obj.get<ChallengeData>());
    // No data was loaded into the component, so this is its default.
    EXPECT_EQ(obj.get<ChallengeData>()->constraintType, Tarvo::Protobuf::Enum_ConstraintType::Count);
}

TEST(ChallengeItemTest, HeldBackStateShowsAfterTheRevealDelay) {
    engine::World world;
    world.time().fixedFrameDelta(0.1);
    engine::GameObject& root = engine::GameObject::create("item");
    auto& item = root.add<ChallengeItem>();
    // The highlight is the one widget wired up; configuring the cell has to cope with the others
    // being empty.
    item.Current.reset(&engine::GameObject::create("Current", &root));
    auto row = std::make_shared<Tarvo::Protobuf::ProChallengeData>();
    row->ID = 3;

    // A missing row leaves the cell without a configuration.
    item.ConfigureCellData(nullptr, ctx(2, 6));
    EXPECT_FALSE(item.challengeCfg);
    item.ConfigureCellData(row, with(ctx(2, 6), false, true, true));
    EXPECT_EQ(item.challengeCfg, row);
    EXPECT_FALSE(item.Current->activeSelf());
    // At 0.1 s a frame, the highlight is still off after 1.2 s and on after 1.8 s. The delay is
    // pinned between the two, with room for a frame more or less.
    for (int i = 0; i < 12; ++i)
        world.step();
    EXPECT_FALSE(item.Current->activeSelf());
    for (int i = 0; i < 6; ++i)
        world.step();
    EXPECT_TRUE(item.Current->activeSelf());
    EXPECT_EQ(item.look.state, State::Show);
    EXPECT_FALSE(item.look.delayed);
}
