// A field that brings its own sky: its skybox, ambient light and sun hold
// in the shooting scene for its match, and a field without one, played
// next, is lit by the shooting scene's own settings again.

#include <gtest/gtest.h>

#include "FieldWorld.h"
#include "engine/assets/AssetBundle.h"
#include "engine/base/Log.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "src/targets/BaseField.h"
#include "src/targets/FieldSkySettings.h"

namespace fieldtest {
namespace {

using engine::RenderSettings;

// One text serves as the template file and as the bundle asset, so both load paths are tested on
// the same field. The "sun" value names the child whose Light becomes the scene's sun.
const char* kDusk = R"({ "name": "FieldDusk",
  "components": [ { "type": "FieldSkySettings", "fields": { "skybox": "Materials/DuskSky",
                      "ambient": [0.2, 0.1, 0.3, 1], "sun": "sun" } },
                  { "type": "MilitaryPlugin" } ],
  "children": [ { "name": "sun", "components": [ { "type": "Light" } ] }, { "name": "ground" } ] })";

// These must equal the "ambient" values in the Shoot.scene text of SetUp() and in kDusk; change
// them together.
const engine::Color kDayAmbient{0.5f, 0.5f, 0.5f, 1.0f};
const engine::Color kDuskAmbient{0.2f, 0.1f, 0.3f, 1.0f};

// Shared by TEST_P and TEST_F. GetParam() has a value just in the TEST_P cases, so the fixture
// itself must not call it.
class FieldSkyTest : public FieldWorld, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        FieldWorld::SetUp();
        RenderSettings::reset();
        const char* gradient = R"({ "shader": "Skybox/Gradient", "colors": { "_SkyColor": %s } })";
        auto material = [&](const char* colour) {
            // A fresh copy per call: the two characters of "%s" are swapped for the colour, and
            // the pattern stays intact for the next material.
            std::string text = gradient;
            return text.replace(text.find("%s"), 2, colour);
        };
        writeText(res() / "Materials/DaySky.material", material("[0.3, 0.5, 0.9, 1]"));
        writeText(res() / "Materials/DuskSky.material", material("[0.4, 0.3, 0.5, 1]"));
        // Overwrites the base fixture's "Shoot", which sets neither sky nor ambient light; these
        // are the values that must come back after a dusk match.
        writeText(res() / "Scenes/Shoot.scene",
                  R"({ "settings": { "ambient": [0.5, 0.5, 0.5, 1], "skybox": "Materials/DaySky" },
                       "children": [ { "name": "ShootRoot" } ] })");
        writeText(res() / "UnPack/FieldDusk.template", kDusk);
        engine::BundleWriter bundle;
        bundle.addAsset("FieldDusk", "FieldDusk.template", kDusk);
        ASSERT_TRUE(writeBundle(bundle, "BG/dusk@FieldDusk"));
        addChallenge(kDuskTemplate, 40, 400, "FieldDusk", 0);
        addChallenge(kDuskBundle, 50, 500, "dusk@FieldDusk", 2);
    }
    void TearDown() override {
        // The settings are static and outlive the world, so they are reset before the world is
        // torn down.
        RenderSettings::reset();
        FieldWorld::TearDown();
    }
    // Checks against this compare pointers, so they rely on a path loading as the same Material
    // object each time.
    std::shared_ptr<engine::Material> sky(const std::string& name) {
        return assets->resources().load<engine::Material>("Materials/" + name);
    }
    // One match on the field of `challenge`, then back to the map.
    void play(int challenge) {
        startPreload(challenge);
        ASSERT_TRUE(runUntilOut());
        events->clear();
    }
    // Lets go of the field before the map loads. Were it still held, playing it again would take
    // the cached path, which sends no "out", and play() would fail.
    void leave() {
        SOM::safeFree();
        ASSERT_TRUE(world->scenes().load("Game"));
    }

    // Protected, so the suite instantiation below cannot name them and repeats 4 and 5; change
    // both together.
    static constexpr int kDuskTemplate = 4;
    static constexpr int kDuskBundle = 5;
};

TEST_P(FieldSkyTest, TheDuskFieldsSkyHoldsInItsMatchAndTheNextFieldHasTheDaysAgain) {
    engine::log::Capture logs;
    play(GetParam());
    ASSERT_TRUE(SOM::goField);
    EXPECT_EQ(activeScene(), "Shoot");
    EXPECT_EQ(RenderSettings::skybox(), sky("DuskSky"));
    EXPECT_EQ(RenderSettings::ambientLight(), kDuskAmbient);
    engine::Light* sun = SOM::goField->findDeep("sun")->get<engine::Light>();
    EXPECT_EQ(RenderSettings::sun(), sun);
    auto* plugin = SOM::goField->get<BaseField>();
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->sky_mat, sky("DuskSky")) << "the wind turns the field's own sky";

    leave();
    play(kTemplateChallenge);
    EXPECT_EQ(RenderSettings::skybox(), sky("DaySky"));
    EXPECT_EQ(RenderSettings::ambientLight(), kDayAmbient);
    EXPECT_EQ(SOM::goField->get<BaseField>()->sky_mat, sky("DaySky"));
    EXPECT_EQ(logs.count(engine::log::Level::Error), 0);
    EXPECT_EQ(logs.count(engine::log::Level::Warning), 0);
}

INSTANTIATE_TEST_SUITE_P(TemplateAndBundle, FieldSkyTest, ::testing::Values(4, 5),
                         [](const auto& info) { return info.param == 4 ? "Template" : "Bundle"; });

// The same field played twice in a row keeps its sky; destroyed while its
// settings hold, it puts the scene's back.
TEST_F(FieldSkyTest, AReplayedFieldKeepsItsSkyAndALeavingOneRestoresTheScenes) {
    play(kDuskTemplate);
    engine::GameObject* field = SOM::goField.get();
    startPreload(kDuskTemplate); // cached: the shooting scene loads again under it
    // A cached template field sends no "out", so the reload of the scene is the sign to wait for.
    auto reloaded = [&] {
        for (const Event& e : *events)
            if (e.what == "level:Shoot>Shoot")
                return true;
        return false;
    };
    ASSERT_TRUE(stepUntil(reloaded, 400));
    steps(3);
    EXPECT_EQ(SOM::goField.get(), field);
    EXPECT_EQ(RenderSettings::skybox(), sky("DuskSky"));
    EXPECT_EQ(RenderSettings::ambientLight(), kDuskAmbient);
    // The test loads no scene from here on, so the day's values have to come back through the
    // field's own going.
    SOM::safeFree();
    steps(1);
    EXPECT_EQ(RenderSettings::skybox(), sky("DaySky"));
    EXPECT_EQ(RenderSettings::ambientLight(), kDayAmbient);
}

} // namespace
} // namespace fieldtest
