/*
 * Runs a small controller through StateMachine and checks which state is current and what x its
 * player samples. The controller is parsed from JSON with a callback that finds clips by name.
 * Setters change parameters, and the next update() tests the transitions against them, taking at
 * most one. The last test feeds broken controllers to the parser and expects null with a telling
 * error.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/anim/StateMachine.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Three states on one property: Idle (x = 0, loops over 1 s), Show (x from 0
// to 10 over 1 s) and Done (x = 20); Show comes from a trigger, Done after
// Show has played, and Any -> Idle when "Reset" fires.
constexpr const char* kController = R"({
    "name": "card",
    "parameters": [
        {"name": "Show", "type": "Trigger"},
        {"name": "Reset", "type": "Trigger"},
        {"name": "IsLocked", "type": "Bool", "default": true},
        {"name": "Star", "type": "Int"},
        {"name": "Level", "type": "Float", "default": 0.5}
    ],
    "states": [
        {"name": "Idle", "clip": "idle"},
        {"name": "Show", "clip": {"name": "show", "curves": [
            {"property": "localPosition.x", "keys": [[0, 0, 10, 10], [1, 10, 10, 10]]}]}},
        {"name": "Done", "clip": "done", "speed": 2},
        {"name": "Star3"}
    ],
    "transitions": [
        {"from": "Any", "to": "Idle", "conditions": [{"parameter": "Reset"}]},
        {"from": "Any", "to": "Star3", "conditions": [{"parameter": "Star", "mode": "Equals", "value": 3}]},
        {"from": "Idle", "to": "Show", "conditions": [{"parameter": "Show"},
                                                     {"parameter": "IsLocked", "mode": "IfNot"}]},
        {"from": "Show", "to": "Done", "hasExitTime": true, "exitTime": 1.0, "duration": 0.5}
    ]})";

// The value is constant but the length is 1 s, so x shows which state plays and with what weight,
// whatever its time.
std::shared_ptr<AnimationClip> constClip(const std::string& name, float value, WrapMode wrap) {
    return std::make_shared<AnimationClip>(
        name, 1.0f, wrap, std::vector<CurveBinding>{{"", "localPosition.x", AnimationCurve::constant(value)}},
        std::vector<AnimationEvent>{});
}

std::shared_ptr<AnimatorController> load() {
    std::map<std::string, std::shared_ptr<AnimationClip>> clips{
        {"idle", constClip("idle", 0.0f, WrapMode::Loop)}, {"done", constClip("done", 20.0f, WrapMode::Once)}};
    // The callback is asked for clips given by name; "show" is written out inside the controller,
    // so the map does not hold it. It captures the local map by reference, so it must not be
    // called after load() returns.
    return AnimatorController::parse(kController, "card.json", [&](std::string_view p) {
        auto it = clips.find(std::string(p));
        return it == clips.end() ? nullptr : it->second;
    });
}

// The clips here all drive the same single property, so the first pose value is the one wanted.
float x(const StateMachine& m) {
    for (const auto& v : m.player().pose()) return v.value;
    return -999.0f;
}

TEST(StateMachine, TriggersBoolsAndExitTimes) {
    auto ctl = load();
    ASSERT_TRUE(ctl);
    StateMachine m(ctl);
    EXPECT_EQ(m.currentState(), "Idle");
    m.setTrigger("Show");
    m.update(0.1f);
    EXPECT_EQ(m.currentState(), "Idle");  // IsLocked still true: the trigger waits
    m.setBool("IsLocked", false);
    // Both conditions of Idle -> Show now hold. Show is entered at time 0 in this update without
    // advancing, which is why the next 0.1 s gives x = 1.
    m.update(0.1f);
    EXPECT_EQ(m.currentState(), "Show");
    m.update(0.1f);
    EXPECT_EQ(m.currentState(), "Show");  // the trigger was consumed; Show holds
    EXPECT_NEAR(x(m), 1.0f, 1e-5f);
    m.update(0.9f);  // one pass: exit time reached, fade into Done starts
    // The target counts as the current state as soon as the fade starts, not when it ends.
    EXPECT_EQ(m.currentState(), "Done");
    m.update(0.25f);  // half the fade: Show held at 10, Done at 20
    // Equal weights: 0.5 * 10 + 0.5 * 20 = 15. Done's speed of 2 does not shorten the fade.
    EXPECT_NEAR(x(m), 15.0f, 1e-4f);
    m.update(0.25f);
    EXPECT_EQ(x(m), 20.0f);
    EXPECT_EQ(m.player().state("Done")->speed(), 2.0f);
}

TEST(StateMachine, AnyStateTransitionsIntegersAndPlay) {
    StateMachine m(load());
    m.setInteger("Star", 3);
    m.update(0.1f);
    EXPECT_EQ(m.currentState(), "Star3");
    // Star is still 3, but a transition from Any does not lead into the state that is already
    // current.
    m.update(0.1f);
    EXPECT_EQ(m.currentState(), "Star3");  // never re-entered from Any
    m.setTrigger("Reset");
    m.update(0.1f);
    EXPECT_EQ(m.currentState(), "Idle");  // one transition per update...
    m.update(0.1f);
    EXPECT_EQ(m.currentState(), "Star3");  // ...then Any -> Star3 again, as Star is still 3
    // Star has to leave 3 first, or the transition from Any would pull the machine back to Star3
    // and spoil the checks on Show below.
    m.setInteger("Star", 1);
    m.setTrigger("Reset");
    m.update(0.1f);
    EXPECT_EQ(m.currentState(), "Idle");
    ASSERT_TRUE(m.play("Show", 0.5f));
    // A step of 0 samples the pose without moving the time: Show was started halfway, so x = 5.
    m.update(0.0f);
    EXPECT_NEAR(x(m), 5.0f, 1e-4f);
    m.speed(0.5f);
    // At half speed 0.2 s count as 0.1 s, which moves x from 5 to 6.
    m.update(0.2f);
    EXPECT_NEAR(x(m), 6.0f, 1e-4f);
    log::Capture cap;
    EXPECT_FALSE(m.play("Nowhere"));
    EXPECT_TRUE(cap.contains("Nowhere"));
}

TEST(StateMachine, ParametersOfTheWrongNameOrTypeChangeNothing) {
    StateMachine m(load());
    EXPECT_EQ(m.getFloat("Level"), 0.5f);
    EXPECT_TRUE(m.getBool("IsLocked"));
    log::Capture cap;
    // Star exists but is an Int, so this is refused with a warning, as is the unknown name in the
    // next call.
    m.setBool("Star", true);
    m.setInteger("Missing", 4);
    EXPECT_EQ(cap.count(log::Level::Warning), 2);
    EXPECT_EQ(m.getInteger("Star"), 0);
    // Reading an unknown parameter gives 0, so a caller who must tell it from a real 0 needs
    // hasParameter().
    EXPECT_EQ(m.getInteger("Missing"), 0);
    EXPECT_FALSE(m.hasParameter("Missing"));
    m.setTrigger("Show");
    // Withdraws the trigger before an update has seen it. With IsLocked false as well, the trigger
    // is the one condition that keeps the machine in Idle.
    m.resetTrigger("Show");
    m.setBool("IsLocked", false);
    m.update(0.1f);
    EXPECT_EQ(m.currentState(), "Idle");
}

TEST(AnimatorController, MalformedControllersAreRejected) {
    // Finds no clip, which is the fault in the first case; the other cases name no clip, so they
    // fail for their own reason.
    auto none = [](std::string_view) { return std::shared_ptr<AnimationClip>(); };
    struct Case {
        const char* json;
        // Part of the expected error, so that a case cannot pass by being rejected for something
        // else. In the fifth case the condition gives no mode, and the default that serves
        // triggers does not fit an Int.
        const char* says;
    } cases[] = {
        {R"({"states": [{"name": "A", "clip": "missing"}]})", "cannot load clip"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "taken"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]})", "unknown state \"B\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "Any", "to": "A",
             "conditions": [{"parameter": "P"}]}]})", "unknown parameter"},
        {R"({"parameters": [{"name": "P", "type": "Int"}], "states": [{"name": "A"}],
             "transitions": [{"from": "Any", "to": "A", "conditions": [{"parameter": "P"}]}]})", "does not suit"},
        {R"({"parameters": [{"name": "P", "type": "Colour"}]})", "unknown value"},
        {R"({"states": [{"name": "A"}], "defaultState": "B"})", "default state"},
    };
    for (const auto& c : cases) {
        log::Capture cap;
        EXPECT_EQ(AnimatorController::parse(c.json, "bad.json", none), nullptr) << c.json;
        EXPECT_TRUE(cap.contains(c.says)) << c.json << " / " << (cap.entries().empty() ? "" : cap.entries()[0].text);
    }
    StateMachine empty;
    empty.update(1.0f);  // no controller: nothing happens
    // Without a controller the name of the current state is empty.
    EXPECT_EQ(empty.currentState(), "");
}

}  // namespace
}  // namespace engine
