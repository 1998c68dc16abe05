/*
 * Checks how a field behaves in a match: its opening animation and ambient sound, the wind on its
 * sky, the light and shadow its plug-in supplies, and its lightmaps. A FieldManager finds the
 * plug-in of the field in SOM's slot when it is constructed, so the tests prepare the field first
 * and make the manager afterwards. Load picks the opening, PlayAttend runs it and reports through
 * a callback, and JumpAttend cuts it short. Render settings and lightmaps are global, so tests
 * that change them set them back.
 */
#include <gtest/gtest.h>

#include <set>

#include "FieldWorld.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/base/Log.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "src/targets/FieldManager.h"
#include "src/targets/FieldPlugins.h"
#include "src/targets/PrefabLightmapData.h"

namespace fieldtest {
namespace {

using engine::GameObject;
using Tarvo::Fields::FieldManager;
namespace Proto = Tarvo::Protobuf;

// Catches what the manager sends out: `played` holds the ambient sounds, `reported` the finished
// job bits and `buttons` the recorded presses. Vectors are used instead of flags so that a double
// report shows up.
class FieldManagerTest : public FieldWorld {
protected:
    void SetUp() override {
        FieldWorld::SetUp();
        // Each call becomes one line of text, so name, loop and volume are compared together. A
        // looped "wind_loop" at volume 1 reads "wind_loop loop 1.000000".
        FieldManager::ambientPlayer() = [this](const std::string& name, bool loop, float volume) {
            played.push_back(name + (loop ? " loop " : " once ") + std::to_string(volume));
        };
    }
    void TearDown() override {
        // The hook captures this fixture and is shared by the managers, so it must not outlive the
        // test.
        FieldManager::ambientPlayer() = nullptr;
        engine::RenderSettings::reset();
        FieldWorld::TearDown();
    }
    // The template field made by the preload, in the shooting scene.
    GameObject& field() {
        // The preload ends in the shooting scene, so the field returned has already gone through
        // the scene switch.
        startPreload(kTemplateChallenge);
        EXPECT_TRUE(runUntilOut());
        return *SOM::goField;
    }
    static Proto::ProFieldDataCfg row(int id) {
        Proto::ProFieldDataCfg r;
        r.ID = id;
        return r;
    }
    static Proto::ProFieldShapeDataCfg shape(const std::string& attend, const std::string& sound = "none") {
        Proto::ProFieldShapeDataCfg s;
        s.AttendAnim = attend;
        s.EnvSoundName = sound;
        return s;
    }
    std::vector<std::string> played;
    std::vector<int> reported;
    std::vector<Proto::ProBtnEnum> buttons;
    FieldManager::JobDone jobdone = [this](int32_t bit) { reported.push_back(bit); };
    FieldManager::ButtonRecorder capture = [this](Proto::ProBtnEnum b) { buttons.push_back(b); };
};

// Several openings are separated by "#" and one is picked per Load. The manager must also find the
// component that can play it.
TEST_F(FieldManagerTest, LoadStartsTheAmbientLoopAndPicksAnOpening) {
    GameObject& f = field();
    FieldManager fm;
    // The plug-in is found during construction, before Load is called.
    EXPECT_EQ(fm.mField.get(), f.get<MilitaryPlugin>());
    EXPECT_FALSE(fm.AttendAnimOk());
    fm.Load(row(10), shape("open1#open2", "wind_loop"));
    EXPECT_EQ(played, std::vector<std::string>{"wind_loop loop 1.000000"});
    ASSERT_TRUE(fm.attendAnimName);
    EXPECT_TRUE(*fm.attendAnimName == "open1" || *fm.attendAnimName == "open2");
    EXPECT_EQ(fm.m_attend.get(), f.findDeep("speaker")->get<engine::Animation>());
    EXPECT_NE(fm.m_attend->state(*fm.attendAnimName), nullptr);
    EXPECT_FALSE(fm.AttendAnimOk()) << "this opening may be skipped";

    // The pick is the engine's unseeded one: over many loads both entries come up.
    std::set<std::string> picks;
    // If both entries are equally likely, 40 loads miss one of them with a chance of about 2 in
    // 2^40, so the unseeded pick doesn't make the test flaky.
    for (int i = 0; i < 40; ++i) {
        FieldManager other;
        other.Load(row(10), shape("open1#open2"));
        picks.insert(*other.attendAnimName);
    }
    EXPECT_EQ(picks.size(), 2u);
}

// One way for the opening to be missing. `okAfterLoad` tells whether Load alone already counts the
// opening as done.
struct NoOpeningCase {
    const char* label;
    const char* attend;
    bool removeTag;
    bool removeAnimation;
    bool okAfterLoad;
};

// Whatever is missing, the shooter never waits for an opening that cannot play.
TEST_F(FieldManagerTest, WithoutAnOpeningPlayAttendReportsAtOnce) {
    // Without the tagged object the opening is not yet done after Load and becomes so in
    // PlayAttend. The other cases are settled by Load itself.
    const NoOpeningCase cases[] = {
        {"no tagged object", "open1", true, false, false},
        {"none", "none", false, false, true},
        {"empty", "", false, false, true},
        {"no animation component", "open1", false, true, true},
        {"clip not found", "missing_clip", false, false, true},
    };
    GameObject& f = field();
    GameObject* speaker = f.findDeep("speaker");
    for (const NoOpeningCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Set in each round, so the tag taken away for the first case is back for the next.
        speaker->tag(c.removeTag ? "" : "amsound");
        engine::Animation* anim = speaker->get<engine::Animation>();
        if (c.removeAnimation && anim) {
            engine::Component::destroy(anim);
            // The component is removed with the next frame, and Load must not find it any more.
            steps(1);
        }
        engine::log::Capture log;
        FieldManager fm;
        fm.Load(row(10), shape(c.attend));
        EXPECT_EQ(fm.AttendAnimOk(), c.okAfterLoad);
        EXPECT_FALSE(fm.attendAnimName);
        reported.clear();
        fm.PlayAttend(jobdone);
        // The shooter waits for this bit, so it has to come even though nothing was played, and
        // without a frame passing.
        EXPECT_EQ(reported, std::vector<int>{16});
        EXPECT_TRUE(fm.AttendAnimOk());
        // A field without an opening is a normal setup, so it must not be logged as an error.
        EXPECT_EQ(log.count(engine::log::Level::Error), 0);
    }
}

// Covers the two ways an opening ends, by running out and by being skipped. Each has to report
// once and only once.
TEST_F(FieldManagerTest, PlayAttendEndsAfterTheClipAndJumpAttendSkipsItOnce) {
    GameObject& f = field();
    FieldManager fm;
    fm.Load(row(10), shape("open1"));
    GameObject* speaker = f.findDeep("speaker");
    fm.PlayAttend(jobdone);
    EXPECT_TRUE(fm.m_attend->isPlaying("open1"));
    steps(70); // 1.4 s of the 1.5 s clip
    EXPECT_TRUE(reported.empty());
    // Ten more frames make 1.6 s, just past the end of the clip.
    steps(10);
    EXPECT_EQ(reported, std::vector<int>{16});
    EXPECT_TRUE(fm.AttendAnimOk());
    fm.JumpAttend(jobdone, capture);
    EXPECT_EQ(reported.size(), 1u) << "nothing to skip once it ended";
    EXPECT_TRUE(buttons.empty());

    FieldManager skipped;
    skipped.Load(row(10), shape("open1"));
    reported.clear();
    skipped.PlayAttend(jobdone);
    steps(20);
    // The clip has moved the speaker by now, so the zero position checked after the skip proves
    // that the pose was put back.
    EXPECT_NE(speaker->transform().localPosition(), engine::vec3(0.0f));
    skipped.JumpAttend(jobdone, capture);
    // The second call finds the opening already done and must add neither a report nor a button.
    skipped.JumpAttend(jobdone, capture);
    EXPECT_EQ(reported, std::vector<int>{16});
    EXPECT_EQ(buttons, std::vector<Proto::ProBtnEnum>{Proto::ProBtnEnum::BTN_JUMPATTEND});
    EXPECT_FALSE(skipped.m_attend->isPlaying());
    EXPECT_EQ(speaker->transform().localPosition(), engine::vec3(0.0f));
    EXPECT_EQ(speaker->transform().localRotation(), engine::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // 100 frames are 2 s, longer than the whole clip, so an end still pending would have reported
    // by now.
    steps(100);
    EXPECT_EQ(reported.size(), 1u) << "the pending end was dropped with the calls tied to the field";
}

// For field 30031 the opening comes from the field's ID and replaces the one named in the shape.
// It counts as done right after Load, which is why JumpAttend leaves it running.
TEST_F(FieldManagerTest, ShooterMovingOpeningsPlayOnTheParentAndCannotBeSkipped) {
    GameObject& f = field();
    GameObject* stand = f.findDeep("stand");
    // Makes sure that the component found below was added by Load and did not come with the
    // template.
    ASSERT_EQ(stand->get<engine::Animation>(), nullptr);
    FieldManager fm;
    fm.Load(row(30031), shape("open1"));
    EXPECT_TRUE(fm.AttendAnimOk());
    EXPECT_EQ(fm.attendAnimName, std::optional<std::string>("factory_jump_down"));
    ASSERT_TRUE(fm.m_attend);
    EXPECT_EQ(&fm.m_attend->gameObject(), stand);
    fm.PlayAttend(jobdone);
    fm.JumpAttend(jobdone, capture);
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(buttons.empty());
    EXPECT_TRUE(fm.m_attend->isPlaying("factory_jump_down"));

    FieldManager again; // a second match reuses the parent's component
    // The shape asks for no opening, yet the ID still decides. The component must be the one added
    // before, not a second on the same object.
    again.Load(row(30031), shape("none"));
    EXPECT_EQ(again.m_attend.get(), fm.m_attend.get());
    // 30036's clip is not in the fixture: the step is skipped, nothing waits.
    FieldManager ground;
    ground.Load(row(30036), shape("open1"));
    EXPECT_FALSE(ground.attendAnimName);
    ground.PlayAttend(jobdone);
    EXPECT_EQ(reported, std::vector<int>{16});
}

std::shared_ptr<engine::Material> skyMaterial() {
    return std::make_shared<engine::Material>("Tarvo/Sky");
}

// A wind and what it should lead to: the speed and state of the sky's animator and the turning
// speed of the sky material.
struct WindCase {
    engine::vec3 wind;
    float animatorSpeed;
    const char* state;
    float angleSpeed;
};

// The x component picks the direction: above zero "windcloud", otherwise "windcloudcounterwise".
// The strength sets both speeds within limits: calm air still gives 0.0001 and 0.1, and the strong
// wind (3, 0, 1) gets no more than the 0.002 and 0.2 of (-1, 1, 0).
TEST_F(FieldManagerTest, TheWindTurnsTheSkyWithinItsLimits) {
    GameObject& f = field();
    auto controller = std::make_shared<engine::AnimatorController>();
    // The states carry no clips, since only the name of the current state and the animator's speed
    // are read.
    controller->states = {{"windcloud", nullptr, 1.0f}, {"windcloudcounterwise", nullptr, 1.0f}};
    engine::Animator* animator = f.findDeep("sky")->get<engine::Animator>();
    animator->controller(controller);
    auto sky = skyMaterial();
    auto* plugin = f.get<MilitaryPlugin>();
    // The military ground leaves its sky's speed alone: try a plug-in that turns it.
    engine::Component::destroy(plugin);
    // The old plug-in has to be gone before the manager below looks for one, or it could find the
    // military plug-in instead.
    steps(1);
    auto& harbour = f.add<HarbourPlugin>();
    harbour.sky_mat = sky;
    FieldManager fm;
    const WindCase cases[] = {
        {{0.0f, 0.0f, 0.0f}, 0.0001f, "windcloudcounterwise", 0.1f},
        {{1.0f, 0.0f, 0.0f}, 0.001f, "windcloud", 0.1f},
        {{-1.0f, 1.0f, 0.0f}, 0.002f, "windcloudcounterwise", 0.2f},
        {{3.0f, 0.0f, 1.0f}, 0.002f, "windcloud", 0.2f},
    };
    for (const WindCase& c : cases) {
        SCOPED_TRACE(c.wind.x);
        fm.windTakeEffect(c.wind);
        EXPECT_FLOAT_EQ(animator->speed(), c.animatorSpeed);
        EXPECT_EQ(animator->currentState(), c.state);
        EXPECT_FLOAT_EQ(sky->getFloat("_AngleSpeed"), c.angleSpeed);
    }
    // Only the slot is emptied; field, sky and plug-in still exist. The manager must go by the
    // slot and not by the plug-in it found earlier.
    SOM::goField.reset();
    // A value that the wind would not set, so a change can't go unnoticed.
    sky->setFloat("_AngleSpeed", 7.0f);
    fm.windTakeEffect({1.0f, 0.0f, 0.0f}); // no field: nothing happens
    EXPECT_FLOAT_EQ(sky->getFloat("_AngleSpeed"), 7.0f);
}

// The first half keeps the plug-in but expects its sky to stay as it is. The second half takes
// away sky and plug-in, and there the call only has to return without touching either.
TEST_F(FieldManagerTest, MilitarySkyIgnoresTheWindAndAFieldWithoutSkyOrPluginIsLeftAlone) {
    GameObject& f = field();
    auto sky = skyMaterial();
    f.get<MilitaryPlugin>()->sky_mat = sky;
    sky->setFloat("_AngleSpeed", 0.5f);
    FieldManager fm;
    fm.windTakeEffect({1.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(sky->getFloat("_AngleSpeed"), 0.5f);

    GameObject::destroyImmediate(f.findDeep("sky"));
    engine::Component::destroy(f.get<MilitaryPlugin>());
    steps(1);
    // A new manager is needed because the plug-in is looked up at construction.
    FieldManager bare;
    EXPECT_FALSE(bare.mField);
    bare.windTakeEffect({1.0f, 0.0f, 0.0f});
}

// The expected values of one kind of plug-in. `add` returns the base type, so the checks go
// through the virtual methods as the game does.
struct PluginCase {
    const char* label;
    std::function<BaseField&(GameObject&)> add;
    engine::vec3 light;
    engine::Color shadow;
};

// Without a sun, each plug-in falls back on a direction and shadow of its own, while the sun's
// colour is the same default for them all.
TEST_F(FieldManagerTest, PluginsSupplyTheirLightAndShadowWithoutASun) {
    // A plug-in takes the scene's sun when it is added, so the setting has to be cleared first.
    engine::RenderSettings::sun(nullptr);
    const PluginCase cases[] = {
        {"military",
         [](GameObject& o) -> BaseField& { return o.add<MilitaryPlugin>(); },
         {0.6f, -1.0f, 0.6f},
         {0, 0, 0, 0.4f}},
        {"out factory, night",
         [](GameObject& o) -> BaseField& { return o.add<OutFactoryPlugin>(); },
         {0.4f, -0.7f, 0.4f},
         {0, 0, 0, 0.2f}},
        {"out factory, daylight",
         [](GameObject& o) -> BaseField& {
             // The flag is set after the plug-in was created and still changes the shadow from 0.2
             // to 0.45, so it is read when the shadow is asked for.
             auto& p = o.add<OutFactoryPlugin>();
             p.Daylight = true;
             return p;
         },
         {0.4f, -0.7f, 0.4f},
         {0, 0, 0, 0.45f}},
        {"factory II",
         [](GameObject& o) -> BaseField& { return o.add<FactoryIIPlugin>(); },
         {-0.5f, -0.6f, -0.7f},
         {0, 0, 0, 0.45f}},
        {"garage",
         [](GameObject& o) -> BaseField& { return o.add<GaragePlugin>(); },
         {0, 0, 0},
         {0, 0, 0, 0.2f}},
        {"harbour",
         [](GameObject& o) -> BaseField& { return o.add<HarbourPlugin>(); },
         {0.27f, -0.19f, 0.95f},
         {0, 0, 0, 0.24f}},
    };
    for (const PluginCase& c : cases) {
        SCOPED_TRACE(c.label);
        GameObject& host = GameObject::create(c.label);
        BaseField& plugin = c.add(host);
        EXPECT_FALSE(plugin.sun);
        EXPECT_EQ(plugin.sunDirection(), c.light);
        EXPECT_EQ(plugin.shadowColor(), c.shadow);
        EXPECT_EQ(plugin.sunColor(), engine::Color(1.0f, 0.96f, 0.84f, 1.0f));
    }
    GameObject& bare = GameObject::create("bare");
    // The base class has no shadow of its own, so a plug-in that forgets to supply one fails
    // loudly.
    EXPECT_THROW(bare.add<BaseField>().shadowColor(), std::logic_error);
}

// Shows the plug-in reading sun and sky when it is added, then that a field carried into the match
// reads them anew instead of holding on to the map's sun.
TEST_F(FieldManagerTest, APluginTakesTheSceneSunAndSkyAndTheShootingSceneGivesThemAgain) {
    GameObject& lamp = GameObject::create("Lamp");
    auto& light = lamp.add<engine::Light>();
    light.color({0.2f, 0.3f, 0.4f, 1.0f});
    lamp.transform().forward({0.0f, -1.0f, 0.0f});
    auto sky = skyMaterial();
    engine::RenderSettings::sun(&light);
    engine::RenderSettings::skybox(sky);
    GameObject& host = GameObject::create("field");
    auto& plugin = host.add<GaragePlugin>();
    EXPECT_EQ(plugin.sun.get(), &light);
    EXPECT_EQ(plugin.sky_mat, sky);
    EXPECT_TRUE(sky->isKeywordEnabled("_FANCY_STUFF"));
    // The direction now follows the lamp, which points straight down, and no longer the plug-in's
    // fallback. The small tolerance allows for rounding in the rotation.
    EXPECT_NEAR(plugin.sunDirection().y, -1.0f, 1e-5f);
    EXPECT_EQ(plugin.sunColor(), light.color());

    // A template field is made in the map scene; in the match it lights by
    // the shooting scene (here: its own light, since "Shoot" names no sun).
    engine::RenderSettings::reset();
    GameObject& mapSun = GameObject::create("MapSun"); // lights the map, dies with it
    engine::RenderSettings::sun(&mapSun.add<engine::Light>());
    GameObject& f = field();
    auto* military = f.get<MilitaryPlugin>();
    ASSERT_TRUE(military->sun);
    // The map's sun died with its scene, so a plug-in that had not looked again would have no sun
    // here.
    EXPECT_EQ(military->sun.get(), f.get<engine::Light>());
}

// The indices in the records count from the data's own first lightmap. They are shifted by the
// number already registered, so the scene's own maps keep their places.
TEST_F(FieldManagerTest, LightmapsAppendAfterTheSceneSetAndOffsetTheRenderers) {
    auto tex = [] { return std::make_shared<engine::Texture>(1, 1); };
    engine::LightmapSettings::lightmaps({{tex(), nullptr}, {tex(), nullptr}});
    GameObject& root = GameObject::create("template");
    // While the root is inactive the data's creation step is held back, which leaves time to fill
    // in the lists.
    root.setActive(false);
    GameObject& wall = GameObject::create("wall", &root);
    auto& renderer = wall.add<engine::MeshRenderer>();
    auto& data = root.add<PrefabLightmapData>();
    auto first = tex();
    auto second = tex();
    data.m_Lightmaps = {first, second};
    data.m_RendererInfo = {{&renderer, 1, {0.5f, 0.5f, 0.25f, 0.0f}}};
    root.setActive(true); // created: registers once
    ASSERT_EQ(engine::LightmapSettings::lightmaps().size(), 4u);
    EXPECT_EQ(engine::LightmapSettings::lightmaps()[2].lightmapColor, first);
    EXPECT_EQ(engine::LightmapSettings::lightmaps()[3].lightmapColor, second);
    // Two scene maps plus the record's index 1 give 3. After the second registration it is 4 + 1 =
    // 5, counted from the record and not from the 3 assigned before.
    EXPECT_EQ(renderer.lightmapIndex(), 3);
    EXPECT_EQ(renderer.lightmapScaleOffset(), engine::vec4(0.5f, 0.5f, 0.25f, 0.0f));
    data.EnableLightmapping(); // appends again, as the shooting scene's load does
    EXPECT_EQ(engine::LightmapSettings::lightmaps().size(), 6u);
    EXPECT_EQ(renderer.lightmapIndex(), 5);

    // Lightmaps without a renderer record are not registered, since nothing would use them.
    GameObject& empty = GameObject::create("no records");
    empty.add<PrefabLightmapData>().m_Lightmaps = {tex()};
    EXPECT_EQ(engine::LightmapSettings::lightmaps().size(), 6u);
    engine::LightmapSettings::lightmaps({});
}

// A scene switch brings a new lightmap set, so the field's maps have to be added again in the
// shooting scene for its renderers to point at the right ones.
TEST_F(FieldManagerTest, TheShootingSceneRegistersTheFieldsLightmapsAgain) {
    auto lightmap = std::make_shared<engine::Texture>(1, 1);
    // The field's template carries its lightmap data once it is made.
    startPreload(kTemplateChallenge);
    // Stops as soon as the field exists, before the jump, so the data can still be attached in the
    // map scene.
    ASSERT_TRUE(stepUntil([] { return bool(SOM::goField); }, 200));
    GameObject& f = *SOM::goField;
    auto& data = f.add<PrefabLightmapData>();
    data.m_Lightmaps = {lightmap};
    // The record names no renderer. It is there because data without records registers nothing,
    // and a null renderer has to be passed over.
    data.m_RendererInfo = {{nullptr, 0, {1, 1, 0, 0}}};
    engine::LightmapSettings::lightmaps({});
    data.EnableLightmapping(); // as when made in the map
    ASSERT_TRUE(runUntilOut());
    // One entry comes from the call above and one from the shooting scene, both showing the same
    // texture.
    ASSERT_EQ(engine::LightmapSettings::lightmaps().size(), 2u);
    EXPECT_EQ(engine::LightmapSettings::lightmaps()[1].lightmapColor, lightmap);
    engine::LightmapSettings::lightmaps({});
}

} // namespace
} // namespace fieldtest
