/*
 * Checks that sprites, textures, templates and animator controllers load through the resource
 * system by path. A test writes its pictures and JSON files into a temporary resource root, then
 * calls open() and loads by a path without extension, such as "UI/medal" for UI/medal.sprite. Good
 * files are checked for sharing, so that two routes to one asset give the same object. Bad files
 * must give an empty result and a log message that names the file.
 */
#include <gtest/gtest.h>

#include "AssetsFixture.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ResourcePath.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::test {
namespace {

// The component types are registered in the constructor because templates name them by text, such
// as "Image" or "Animator". GoogleTest builds a new fixture for each test, so the registration is
// done afresh on that test's world.
class UiAssetsTest : public AssetsTest {
protected:
    UiAssetsTest() {
        ui::registerComponents(world.components());
        AnimationSystem::registerComponents(world.components());
    }
    // Writes a w by h picture below the resources folder and creates its parent folders first. It
    // returns void because ASSERT_TRUE may only be used in a void function.
    void png(const std::string& file, int w, int h) {
        Image img;
        img.width = w;
        img.height = h;
        // Four bytes per pixel, all 255, give opaque white; 64 by 32 needs 8192 bytes.
        img.rgba.assign(std::size_t(w * h * 4), 255);
        ASSERT_TRUE(io::CreateDirectories((root / "resources" / file).parent_path()));
        ASSERT_TRUE(img.savePng((root / "resources" / file).string()));
    }
};

// Images in templates name sprites by path: a picture file is one whole sprite,
// a .sprite file a region of a shared sheet; both share the sheet's texture.
TEST_F(UiAssetsTest, SpritesLoadByPathFromPicturesAndSheets) {
    png("UI/Sheet.png", 64, 32);
    resource("UI/medal.sprite", R"({ "texture": "UI/Sheet", "rect": [32, 0, 32, 16] })");
    resource("UI/crown.sprite", R"({ "texture": "UI/Sheet", "rect": [0, 16, 20, 16], "name": "Crown" })");
    resource("UI/Badge.template", R"({ "name": "Badge", "components": [
        { "type": "RectTransform" },
        { "type": "Image", "fields": { "sprite": "UI/medal" } } ] })");
    Resources& res = open().resources();

    // No UI/Sheet.sprite exists, so the path leads to the picture itself and the sprite's rect
    // covers all 64 by 32 pixels.
    auto whole = res.load<ui::Sprite>("UI/Sheet");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->rect(), (ui::Rect{{0, 0}, {64, 32}}));
    auto texture = res.load<Texture>("UI/Sheet");
    EXPECT_EQ(whole->texture(), texture);

    auto crown = res.load<ui::Sprite>("UI/crown");
    ASSERT_TRUE(crown);
    // The name comes from the file's "name" entry, not from the path "UI/crown".
    EXPECT_EQ(crown->name(), "Crown");
    EXPECT_EQ(crown->texture(), texture);
    // The uv is the pixel rect divided by the sheet's size: y 16 / 32 = 0.5, width 20 / 64, height
    // 16 / 32 = 0.5.
    EXPECT_EQ(crown->uv(), (ui::Rect{{0, 0.5f}, {20.0f / 64, 0.5f}}));

    auto badge = res.load<Template>("UI/Badge");
    ASSERT_TRUE(badge);
    GameObject& obj = badge->instantiate();
    auto* image = obj.get<ui::Image>();
    ASSERT_TRUE(image && image->sprite());
    EXPECT_EQ(image->sprite()->rect(), (ui::Rect{{32, 0}, {32, 16}}));
    EXPECT_EQ(image->sprite()->texture(), texture);
    // The native size is the sprite's region, 32 by 16, and not the 64 by 32 of the whole sheet.
    image->setNativeSize();
    EXPECT_EQ(obj.get<ui::RectTransform>()->rect().size, glm::vec2(32, 16));
}

TEST_F(UiAssetsTest, BadSpriteFilesGiveNothingAndNameTheFile) {
    png("UI/Sheet.png", 64, 32);
    // In order: a rect that ends at x = 40 + 32 = 72 on a sheet 64 wide, a rect of zero width, a
    // rect with three numbers instead of four, a sheet that does not exist, and text that is not
    // JSON.
    const std::pair<const char*, const char*> cases[] = {
        {"UI/outside.sprite", R"({ "texture": "UI/Sheet", "rect": [40, 0, 32, 16] })"},
        {"UI/empty.sprite", R"({ "texture": "UI/Sheet", "rect": [0, 0, 0, 16] })"},
        {"UI/short.sprite", R"({ "texture": "UI/Sheet", "rect": [0, 0, 8] })"},
        {"UI/nosheet.sprite", R"({ "texture": "UI/Missing" })"},
        {"UI/text.sprite", R"(not json)"},
    };
    for (const auto& [file, text] : cases)
        resource(file, text);
    Resources& res = open().resources();
    for (const auto& [file, text] : cases) {
        // A new capture for each file keeps a message about one case from satisfying the check of
        // the next.
        log::Capture logs;
        const std::string path(resourcepath::withoutExtension(file));
        EXPECT_FALSE(res.load<ui::Sprite>(path)) << file;
        EXPECT_TRUE(logs.contains(std::string(resourcepath::stem(file)) + ".sprite")) << file;
    }
}

// A template's animator names its controller by path; the controller's clips
// are resource paths too.
TEST_F(UiAssetsTest, AnimatorControllersLoadByPathWithTheirClips) {
    resource("Anim/rise.anim", R"({ "name": "rise", "length": 1,
        "curves": [ { "property": "localPosition.y", "keys": [[0, 0], [1, 10]] } ] })");
    // "Idle" has no clip, which is allowed; a clip that is named but can't be found makes the load
    // fail, as Anim/Broken shows.
    resource("Anim/Popup.controller", R"({ "name": "Popup",
        "parameters": [ { "name": "Show", "type": "Trigger" } ],
        "states": [ { "name": "Idle" }, { "name": "Show", "clip": "Anim/rise" } ],
        "transitions": [ { "from": "Idle", "to": "Show", "conditions": [ { "parameter": "Show" } ] } ] })");
    resource("Anim/Broken.controller", R"({ "states": [ { "name": "Show", "clip": "Anim/none" } ] })");
    resource("UI/Popup.template", R"({ "name": "Popup", "components": [
        { "type": "Animator", "fields": { "controller": "Anim/Popup" } } ] })");
    Resources& res = open().resources();

    auto controller = res.load<AnimatorController>("Anim/Popup");
    ASSERT_TRUE(controller);
    const AnimatorStateDef* show = controller->state("Show");
    ASSERT_TRUE(show && show->clip);
    // Loading the clip by its own path gives the same object that the state holds, so the
    // controller does not keep a private copy.
    EXPECT_EQ(show->clip, res.load<AnimationClip>("Anim/rise"));

    auto popup = res.load<Template>("UI/Popup");
    ASSERT_TRUE(popup);
    // The controller is already set on the template's root, before anything is instantiated.
    EXPECT_EQ(popup->root().get<Animator>()->controller(), controller);

    log::Capture logs;
    EXPECT_FALSE(res.load<AnimatorController>("Anim/Broken"));
    EXPECT_TRUE(logs.contains("Broken.controller"));
}

} // namespace
} // namespace engine::test
