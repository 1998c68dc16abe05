/*
 * Checks calling a behaviour's methods by name, either later through callLater or at once through
 * sendMessage. Each bound method writes a word and the current frame number to a shared journal,
 * so comparing one list shows what ran, how often and in which frame. The fixture advances game
 * time by 0.1 s a frame, and timing checks count from there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "Recorder.h"
#include "engine/base/Log.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class Caller : public Behaviour {
public:
    Journal* journal = nullptr;
    std::string lastArg;
    void note(const std::string& s) {
        // Gives entries such as "zoom@2" for a call in the second frame. The journal is
        // dereferenced unchecked, so every Caller needs it set before one of its methods runs.
        journal->push_back(s + "@" + std::to_string(gameObject().world()->time().frameCount()));
    }

protected:
    void bindMethods() override {
        bindMethod("ZoomInCamera", [this] { note("zoom"); });
        bindMethod("StartAiming", [this] { note("aim"); });
        bindMethod("OnGameVideoFinished", Method([this](const std::any& a) {
                       // any_cast throws unless the argument holds exactly a std::string, which is
                       // why senders wrap the text in std::string instead of passing a literal.
                       lastArg = std::any_cast<std::string>(a);
                       note("video");
                   }));
    }
};

struct CallFixture : WorldFixture {
    CallFixture() : WorldFixture(0.1) {
        caller = &GameObject::create("Global").add<Caller>();
        caller->journal = &j;
    }
    Caller* caller = nullptr;
};

TEST(DelayedCall, ZeroDelayRunsNextFrameAndDelaysFollowScaledTime) {
    CallFixture f;
    f.frames(1); // game time 0.1
    f.caller->callLater("ZoomInCamera", 0.0f);
    f.caller->callLater("StartAiming", 0.3f);
    EXPECT_TRUE(f.caller->isCallPending("StartAiming"));
    f.frames(1);
    EXPECT_THAT(f.j, ElementsAre("zoom@2"));
    f.world.time().timeScale(0.5f); // 0.05 per frame from now: 0.4 is reached at frame 6
    // The aim call is due at 0.1 + 0.3 = 0.4. Time stands at 0.2 after frame 2, so these frames
    // reach only 0.25, 0.30 and 0.35.
    f.frames(3);
    EXPECT_THAT(f.j, ElementsAre("zoom@2"));
    f.frames(1);
    EXPECT_THAT(f.j, ElementsAre("zoom@2", "aim@6"));
    EXPECT_FALSE(f.caller->isCallPending("StartAiming"));
}

TEST(DelayedCall, CancelByNameCancelAllAndInfinity) {
    CallFixture f;
    f.caller->callLater("ZoomInCamera", 0.1f);
    // A second call under the same name is queued beside the first; cancelCalls has to drop both,
    // or a zoom entry would show up in the journal.
    f.caller->callLater("ZoomInCamera", 0.2f);
    f.caller->callLater("StartAiming", 0.1f);
    f.caller->callLater("StartAiming", INFINITY);
    f.caller->cancelCalls("ZoomInCamera");
    EXPECT_FALSE(f.caller->isCallPending("ZoomInCamera"));
    f.frames(100);
    EXPECT_THAT(f.j, ElementsAre("aim@1"));              // scheduled at time 0, first frame reaches 0.1
    EXPECT_TRUE(f.caller->isCallPending("StartAiming")); // the infinite one never fires
    f.caller->cancelAllCalls();
    EXPECT_FALSE(f.caller->isCallPending("StartAiming"));
}

TEST(DelayedCall, SurvivesDisablingAndDiesWithTheObject) {
    CallFixture f;
    f.caller->callLater("ZoomInCamera", 0.0f);
    // Disabling after scheduling must not drop the pending call.
    f.caller->enabled(false);
    f.frames(1);
    EXPECT_THAT(f.j, ElementsAre("zoom@1"));
    f.caller->callLater("ZoomInCamera", 0.5f);
    GameObject::destroy(&f.caller->gameObject());
    // The call would be due at 0.1 + 0.5 = 0.6, well within these ten frames, so an unchanged
    // journal shows it went with its object. The caller pointer must not be used from here on.
    f.frames(10);
    EXPECT_THAT(f.j, ElementsAre("zoom@1"));
}

TEST(DelayedCall, UnknownNameIsRefusedWithAnError) {
    CallFixture f;
    log::Capture cap;
    f.caller->callLater("NoSuchMethod", 0.0f);
    EXPECT_FALSE(f.caller->isCallPending("NoSuchMethod"));
    EXPECT_TRUE(cap.contains("NoSuchMethod"));
    // An explicit action needs no bound method and is cancellable by its name.
    int n = 0;
    f.caller->callLater("laterClearLine", 0.0f, [&] { ++n; });
    f.frames(1);
    EXPECT_EQ(n, 1);
}

TEST(Message, EveryReceiverGetsItAndNoReceiverIsANoOp) {
    CallFixture f;
    auto& second = f.caller->gameObject().add<Caller>();
    // The fixture sets the journal of its own caller only.
    second.journal = &f.j;
    EXPECT_TRUE(f.caller->gameObject().sendMessage("OnGameVideoFinished", std::string("")));
    // Frame 0 in both entries shows that the methods ran inside sendMessage, with no frame
    // stepped.
    EXPECT_THAT(f.j, ElementsAre("video@0", "video@0"));
    log::Capture cap;
    // A message nobody receives returns false and leaves one Debug entry, not an error.
    EXPECT_FALSE(GameObject::findByName("Global")->sendMessage("executeGLThreadJobs"));
    EXPECT_EQ(cap.count(log::Level::Error), 0);
    EXPECT_EQ(cap.count(log::Level::Debug), 1);
}

TEST(Message, CopiesBindTheirOwnMethods) {
    CallFixture f;
    GameObject& copy = GameObject::instantiate(f.caller->gameObject());
    copy.sendMessage("ZoomInCamera");
    ASSERT_EQ(f.j.size(), 1u);
    // The copy's journal pointer was copied; what matters is that the copy ran its own method.
    EXPECT_EQ(copy.get<Caller>()->journal, &f.j);
    // Emptied so that the final count covers only the message sent after the original is gone.
    f.j.clear();
    // Plain destroy waits for the end of a frame, and none is stepped here, so the original would
    // still be alive for the next message.
    GameObject::destroyImmediate(&f.caller->gameObject());
    copy.sendMessage("ZoomInCamera"); // would crash if bound to the destroyed original
    EXPECT_EQ(f.j.size(), 1u);
}

} // namespace
} // namespace engine::test
