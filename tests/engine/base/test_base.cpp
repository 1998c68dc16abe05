/*
 * Checks how log messages are filtered and captured, how level names are parsed, and how an event
 * calls its handlers when one is removed during a raise.
 */
#include <gtest/gtest.h>

#include "engine/base/Event.h"
#include "engine/base/Log.h"

using namespace engine;

TEST(Log, LevelFilterSwitchAndCapture) {
    log::Capture cap;
    log::setLevel(log::Level::Warning);
    log::info("dropped");
    log::error("kept");
    log::setEnabled(false);
    log::error("switched off");
    // The switch is shared by the whole program, so it is turned on again for the tests that
    // follow.
    log::setEnabled(true);
    ASSERT_EQ(cap.entries().size(), 1u);
    EXPECT_EQ(cap.entries()[0].text, "kept");
    EXPECT_EQ(cap.count(log::Level::Error), 1);
}

TEST(Log, ParseLevel) {
    log::Level l{};
    EXPECT_TRUE(log::parseLevel("warning", l));
    EXPECT_EQ(l, log::Level::Warning);
    EXPECT_FALSE(log::parseLevel("loud", l));
}

TEST(Event, OrderAndRemovalWhileRaising) {
    Event<int> ev;
    std::vector<int> calls;
    // Filled in after the first handler is added, which is why that handler captures it by
    // reference. The removed handler is skipped in the same raise, giving 1 and 100, and removing
    // it again in the second raise does no harm.
    Event<int>::Token second = 0;
    ev.add([&](int v) { calls.push_back(v); ev.remove(second); });
    second = ev.add([&](int v) { calls.push_back(v * 10); });
    ev.add([&](int v) { calls.push_back(v * 100); });
    ev(1);
    ev(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 100, 2, 200}));
}
