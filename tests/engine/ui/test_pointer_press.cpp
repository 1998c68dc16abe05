// A press of the primary pointer reaches the collider under it through the
// main camera, once per press.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

class PressCounter : public Behaviour {
public:
    void onPointerPress() override { ++presses; }
    int presses = 0;
};

TEST(PointerPress, EachPressOfThePrimaryPointerReachesTheColliderUnderIt) {
    World world;
    world.time().fixedFrameDelta(1.0 / 60.0);
    Physics physics(world);
    Input::reset();
    Screen::size(800, 600);
    ui::UiSystem ui{world, ui::UiSystem::Options{false}};
    GameObject& cam = GameObject::create("Main Camera");
    cam.tag("MainCamera");
    cam.add<Camera>();
    cam.transform().position({0, 0, -10});
    GameObject& box = GameObject::create("Box");
    box.add<BoxCollider>();
    auto& counter = box.add<PressCounter>();
    world.step();

    auto press = [&](glm::vec2 at, int held) {
        Input::injectTouchDown(1, at);
        for (int i = 0; i < held; ++i)
            world.step();
        Input::injectTouchUp(1, at);
        world.step();
    };
    press({400, 300}, 5); // held for five frames: one press
    EXPECT_EQ(counter.presses, 1);
    press({400, 300}, 1);
    EXPECT_EQ(counter.presses, 2);
    press({20, 20}, 1); // beside the box
    EXPECT_EQ(counter.presses, 2);
    Input::reset();
}

} // namespace
} // namespace engine
