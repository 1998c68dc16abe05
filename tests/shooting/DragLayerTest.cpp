// The drag layer and the touch queries, frame by frame over injected touches.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "src/shooting/InputHelper.h"
#include "src/shooting/InputManager.h"

namespace shootingtest {
namespace {

using engine::Input;
using glm::vec3;
using Tarvo::Util::DragProcessor;
using Tarvo::Util::InputHelper;
using Tarvo::Util::InputManager;
using Tarvo::Util::MoveEndStatus;

// One recorded event. The defaulted comparison covers name, frame and exact position, so an
// expected list also fixes the frame in which something is raised.
struct Raised {
    std::string event;
    int frame;
    vec3 pos;
    friend bool operator==(const Raised&, const Raised&) = default;
    // Lets a failed comparison print readable events.
    friend std::ostream& operator<<(std::ostream& os, const Raised& r) {
        return os << r.event << "@" << r.frame << "(" << r.pos.x << "," << r.pos.y << "," << r.pos.z << ")";
    }
};

// Drives an InputManager with injected touches and records what the static DragProcessor events
// raise. Input and DragProcessor keep their state between tests, so both are reset before and
// after each one.
class DragLayer : public ::testing::Test {
protected:
    DragLayer() {
        Input::reset();
        DragProcessor::ClearAll();
        DragProcessor::IsWatchMode = false;
        world.time().fixedFrameDelta(0.02);
        // The touches advance on the unscaled frame clock, before the components run.
        world.loop().addSystem(engine::Stage::Pointer, [this] {
            inputClock += world.time().unscaledDeltaTime();
            Input::update(inputClock);
        });
        processor = &engine::GameObject::create("input").add<InputManager>();
    }
    ~DragLayer() override {
        // The listeners hold a pointer to this fixture, while the events are static and outlive
        // it. They have to go before the fixture does.
        DragProcessor::ClearAll();
        DragProcessor::IsWatchMode = false;
        Input::reset();
    }
    // Records every event under `tag` (the frame is counted by frame()).
    void listen(const std::string& tag = "") {
        // The tag is copied into the lambda, because the parameter is gone by the time an event is
        // raised. The frame number, in contrast, is read at that moment.
        DragProcessor::OnDragStart.add([this, tag](vec3 p) { raised.push_back({tag + "start", frames, p}); });
        DragProcessor::OnDragging.add([this, tag](vec3 p) { raised.push_back({tag + "drag", frames, p}); });
        DragProcessor::OnDragEnd.add([this, tag](vec3 p) { raised.push_back({tag + "end", frames, p}); });
    }
    InputManager::PosAction record(const std::string& name) {
        return [this, name](vec3 p) { raised.push_back({name, frames, p}); };
    }
    InputManager::EndAction recordEnd(const std::string& name) {
        return [this, name](vec3 p) {
            raised.push_back({name, frames, p});
            // An end action must return a status; the tests that use this helper do not look at
            // it.
            return MoveEndStatus::Loosing;
        };
    }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // Counted before the step, so events raised in the first step carry frame 1.
            ++frames;
            world.step();
        }
    }

    engine::World world;
    double inputClock = 0.0;
    InputManager* processor = nullptr;
    std::vector<Raised> raised;
    int frames = 0;
};

TEST_F(DragLayer, WatchModeSilencesEveryTouchWhateverTheSwitch) {
    listen();
    DragProcessor::IsWatchMode = true;
    for (bool active : {false, true}) {
        DragProcessor::IsActivated = active;
        Input::injectTouchDown(1, {10, 20});
        frame();
        Input::injectTouchUp(1, {10, 20});
        // An end would come one frame after the lift, so two frames are needed to show that it
        // stays silent too.
        frame(2);
    }
    EXPECT_TRUE(raised.empty());
}

TEST_F(DragLayer, AThreeFrameTouchStartsDragsTwiceAndEndsInTheFourthFrame) {
    listen();
    DragProcessor::IsActivated = true;
    Input::injectTouchDown(1, {10, 20});
    frame();
    EXPECT_EQ(DragProcessor::DragStartPos, vec3(10, 20, 0));
    Input::injectTouchMove(1, {30, 40});
    frame();
    Input::injectTouchUp(1, {50, 60});
    frame();
    frame();
    // The lift in frame 3 still counts as a drag, at the lift position. The end follows in frame
    // 4, when no touch is listed any more, and repeats the last position.
    EXPECT_THAT(raised,
                ::testing::ElementsAre(Raised{"start", 1, {10, 20, 0}}, Raised{"drag", 2, {30, 40, 0}},
                                       Raised{"drag", 3, {50, 60, 0}}, Raised{"end", 4, {50, 60, 0}}));
    EXPECT_EQ(DragProcessor::DragStartPos, vec3(0));
    frame(3);
    EXPECT_EQ(raised.size(), 4u);
    // The next drag starts afresh; the last position carries over until it drags.
    EXPECT_EQ(processor->lastPos(), vec3(50, 60, 0));
}

TEST_F(DragLayer, SwitchingOffMidDragFreezesItUntilSwitchedOnAgain) {
    listen();
    DragProcessor::IsActivated = true;
    Input::injectTouchDown(1, {10, 20});
    frame();
    Input::injectTouchMove(1, {15, 25});
    frame();
    DragProcessor::IsActivated = false;
    // The lift happens while the switch is off, so (90, 90) is never taken up. Switched on again
    // in frame 6, the layer finds no touch and ends the drag at (15, 25), the last position it
    // saw.
    Input::injectTouchUp(1, {90, 90});
    frame(3);
    EXPECT_EQ(raised.size(), 2u);
    EXPECT_TRUE(processor->isDragging());
    DragProcessor::IsActivated = true;
    frame();
    ASSERT_EQ(raised.size(), 3u);
    EXPECT_EQ(raised.back(), (Raised{"end", 6, {15, 25, 0}}));
}

TEST_F(DragLayer, SeveralFingersMakeOneDragThatFollowsTheFirstTouch) {
    listen();
    DragProcessor::IsActivated = true;
    Input::injectTouchDown(1, {10, 10});
    frame();
    Input::injectTouchDown(2, {100, 100});
    frame();
    Input::injectTouchUp(1, {10, 10});
    frame(); // finger 1 is listed once more, as ended
    frame(); // finger 2 is the first touch now
    Input::injectTouchUp(2, {100, 100});
    frame(2);
    // When finger 1 is gone, the drag jumps to finger 2 in frame 4 without an end or a new start.
    // It ends in frame 6, when no finger is left.
    EXPECT_THAT(raised,
                ::testing::ElementsAre(Raised{"start", 1, {10, 10, 0}}, Raised{"drag", 2, {10, 10, 0}},
                                       Raised{"drag", 3, {10, 10, 0}}, Raised{"drag", 4, {100, 100, 0}},
                                       Raised{"drag", 5, {100, 100, 0}}, Raised{"end", 6, {100, 100, 0}}));
}

TEST_F(DragLayer, StartingByHandIgnoresTheSwitch) {
    listen();
    Input::injectTouchDown(1, {7, 8});
    frame();
    EXPECT_TRUE(raised.empty());
    // The switch is still off, so the touch alone raised nothing. The call raises the start
    // itself, without waiting for a frame, which is why the event carries frame 1.
    processor->StartDragging();
    EXPECT_THAT(raised, ::testing::ElementsAre(Raised{"start", 1, {7, 8, 0}}));
    EXPECT_EQ(DragProcessor::DragStartPos, vec3(7, 8, 0));
    processor->ForceDragging();
    EXPECT_EQ(raised.size(), 2u);
    EXPECT_TRUE(processor->isDragging());
}

TEST_F(DragLayer, SetEventTwiceKeepsOnlyTheSecondSetAndClearRemovesOnlyItsOwn) {
    listen("other-");
    processor->SetEvent(record("a-start"), record("a-drag"), recordEnd("a-end"));
    processor->SetEvent(record("b-start"), nullptr, recordEnd("b-end"));
    EXPECT_TRUE(DragProcessor::IsActivated);
    Input::injectTouchDown(1, {1, 2});
    frame();
    Input::injectTouchUp(1, {1, 2});
    frame(2);
    std::vector<std::string> names;
    for (const auto& r : raised)
        names.push_back(r.event);
    // The foreign listener subscribed first and is called first. The second set has no drag
    // action, so "other-drag" stands alone, and nothing of the first set is left.
    EXPECT_THAT(names, ::testing::ElementsAre("other-start", "b-start", "other-drag", "other-end", "b-end"));

    processor->Clear();
    EXPECT_FALSE(DragProcessor::IsActivated);
    EXPECT_FALSE(processor->m_actionInputStart || processor->m_actionInputEnd);
    raised.clear();
    // Clear has turned the switch off, so the start is raised by hand to see who still listens.
    processor->StartDragging();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].event, "other-start");
}

TEST_F(DragLayer, AReceiverMayClearTheManagerWhileItIsCalled) {
    processor->SetEvent(nullptr, nullptr, [this](vec3) {
        // The receiver removes itself while its own event is being raised, so raising must cope
        // with a list that changes under it.
        processor->Clear();
        return MoveEndStatus::Canceling;
    });
    Input::injectTouchDown(1, {1, 2});
    frame();
    Input::injectTouchUp(1, {1, 2});
    frame(2);
    EXPECT_FALSE(DragProcessor::IsActivated);
    EXPECT_TRUE(DragProcessor::OnDragEnd.empty());
}

TEST_F(DragLayer, ClearAllRemovesEverySubscriber) {
    listen();
    processor->SetEvent(record("start"), record("drag"), recordEnd("end"));
    // Given a value other than zero, so that the reset can be seen.
    DragProcessor::DragStartPos = vec3(3, 4, 0);
    DragProcessor::ClearAll();
    EXPECT_TRUE(DragProcessor::OnDragStart.empty());
    EXPECT_TRUE(DragProcessor::OnDragging.empty());
    EXPECT_TRUE(DragProcessor::OnDragEnd.empty());
    EXPECT_FALSE(DragProcessor::IsActivated);
    EXPECT_EQ(DragProcessor::DragStartPos, vec3(0));
}

TEST_F(DragLayer, ADestroyedManagerTakesItsReceiversWithIt) {
    processor->SetEvent(record("start"), record("drag"), recordEnd("end"));
    // The processor pointer dangles after this line, so only the static events are looked at.
    engine::GameObject::destroyImmediate(&processor->gameObject());
    EXPECT_TRUE(DragProcessor::OnDragStart.empty());
    EXPECT_TRUE(DragProcessor::OnDragging.empty());
    EXPECT_TRUE(DragProcessor::OnDragEnd.empty());
}

TEST_F(DragLayer, TouchQueriesFollowTheEnginesTouches) {
    Input::setScreenSize(200, 100);
    // No touch.
    frame();
    EXPECT_FALSE(InputHelper::IsPress() || InputHelper::IsPressed() || InputHelper::IsUped());
    EXPECT_EQ(InputHelper::touchCount(), 0);
    EXPECT_EQ(InputHelper::TouchPos(), vec3(0));
    EXPECT_TRUE(InputHelper::TouchPosArray().empty());
    // Without a touch, the query falls back to the length of the frame, and the ratio below to 1.
    EXPECT_FLOAT_EQ(InputHelper::TouchDeltaTime(), 0.02f);
    EXPECT_EQ(InputHelper::TouchDeltaRev(), 1.0f);

    // Two touches begin: the first one counts; its delta time is still 0.
    Input::injectTouchDown(1, {50, 25});
    Input::injectTouchDown(2, {150, 75});
    frame();
    EXPECT_TRUE(InputHelper::IsPress() && InputHelper::IsPressed());
    EXPECT_EQ(InputHelper::touchCount(), 2);
    EXPECT_EQ(InputHelper::TouchPos(), vec3(50, 25, 0));
    // The position as a share of the 200 by 100 screen: 50 / 200 and 25 / 100 are both 0.25.
    EXPECT_EQ(InputHelper::TouchPos01(), vec3(0.25f, 0.25f, 0));
    EXPECT_THAT(InputHelper::TouchPosArray(), ::testing::ElementsAre(vec3(50, 25, 0), vec3(150, 75, 0)));
    EXPECT_EQ(InputHelper::TouchDeltaRev(), 1.0f);

    // The first moves, the second is cancelled: no lift counts.
    frame();
    Input::injectTouchMove(1, {60, 25});
    Input::injectTouchCancel(2);
    frame();
    EXPECT_FALSE(InputHelper::IsPressed());
    EXPECT_FALSE(InputHelper::IsUped());
    // The touch rested for one frame and moved in the next, so its delta covers two frames, 0.04
    // s. The ratio below is the frame time over that: 0.02 / 0.04 = 0.5.
    EXPECT_FLOAT_EQ(InputHelper::TouchDeltaTime(), 0.04f);
    EXPECT_FLOAT_EQ(InputHelper::TouchDeltaRev(), 0.5f);

    Input::injectTouchUp(1, {60, 25});
    frame();
    EXPECT_TRUE(InputHelper::IsUped());
    // A lifted touch is listed for one more frame, so pressing and lifting are both true in it.
    EXPECT_TRUE(InputHelper::IsPress());
}

} // namespace
} // namespace shootingtest
