/*
 * Runs the animation components in a small world with a fixed frame of 0.25 seconds and checks
 * what clips do to nodes, component fields and bound methods. AnimWorld registers the components
 * and serves clips from a map, and Probe records the events it receives. A test adds clips, steps
 * some frames and compares values with the curve at that time; since 0.25 is exact in binary, the
 * times add up without rounding. Warnings are captured as well, because a curve without a target
 * is reported, not treated as an error.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Receives clip events by name and carries an animatable float field.
class Probe : public Behaviour {
public:
    std::vector<std::string> calls;
    float level = 0.0f;
    glm::vec4 color{0.2f, 0.4f, 0.6f, 1.0f};
    bool switchOffAutoPlay = false;

    // Runs early enough for the setting to take effect: the clip starts with the first frame at
    // the earliest, so switching automatic play off here prevents it altogether.
    void onCreate() override {
        if (switchOffAutoPlay)
            if (auto* a = gameObject().get<Animation>()) a->playAutomatically(false);
    }
    // The names listed here are how the engine reaches the fields: clips address them as
    // "Probe.level" or "Probe.color.a", and a template copies them to its instances. If
    // switchOffAutoPlay were missing, the value set on the template's root would not reach the
    // copy.
    void serialize(FieldArchive& ar) override { ar("level", level)("color", color)("switchOffAutoPlay", switchOffAutoPlay);
    }

protected:
    // Maps event names to handlers with or without an argument. any_cast throws when the argument
    // has another type, and one test depends on that to provoke a failing receiver.
    void bindMethods() override {
        bindMethod("Anim_OnIdle", [this] { calls.push_back("Anim_OnIdle"); });
        bindMethod("Count", [this](const std::any& a) { calls.push_back("Count " + std::to_string(std::any_cast<int>(a))); });
        bindMethod("Sound", [this](const std::any& a) { calls.push_back("Sound " + std::any_cast<std::string>(a)); });
    }
};

struct AnimWorld {
    World world;
    std::map<std::string, std::shared_ptr<Asset>> assets;

    // Component types are registered before any object or template uses them. The resolver
    // captures this, so an AnimWorld must stay where it was built and not be copied or moved.
    AnimWorld() {
        world.time().fixedFrameDelta(0.25);
        AnimationSystem::registerComponents(world.components());
        world.components().add<Probe>("Probe");
        AnimationSystem::install(world);
        world.assetResolver([this](std::string_view path, const std::type_info&) -> std::shared_ptr<Asset> {
            auto it = assets.find(std::string(path));
            // An unknown path gives null and, by using find, leaves the map as it was.
            return it == assets.end() ? nullptr : it->second;
        });
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step();
    }
    // Registers the clip under its path as well as returning it, so templates can find it by name
    // through the resolver while tests use the pointer directly.
    std::shared_ptr<AnimationClip> clip(const std::string& path, const char* json) {
        auto c = AnimationClip::parse(json, path);
        assets[path] = c;
        return c;
    }
};

// The slopes of the numeric curves match the straight line between their two keys, so the value at
// any time can be worked out by hand: halfway, z is -0.5, the angle 45 and level 2. One event sits
// in the middle and one exactly at the end.
constexpr const char* kPull = R"({"name": "pull", "wrapMode": "ClampForever", "curves": [
    {"path": "String", "property": "localPosition.z", "keys": [[0, 0, -1, -1], [1, -1, -1, -1]]},
    {"property": "localEulerAngles.y", "keys": [[0, 0, 90, 90], [1, 90, 90, 90]]},
    {"path": "String/Fx", "property": "active", "keys": [[0, 0, 0, null], [0.5, 1]]},
    {"property": "Probe.level", "keys": [[0, 0, 4, 4], [1, 4, 4, 4]]}],
  "events": [{"time": 0.5, "function": "Count", "arg": 7}, {"time": 1, "function": "Sound", "arg": "se_pull"}]})";

TEST(AnimationComponent, AppliesCurvesToNodesByPathAndSendsEvents) {
    AnimWorld f;
    GameObject& bow = GameObject::create("Bow");
    GameObject& string = GameObject::create("String", &bow);
    string.transform().localPosition({3.0f, 2.0f, 0.0f});
    GameObject& fx = GameObject::create("Fx", &string);
    fx.setActive(false);
    Probe& probe = bow.add<Probe>();
    Animation& anim = bow.add<Animation>();
    anim.addClip(f.clip("Anim/pull", kPull));
    ASSERT_TRUE(anim.play("pull"));
    // Two frames of 0.25 bring the clip to 0.5, the time the expected values below belong to.
    f.frames(2);
    EXPECT_NEAR(string.transform().localPosition().z, -0.5f, 1e-5f);
    EXPECT_EQ(string.transform().localPosition().x, 3.0f);  // untouched components stay
    EXPECT_EQ(string.transform().localPosition().y, 2.0f);
    EXPECT_NEAR(bow.transform().localEulerAngles().y, 45.0f, 1e-3f);
    EXPECT_TRUE(fx.activeSelf());
    EXPECT_NEAR(probe.level, 2.0f, 1e-5f);
    // The curves already show time 0.5, but a frame's event range includes its start and leaves
    // out its end. This keeps an event on a frame boundary from being sent twice.
    EXPECT_EQ(probe.calls, (std::vector<std::string>{}));  // 0.5 lies in the next frame's range
    // Six frames make 1.5 seconds, past the clip's length of 1. The event at the very end is still
    // sent, and the frames spent holding the last pose do not repeat it.
    f.frames(4);
    EXPECT_TRUE(anim.isPlaying("pull"));  // clamped: holds the end
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Count 7", "Sound se_pull"}));
    // A receiver expecting another argument type: logged, the next event still arrives.
    log::Capture cap;
    // "Count" expects an int and gets a string here, so its handler throws. Both events share time
    // 0, which shows that the failure of one does not cost the other.
    anim.addClip(f.clip("Anim/bad", R"({"name": "bad", "events": [{"time": 0, "function": "Count", "arg": "x"},
                                                           {"time": 0, "function": "Anim_OnIdle"}]})"));
    anim.play("bad");
    f.frames(1);
    EXPECT_TRUE(cap.contains("animation event \"Count\""));
    EXPECT_EQ(probe.calls.back(), "Anim_OnIdle");
    // The new clip has no curves, so the node keeps the last value the old clip gave it.
    EXPECT_NEAR(string.transform().localPosition().z, -1.0f, 1e-5f);
}

// A colour's channels are properties of their own: a fade of alpha and red
// keeps green and blue; a channel of a field that is no vector is reported once.
TEST(AnimationComponent, AnimatesSingleChannelsOfColourFields) {
    AnimWorld f;
    GameObject& popup = GameObject::create("Popup");
    Probe& probe = popup.add<Probe>();
    Animation& anim = popup.add<Animation>();
    anim.addClip(f.clip("Anim/fade", R"({"name": "fade", "curves": [
        {"property": "Probe.color.a", "keys": [[0, 1, -1, -1], [1, 0, -1, -1]]},
        {"property": "Probe.color.r", "keys": [[0, 0, 1, 1], [1, 1, 1, 1]]},
        {"property": "Probe.level.a", "keys": [[0, 1], [1, 1]]}]})"));
    log::Capture cap;
    ASSERT_TRUE(anim.play("fade"));
    // Three frames reach 0.75, so alpha has fallen to 1 - 0.75 = 0.25 and red has risen to 0.75.
    f.frames(3);
    EXPECT_NEAR(probe.color.a, 0.25f, 1e-5f);
    EXPECT_NEAR(probe.color.r, 0.75f, 1e-5f);
    EXPECT_EQ(probe.color.g, 0.4f);
    EXPECT_EQ(probe.color.b, 0.6f);
    EXPECT_EQ(probe.level, 0.0f);
    // Three frames were applied but one warning is expected: the curve on "level", a plain float
    // without channels, is reported once and then left alone.
    EXPECT_EQ(cap.count(log::Level::Warning), 1);
    EXPECT_TRUE(cap.contains("\"level\""));
}

TEST(AnimationComponent, AutoPlayWaitsForTheStageAndCanBeSwitchedOff) {
    AnimWorld f;
    auto idle = f.clip("Anim/idle", R"({"name": "idle", "wrapMode": "Loop", "length": 1,
        "events": [{"time": 0, "function": "Anim_OnIdle"}]})");
    // Both cases run in the same world, so the object is destroyed at the end of each pass to keep
    // the first one out of the second.
    for (bool switchOff : {false, true}) {
        auto tpl = std::make_shared<Template>(f.world, "Crosshair");
        Probe& p = tpl->root().add<Probe>();
        p.switchOffAutoPlay = switchOff;
        tpl->root().add<Animation>().clip(idle);
        GameObject& obj = tpl->instantiate();
        Animation* anim = obj.get<Animation>();
        ASSERT_TRUE(anim);
        // Instantiating does not start the clip by itself. Code that runs between creation and the
        // first frame still sees a component that is not playing.
        EXPECT_FALSE(anim->isPlaying());
        f.frames(1);
        EXPECT_EQ(anim->isPlaying(), !switchOff);
        // The event at time 0 lies in the range of the first frame, so one step is enough to
        // receive it.
        EXPECT_EQ(obj.get<Probe>()->calls.size(), switchOff ? 0u : 1u);
        EXPECT_EQ(anim->clipCount(), 1u);
        GameObject::destroyImmediate(&obj);
    }
}

TEST(AnimationComponent, ReadsItsClipsFromATemplateAndCopiesPlayIndependently) {
    AnimWorld f;
    // Both clips must be registered before the template is parsed, because the resolver is handed
    // over there to turn the paths into clips.
    f.clip("Anim/pull", kPull);
    f.clip("Anim/idle", R"({"name": "idle", "wrapMode": "Loop", "length": 1})");
    auto tpl = Template::fromJson(nlohmann::json::parse(R"({"name": "Bow", "components": [
            {"type": "Animation", "fields": {"clip": "Anim/idle", "clips": ["Anim/pull"], "playAutomatically": false}}],
          "children": [{"name": "String"}]})"),
                                  f.world, f.world.assetResolver());
    ASSERT_TRUE(tpl);
    GameObject& a = tpl->instantiate();
    GameObject& b = tpl->instantiate();
    Animation* animA = a.get<Animation>();
    ASSERT_TRUE(animA);
    ASSERT_EQ(animA->clipCount(), 2u);
    EXPECT_EQ(animA->stateAt(0)->name(), "pull");  // the list first, then the default clip
    EXPECT_EQ(animA->stateAt(1)->name(), "idle");
    // Adds the same clip a second time under the name "left". States are found by name, so one
    // clip can have several states on one object.
    animA->addClip(f.assets.count("Anim/pull") ? std::static_pointer_cast<AnimationClip>(f.assets["Anim/pull"])
                                               : nullptr,
                   "left");
    animA->play("left");
    f.frames(2);
    EXPECT_NEAR(a.findPath("String")->transform().localPosition().z, -0.5f, 1e-5f);
    // Both instances came from one template and share clip data, yet playing on the first moves
    // neither the node nor the state count of the second.
    EXPECT_EQ(b.findPath("String")->transform().localPosition().z, 0.0f);
    EXPECT_FALSE(b.get<Animation>()->isPlaying());
    EXPECT_EQ(b.get<Animation>()->clipCount(), 2u);
    GameObject& c = GameObject::instantiate(a);  // a live copy keeps the clip added at run time
    EXPECT_TRUE(c.get<Animation>()->state("left"));
}

TEST(AnimationComponent, ResetSamplesTheFirstFrameAndMissingNodesAreReportedOnce) {
    AnimWorld f;
    GameObject& bow = GameObject::create("Bow");
    GameObject& string = GameObject::create("String", &bow);
    Animation& anim = bow.add<Animation>();
    anim.playAutomatically(false);
    anim.addClip(f.clip("Anim/pull", kPull));
    // Moves the state to its end first; otherwise the rewind below would have nothing to undo and
    // the test could not tell whether it works.
    anim.state("pull")->time(1.0f);
    log::Capture cap;
    // The game's reset: rewind, play, sample, stop.
    anim.rewind();
    anim.play("pull");
    // An obviously wrong position makes the effect of sample() visible: it must write the curve's
    // value at time 0, and it does so at once, without a frame being stepped.
    string.transform().localPosition({0, 0, 5});
    anim.sample();
    anim.stop();
    EXPECT_EQ(string.transform().localPosition().z, 0.0f);
    EXPECT_FALSE(anim.isPlaying());

    // No "String/Fx" node and no Probe component: each said once.
    EXPECT_EQ(cap.count(log::Level::Warning), 2);
    EXPECT_TRUE(cap.contains("\"String/Fx\" active"));
    EXPECT_TRUE(cap.contains("no component \"Probe\""));
    // Destroys a node the clip has already written to. The component has to notice that its
    // earlier target is gone instead of using it again.
    GameObject::destroyImmediate(&string);
    anim.play("pull");
    f.frames(3);
    // The total rises from 2 to 3 over three more frames: the lost node adds one warning, and the
    // two targets reported earlier are not reported again.
    EXPECT_EQ(cap.count(log::Level::Warning), 3);  // the node gone: once more, not every frame
    EXPECT_TRUE(cap.contains("\"String\" localPosition.z"));
}

TEST(AnimationComponent, StaysStillWhileDisabledOrInactiveAndFollowsTimeScale) {
    AnimWorld f;
    GameObject& bow = GameObject::create("Bow");
    GameObject::create("String", &bow);
    Animation& anim = bow.add<Animation>();
    anim.addClip(f.clip("Anim/pull", kPull));
    anim.play("pull");
    anim.enabled(false);
    f.frames(2);
    // Time does not advance while the component is disabled, and the same holds below for an
    // inactive object, so no frames have to be caught up afterwards.
    EXPECT_EQ(anim.state("pull")->time(), 0.0f);
    anim.enabled(true);
    bow.setActive(false);
    f.frames(2);
    EXPECT_EQ(anim.state("pull")->time(), 0.0f);
    bow.setActive(true);
    anim.play("pull");  // activation asked for the default clip, of which there is none
    f.world.time().timeScale(0.05f);
    f.frames(4);
    // Four frames of 0.25 at a scale of 0.05 give 0.05 seconds. At full speed the clip would
    // already have reached its end.
    EXPECT_NEAR(anim.state("pull")->time(), 0.05f, 1e-5f);
}

TEST(AnimatorComponent, RunsItsControllerOnTheObject) {
    AnimWorld f;
    // The clip has to be in the map before the controller is parsed, because the lookup passed to
    // parse takes it from there; a path that is not in the map would give a null clip.
    f.clip("Anim/show", R"({"name": "show", "curves": [{"property": "localScale.x", "keys": [[0, 1, 1, 1], [1, 2, 1, 1]]}],
                              "events": [{"time": 1, "function": "Anim_OnIdle"}]})");
    auto ctl = AnimatorController::parse(R"({"parameters": [{"name": "IsShow", "type": "Bool"}],
        "states": [{"name": "Hidden"}, {"name": "Show", "clip": "Anim/show"}],
        "transitions": [{"from": "Hidden", "to": "Show", "conditions": [{"parameter": "IsShow"}]}]})",
                                         "card.json", [&](std::string_view p) {
                                             return std::static_pointer_cast<AnimationClip>(f.assets[std::string(p)]);
                                         });
    ASSERT_TRUE(ctl);
    GameObject& card = GameObject::create("Card");
    Probe& probe = card.add<Probe>();
    Animator& animator = card.add<Animator>();
    animator.controller(ctl);
    f.frames(1);
    // "Hidden" has no clip, so the controller can rest in a state that animates nothing.
    EXPECT_EQ(animator.currentState(), "Hidden");
    animator.setBool("IsShow", true);
    // The parameter is acted on during the next step, not inside setBool. That step ends at the
    // start of "Show", which is why two more frames give 0.5 seconds and a scale of 1.5.
    f.frames(1);
    EXPECT_EQ(animator.currentState(), "Show");
    f.frames(2);
    EXPECT_NEAR(card.transform().localScale().x, 1.5f, 1e-5f);
    EXPECT_EQ(card.transform().localScale().y, 1.0f);
    f.frames(2);
    // Two further frames reach time 1 exactly, and the event at the clip's end has arrived once by
    // then.
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Anim_OnIdle"}));
    // With a speed of 0 the restarted state stays at its beginning however many frames pass, which
    // also shows that play() went back to 0 from the end.
    animator.speed(0.0f);
    animator.play("Show");
    f.frames(2);
    EXPECT_EQ(animator.currentNormalizedTime(), 0.0f);
}

}  // namespace
}  // namespace engine
