#include <gtest/gtest.h>

#include "ShootRootFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "src/screens/ShootView.h"
#include "src/shooting/ArrowManager.h"
#include "src/shooting/PlayerInfo.h"

namespace screentest {
namespace {

using Tarvo::Protobuf::Enum_ConstraintType;
using Tarvo::Protobuf::ProBtnEnum;

class ShootViewTest : public ShootRootFixture {
protected:
    void SetUp() override {
        ShootRootFixture::SetUp();
        PlayerInfo::rewardArrowCnt = 0;
        ASSERT_TRUE(open());
        view = root->get<ShootView>();
        ASSERT_NE(view, nullptr);
        view->btnRecord = [this](ProBtnEnum b) { presses.push_back(b); };
        view->matchEnd = [this] { ++recordingsEnded; };
    }
    Tarvo::Protobuf::ProChallengeData challenge(Enum_ConstraintType type, const char* condition) {
        Tarvo::Protobuf::ProChallengeData c;
        c.ID = 4;
        c.ConstraintType = type;
        c.Condition = condition;
        return c;
    }
    std::string text(const std::string& path) { return get<engine::ui::Text>(path).text(); }

    ShootView* view = nullptr;
    std::vector<ProBtnEnum> presses;
    int recordingsEnded = 0;
};

// An arrow-limited challenge shows the arrows and hides the lives; a timed one the other way round.
TEST_F(ShootViewTest, TheDisplayFollowsTheChallengesLimit) {
    auto player = std::make_shared<PlayerInfo>();
    player->initedArrowCnt = 8;
    view->loadUI(challenge(Enum_ConstraintType::Count, "10#20#30#40"), player);
    EXPECT_TRUE(at("View/Arrows").activeSelf());
    EXPECT_FALSE(at("View/TimeRound").activeSelf());
    EXPECT_EQ(text("View/Arrows/Count"), "x8");
    EXPECT_EQ(text("View/ScoreBar/Low"), "10");
    EXPECT_EQ(text("View/ScoreBar/Top"), "40");
    EXPECT_EQ(text("View/ScoreBar/Level"), "4");
    EXPECT_TRUE(at("View/ScoreBar/Crown").activeSelf());
    EXPECT_FALSE(at("View/Shop").activeSelf()); // no gold economy without a variant

    player->initedLife = 3;
    view->loadUI(challenge(Enum_ConstraintType::TimeRound, "10#20#30"), player);
    EXPECT_FALSE(at("View/Arrows").activeSelf());
    EXPECT_TRUE(at("View/TimeRound").activeSelf());
    EXPECT_EQ(text("View/ScoreBar/Top"), "30");
    EXPECT_FALSE(at("View/ScoreBar/Crown").activeSelf());
    steps(1);
    EXPECT_EQ(text("View/TimeRound/Lives"), "3");
}

// The buttons answer taps at their places on the screen: the hand button
// calls the view's bound method (a press recorded each time), the cancel
// button shows only while aiming may be cancelled.
TEST_F(ShootViewTest, ButtonsAnswerTapsAtTheirPlaces) {
    tap(70, 70); // the hand button, bottom left
    tap(70, 70);
    EXPECT_EQ(presses, (std::vector<ProBtnEnum>{ProBtnEnum::BTN_HAND, ProBtnEnum::BTN_HAND}));
    EXPECT_EQ(at("View/Assistant/SubEyeBorder").transform().localScale().x, -1.0f);

    EXPECT_FALSE(at("View/CancelAim").activeSelf());
    view->AimCancel(true);
    EXPECT_TRUE(at("View/CancelAim").activeSelf());
    tap(1280 - 70, 70); // no shooter here: nothing to cancel, no failure
    view->AimCancel(false);
    EXPECT_FALSE(at("View/CancelAim").activeSelf());
}

TEST_F(ShootViewTest, AssistantCrackedGlassAndSamples) {
    view->showAssistantView(1.7f);
    EXPECT_TRUE(at("View/Assistant/SubEye").activeSelf());
    EXPECT_FLOAT_EQ(get<engine::ui::Image>("View/Assistant/SubEyeBorder").color().a, 1.0f);
    view->showAssistantView(0.0f);
    EXPECT_FALSE(at("View/Assistant/SubEye").activeSelf());
    EXPECT_FLOAT_EQ(get<engine::ui::Image>("View/Assistant/SubEyeBorder").color().a, 0.0f);

    view->showBrokenScreen(true);
    EXPECT_TRUE(at("View/BrokenScreen").activeSelf());
    view->showBrokenScreen(false);
    EXPECT_FALSE(at("View/BrokenScreen").activeSelf());

    std::vector<glm::vec3> samples;
    view->touchRecord = [&](TouchStatus, bool, glm::vec3 p) { samples.push_back(p); };
    view->takeSample(TouchStatus::TouchBegin, false, {640, 180, 5});
    view->takeSample(TouchStatus::None, false, {1, 1, 1});
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0], glm::vec3(0.5f, 0.25f, 0.0f));

    std::vector<glm::vec4> moves;
    view->moveRecord = [&](glm::vec2 r, glm::vec2 pr) { moves.emplace_back(r, pr); };
    view->takeMoveSample(TouchStatus::TouchBegin, {1, 2}, {3, 4});
    view->takeMoveSample(TouchStatus::TouchMove, {5, 6}, {7, 8});
    EXPECT_EQ(moves, (std::vector<glm::vec4>{{5, 6, 7, 8}})); // aim samples only while moving

    // The tear-down also empties the arrow pool: its free arrows and their group go.
    ArrowManager* pool = ArrowManager::getInstance(nullptr, 2);
    ASSERT_TRUE(pool->ArrowGroup);
    EXPECT_TRUE(view->ForceQuitWork());
    EXPECT_EQ(presses.back(), ProBtnEnum::BTN_PAUSE); // the last press, then the recording ends
    EXPECT_EQ(recordingsEnded, 1);
    EXPECT_TRUE(get<TouchTipsManager>("View").bInterrupt);
    steps(1);
    EXPECT_FALSE(pool->ArrowGroup);
    ArrowManager::clearInstance();
}

// The assistant panel stands beside the scope as the main camera sees it:
// its half width (in screen pixels) off the point 0.2 to the scope's left,
// on the far side for a left hand (no player data here: not the right hand).
TEST_F(ShootViewTest, TheAssistantPanelIsPlacedBesideTheScope) {
    engine::GameObject& eye = engine::GameObject::create("Eye");
    eye.tag("MainCamera");
    auto& cam = eye.add<engine::Camera>();
    engine::GameObject& scope = engine::GameObject::create("Scope");
    scope.transform().position({0.5f, 0.2f, 6.0f});
    steps(1);
    view->setAssistantViewPos(&scope);
    const glm::vec3 seen = cam.worldToScreenPoint(glm::vec3(0.3f, 0.2f, 6.0f));
    auto& panel = get<engine::ui::RectTransform>("View/Assistant");
    const float scale = root->get<engine::ui::Canvas>()->scaleFactor();
    const float half = std::trunc(panel.width() * scale) * 0.5f;
    EXPECT_NEAR(panel.transform().position().x, seen.x + half, 0.01f);
    EXPECT_NEAR(panel.transform().position().y, seen.y, 0.01f);
    view->setAssistantViewPos(nullptr); // no scope: left where it is
    EXPECT_NEAR(panel.transform().position().x, seen.x + half, 0.01f);
}

} // namespace
} // namespace screentest
