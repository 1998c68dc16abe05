// The default game's fields as the content builds them: each baked scene,
// the dusk meadow template and the open field in its bundle hold what the
// field manager and the arrows look for, and each is drawn from the shooting
// line with a ring target standing in it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "src/targets/BaseField.h"
#include "src/targets/FieldPlugins.h"
#include "src/targets/PrefabLightmapData.h"
#include "src/targets/SceneName.h"
#include "src/targets/TargetComponents.h"
#include "tests/support/HiddenWindow.h"
#include "tests/support/LoaderWorld.h"
#include "tests/support/ShootingEye.h"

namespace {

enum class Kind { Baked, Template, Bundle };

struct FieldCase {
    const char* name; // scene, template or bundle asset name
    Kind kind;
    const char* attend;   // its opening clip under "Prefabs/Environment/"
    bool jumpsIn = false; // a shooter's jump opening plays on the parent of "amsound"
};

// Every field of the default game's levels.
const FieldCase kFields[] = {
    {"Bake_Garage", Kind::Baked, "garage_sign_swing"},
    {"Bake_Harbour", Kind::Baked, "harbour_boat_in"},
    {"Bake_Military", Kind::Baked, "military_flag_raise"},
    {"Bake_OutFactory_Daylight", Kind::Baked, "factory_hook_lower", true},
    {"Bake_OutFactory_night", Kind::Baked, "factory_hook_lower", true},
    {"Bake_FactoryII", Kind::Baked, "factoryII_gantry"},
    {"range_meadow_dusk", Kind::Template, "meadow_bird_land"},
    {"field", Kind::Bundle, nullptr},
};

class FieldsContentTest : public loadertest::LoaderWorld, public ::testing::WithParamInterface<FieldCase> {
protected:
    void SetUp() override {
        LoaderWorld::SetUp();
        physics = std::make_unique<engine::Physics>(*world);
        std::string error;
        ASSERT_TRUE(
            world->layers().readFile(std::string(GAME_RESOURCES_DIR) + "/Settings/Layers.json", error))
            << error;
        openAssets(GAME_RESOURCES_DIR);
        engine::RenderSettings::reset();
    }
    void TearDown() override {
        engine::RenderSettings::reset();
        physics.reset();
        LoaderWorld::TearDown();
    }
    void registerTypes(engine::ComponentRegistry& r) override {
        engine::AnimationSystem::registerComponents(r);
        Tarvo::Fields::registerFieldComponents(r);
        Targets::registerTargetComponents(r);
    }

    // The field's root: "GoField" of its scene, or the instance of its template.
    engine::GameObject* open(const FieldCase& c) {
        if (c.kind == Kind::Baked) {
            if (!world->scenes().load(c.name))
                return nullptr;
            engine::Scene* scene = world->scenes().activeScene();
            return scene ? scene->findRoot("GoField") : nullptr;
        }
        std::shared_ptr<engine::Template> tpl;
        if (c.kind == Kind::Template) {
            tpl = assets->resources().load<engine::Template>(std::string("UnPack/") + c.name);
        } else {
            auto bundle = assets->bundles().open(std::string(GAME_BUNDLES_DIR) + "/field@field.ab");
            tpl = bundle ? bundle->load<engine::Template>(c.name) : nullptr;
        }
        return tpl ? &tpl->instantiate() : nullptr;
    }
    bool hasOpening(const std::string& clip) const {
        return assets->resources().load<engine::AnimationClip>("Prefabs/Environment/" + clip) != nullptr;
    }
    static std::string errors(const engine::log::Capture& logs) {
        std::string out;
        for (const auto& e : logs.entries())
            if (e.level != engine::log::Level::Info && e.level != engine::log::Level::Debug)
                out += e.text + "\n";
        return out;
    }
    // The eye on the shooting line, 1.6 m up, looking down the field.
    engine::Camera& shootingEye(float farClip) { return testsupport::shootingEye(1.5f, farClip); }
    // Draws two frames and keeps the picture as "field_<name>.png" in the build folder.
    bool photograph(engine::Display& display, const std::string& name, engine::Image& image) {
        steps(2);
        const std::string shot = std::string(GAME_BINARY_DIR) + "/field_" + name + ".png";
        std::filesystem::remove(shot);
        return display.screenshot(shot) && engine::Image::loadPng(shot, image);
    }
    std::unique_ptr<engine::Physics> physics;
};

// What the preload, the field manager, the arrows and the shadows read from a field.
TEST_P(FieldsContentTest, TheFieldHoldsItsPlugInGroundSkyAndOpening) {
    const FieldCase& c = GetParam();
    engine::log::Capture logs;
    engine::GameObject* field = open(c);
    ASSERT_NE(field, nullptr) << c.name;
    EXPECT_EQ(errors(logs), "");
    EXPECT_NE(field->get<BaseField>(), nullptr) << "a field plug-in on the root";
    engine::GameObject* ground = field->findDeep("ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(world->layers().name(ground->layer()), "Ground");
    EXPECT_NE(ground->get<engine::Collider>(), nullptr) << "arrows stick in the ground";
    engine::GameObject* sky = field->findDeep("sky");
    ASSERT_NE(sky, nullptr);
    EXPECT_NE(sky->get<engine::Animator>(), nullptr);
    engine::Light* sun = field->findDeep("sun") ? field->findDeep("sun")->get<engine::Light>() : nullptr;
    ASSERT_NE(sun, nullptr) << "each field brings its own light";
    if (c.kind == Kind::Baked) {
        EXPECT_TRUE(SceneName::isShootingScene(c.name));
        EXPECT_EQ(engine::RenderSettings::sun(), sun) << "the scene's sun is the field's";
        EXPECT_NE(engine::RenderSettings::skybox(), nullptr);
    }
    if (c.attend) {
        engine::GameObject* am = engine::GameObject::findWithTag("amsound");
        ASSERT_NE(am, nullptr);
        EXPECT_EQ(am->name(), "amsound");
        EXPECT_NE(am->get<engine::Animation>(), nullptr);
        EXPECT_TRUE(hasOpening(c.attend));
    }
    if (c.jumpsIn) {
        // The jump openings play on the parent of "amsound": the field's root, so the whole field moves.
        EXPECT_EQ(engine::GameObject::findWithTag("amsound")->transform().parent(), &field->transform());
        EXPECT_TRUE(hasOpening("factory_jump_down"));
        EXPECT_TRUE(hasOpening("factory_jump_ground"));
    }
    if (field->get<PrefabLightmapData>()) {
        // The baked light is laid on the ground once the field is in the scene.
        const auto* renderer = ground->get<engine::Renderer>();
        ASSERT_NE(renderer, nullptr);
        const auto& maps = engine::LightmapSettings::lightmaps();
        ASSERT_GE(renderer->lightmapIndex(), 0);
        ASSERT_LT(std::size_t(renderer->lightmapIndex()), maps.size());
        EXPECT_NE(maps[std::size_t(renderer->lightmapIndex())].lightmapColor, nullptr);
    }
}

// From the shooter's eye: sky at the top, the field's ground at the bottom,
// and a ring target at 30 m. The pictures are kept for a look.
TEST_P(FieldsContentTest, TheFieldFromTheShootingLine) {
    const FieldCase& c = GetParam();
    std::string error;
    auto display = testsupport::openHiddenWindow(960, 540, error);
    if (!display)
        GTEST_SKIP() << "no OpenGL window: " << error;
    engine::RenderPipeline pipeline(*world, *display);
    engine::log::Capture logs;
    engine::GameObject* field = open(c);
    ASSERT_NE(field, nullptr);
    auto ring = assets->resources().load<engine::Template>("Prefabs/Targets/RingTarget");
    ASSERT_NE(ring, nullptr);
    ring->instantiate().transform().position({0, 0, 30});
    engine::Camera& camera = shootingEye(c.kind == Kind::Bundle ? 3000.0f : 1300.0f);
    engine::Image image;
    ASSERT_TRUE(photograph(*display, c.name, image));
    EXPECT_EQ(errors(logs), "");
    // Rows count from the bottom. Something is drawn everywhere: no empty
    // clear colour at the top (sky) or the bottom (ground).
    const auto* top = image.at(480, 530);
    const auto* bottom = image.at(480, 8);
    EXPECT_GT(top[0] + top[1] + top[2], 20) << "a sky";
    EXPECT_GT(bottom[0] + bottom[1] + bottom[2], 40) << "a lit ground";
    const engine::vec3 centre = camera.worldToScreenPoint({0, 1.1f, 30});
    const auto* target = image.at(int(centre.x), int(centre.y));
    EXPECT_GT(target[0] + target[1] + target[2], 60) << "the target stands out";
}

// The shooting scene's own sky and ambient light, as its scene file sets them on each load.
void applyShootingSceneSky(engine::Resources& resources) {
    std::ifstream in(std::string(GAME_RESOURCES_DIR) + "/Scenes/Shoot.scene");
    const nlohmann::json settings = nlohmann::json::parse(in).at("settings");
    engine::RenderSettings::ambientLight(settings.at("ambient").get<engine::Color>());
    engine::RenderSettings::skybox(
        resources.load<engine::Material>(settings.at("skybox").get<std::string>()));
}

// The dusk meadow in the shooting scene lays its own sky and light over the
// scene's; when it goes, the day meadow after it is lit as a day again.
TEST_F(FieldsContentTest, TheDuskMeadowBringsItsSkyAndTheDayMeadowAfterItHasTheDays) {
    std::string error;
    auto display = testsupport::openHiddenWindow(960, 540, error);
    if (!display)
        GTEST_SKIP() << "no OpenGL window: " << error;
    engine::RenderPipeline pipeline(*world, *display);
    engine::log::Capture logs;
    applyShootingSceneSky(assets->resources());
    const auto daySky = engine::RenderSettings::skybox();
    const engine::Color dayAmbient = engine::RenderSettings::ambientLight();
    ASSERT_NE(daySky, nullptr);
    auto load = [&](const char* name) {
        return assets->resources().load<engine::Template>(std::string("UnPack/") + name);
    };

    engine::GameObject& dusk = load("range_meadow_dusk")->instantiate();
    shootingEye(1300.0f);
    engine::Image image;
    ASSERT_TRUE(photograph(*display, "range_meadow_dusk_in_shoot", image));
    EXPECT_EQ(engine::RenderSettings::skybox(),
              assets->resources().load<engine::Material>("Materials/Range/Sky_Dusk"));
    EXPECT_NE(engine::RenderSettings::ambientLight(), dayAmbient);
    EXPECT_EQ(engine::RenderSettings::sun(), dusk.findDeep("sun")->get<engine::Light>());
    // The dusk sky's low band is warm: red over blue just above the horizon line.
    const auto* low = image.at(480, 400);
    EXPECT_GT(low[0], low[2]) << "a warm dusk sky, not the day's blue";

    engine::GameObject::destroy(&dusk);
    steps(1);
    ASSERT_NE(load("range_meadow"), nullptr);
    engine::GameObject& day = load("range_meadow")->instantiate();
    ASSERT_TRUE(photograph(*display, "range_meadow_after_dusk", image));
    EXPECT_EQ(engine::RenderSettings::skybox(), daySky);
    EXPECT_EQ(engine::RenderSettings::ambientLight(), dayAmbient);
    EXPECT_EQ(engine::RenderSettings::sun(), day.findDeep("sun")->get<engine::Light>());
    const auto* sky = image.at(480, 530);
    EXPECT_GT(sky[2], sky[0]) << "a blue day sky";
    EXPECT_EQ(errors(logs), "");
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldsContentTest, ::testing::ValuesIn(kFields),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
