// The core's pointer-over-interface queries see the canvas once the screens
// hand them the event system's raycast.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "src/core/VexaUtils.h"
#include "src/screens/PointerOverUI.h"

namespace {

using engine::GameObject;
using engine::Input;

class PointerOverUI : public ::testing::Test {
protected:
    void SetUp() override {
        // Fixes the step at a sixtieth of a second, so the frames do not depend on the real clock.
        world.time().fixedFrameDelta(1.0 / 60.0);
        Input::reset();
        engine::Screen::size(800, 600);
        GameObject& canvas = GameObject::create("Canvas");
        canvas.add<engine::ui::Canvas>();
        canvas.add<engine::ui::RectTransform>();
        GameObject::create("EventSystem").add<engine::ui::EventSystem>();
        GameObject& shop = GameObject::create("shop", &canvas);
        shop.tag("Shop");
        auto& rect = shop.add<engine::ui::RectTransform>();
        rect.sizeDelta({120, 60});
        rect.anchoredPosition({200, 0});
        shop.add<engine::ui::Image>();
        shop.add<engine::ui::Button>();
        // Until this call the queries in VexaUtils have no raycast to ask. The function is stored
        // there for the whole process, which is why TearDown sets it back to null.
        Screens::installPointerRaycaster();
        frames(1); // lays the canvas out
        // Read after the first frame, because the button has no final position before the canvas
        // is laid out.
        shopAt = glm::vec2(shop.transform().position());
    }
    void TearDown() override {
        VexaUtils::pointerRaycaster() = nullptr;
        Input::reset();
    }
    // Gives the tag of the touched element when it is in the list, otherwise an empty optional.
    std::optional<std::string> tagged() const { return VexaUtils::IsTouchTaggedUI(&tags); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.step();
    }

    // Declared before the interface system, which is built on it and so is destroyed first.
    engine::World world;
    engine::ui::UiSystem ui{world, engine::ui::UiSystem::Options{false}};
    // No element here carries "Finish", so finding "Shop" shows that the search goes beyond the
    // first entry.
    std::vector<std::string> tags{"Finish", "Shop"};
    glm::vec2 shopAt{0.0f};
};

TEST_F(PointerOverUI, ATouchOnATaggedButtonIsSeenUntilAfterTheLift) {
    Input::injectTouchDown(0, shopAt);
    frames(1);
    EXPECT_EQ(tagged(), "Shop");
    // The argument names a tag to leave out. The button is not tagged "miss", so it still counts.
    EXPECT_TRUE(VexaUtils::IsPointerOverUIObject("miss"));
    EXPECT_FALSE(VexaUtils::IsPointerOverUIObject("Shop")); // its only element carries the excepted tag
    Input::injectTouchUp(0, shopAt);
    frames(2);
    EXPECT_EQ(tagged(), "Shop"); // the pointer keeps the lifted finger's place
}

TEST_F(PointerOverUI, ATouchBesideTheButtonIsOverNothing) {
    // The button is 120 wide and ends 60 from its centre, so 300 to the left is well clear of it.
    Input::injectTouchDown(0, shopAt + glm::vec2(-300, 0));
    frames(1);
    EXPECT_FALSE(tagged().has_value());
    EXPECT_FALSE(VexaUtils::IsPointerOverUIObject());
}

} // namespace
