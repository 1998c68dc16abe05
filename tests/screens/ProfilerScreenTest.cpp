/*
 * Drives the profiler screen in a small hand-built world, with no layout component and, save in
 * the last test, no window. The fixture builds the template toggle, the ground renderer and the
 * root; start() then hands them to the profiler and steps the world so that it makes its toggles.
 * Tests find a toggle by its label text, tap it with an injected touch, and read the outcome back
 * from the ground material or from the active flags of the root's children. Nothing moves between
 * calls: state changes only when world.step() runs or a handler is called directly. Screen size,
 * input and the current event system are reached through static calls, so SetUp puts input and
 * size into a known state for each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "src/screens/StatuimProfilerTest.h"

namespace {

using engine::GameObject;
using engine::Input;
using Screens::StatuimProfilerTest;

// The order matters: the first test compares the toggle labels with this list element by element,
// so a layer added or moved in the screen must be added or moved here too. The same strings serve
// as material property, texture name and expected label.
const std::vector<std::string> kTexs{"_MainTex", "_RTex", "_GTex", "_BTex", "_ATex", "_MaskTex"};

// An 800x600 canvas with an event system; a panel holding the template toggle
// (image, toggle, a text label child); a ground renderer whose material has a
// texture on every layer; a root with the children rock, tree, rock, house.
class ProfilerScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With a fixed step a given number of frames covers the same time on any machine.
        world.time().fixedFrameDelta(1.0 / 60.0);
        Input::reset();
        engine::Screen::size(800, 600);
        canvas = &GameObject::create("Canvas");
        canvas->add<engine::ui::Canvas>();
        canvas->add<engine::ui::RectTransform>();
        GameObject::create("EventSystem").add<engine::ui::EventSystem>();
        panel = &GameObject::create("panel", canvas);
        panel->add<engine::ui::RectTransform>().sizeDelta({800, 600});
        toggleTemplate = &makeToggle(*panel);

        ground = &GameObject::create("ground");
        auto& renderer = ground->add<engine::MeshRenderer>();
        renderer.sharedMaterial(std::make_shared<engine::Material>(engine::Shader::find("Tarvo/Terrain")));
        for (const std::string& name : kTexs) {
            auto tex = std::make_shared<engine::Texture>(1, 1);
            // The texture carries the name of its own property, so a test can tell from the name
            // alone that a layer still holds its start texture.
            tex->name = name;
            renderer.sharedMaterial()->setTexture(name, tex);
        }
        root = &GameObject::create("root");
        // The name "rock" is there twice on purpose: it gives two toggles with equal labels and
        // lets a test check which of the two children they act on.
        for (const char* name : {"rock", "tree", "rock", "house"})
            GameObject::create(name, root);
    }

    // Builds a toggle whose only touch target is its own box. The check mark and the label lie
    // over that box but are taken out of raycasting, so that a touch at the centre lands on the
    // toggle and not on its text.
    static GameObject& makeToggle(GameObject& parent) {
        GameObject& t = GameObject::create("toggle", &parent);
        t.add<engine::ui::RectTransform>().sizeDelta({260, 30});
        t.add<engine::ui::Image>().color({0.2f, 0.3f, 0.5f, 1});
        auto& toggle = t.add<engine::ui::Toggle>();
        GameObject& check = GameObject::create("Checkmark", &t);
        auto& checkRect = check.add<engine::ui::RectTransform>();
        checkRect.sizeDelta({18, 18});
        // Puts the mark near the left edge of the 260 wide box, clear of the centred label. With
        // the toggle at x 400 on the screen the mark is at 400 - 115 = 285, the column that the
        // drawing test samples.
        checkRect.anchoredPosition({-115, 0});
        auto& mark = check.add<engine::ui::Image>();
        mark.color({0.3f, 0.9f, 0.4f, 1});
        mark.raycastTarget(false);
        // Ties the mark to the toggle's state, which is what makes it appear and vanish in the
        // picture.
        toggle.graphic(&mark);
        GameObject& label = GameObject::create("Label", &t);
        label.add<engine::ui::RectTransform>().sizeDelta({260, 30});
        auto& text = label.add<engine::ui::Text>();
        text.fontSize(18);
        text.alignment(engine::ui::TextAnchor::MiddleCenter);
        text.raycastTarget(false);
        return t;
    }

    // Places the profiler with its references and runs its first frame; lays
    // the toggles out in a column, as a layout of the screen would.
    StatuimProfilerTest& start(bool withGround = true, bool withRoot = true) {
        // The references have to be set before the first frame, because the profiler builds its
        // list from them when it first runs. A test that leaves out the ground or the root
        // therefore gets a different start, not a later change.
        auto& p = GameObject::create("profiler").add<StatuimProfilerTest>();
        p.goToggle = toggleTemplate;
        if (withGround)
            p.groundRender = ground->get<engine::MeshRenderer>();
        if (withRoot)
            p.root = root;
        frames(1);
        const auto list = toggles();
        // New toggles would otherwise share one place and a tap could reach the wrong one. A step
        // of 35 for boxes 30 high leaves gaps of 5, and the full list of 11 runs from y 260 down
        // to 260 - 350 = -90, all within the panel.
        for (std::size_t i = 0; i < list.size(); ++i)
            list[i]->get<engine::ui::RectTransform>()->anchoredPosition({0, 260.0f - 35.0f * float(i)});
        // A second frame lets the new positions take effect before a test taps or draws.
        frames(1);
        return p;
    }
    // The template sits under the same panel as the toggles made from it, so it is left out by
    // pointer; its label would not tell it apart reliably.
    std::vector<GameObject*> toggles() const {
        std::vector<GameObject*> out;
        for (GameObject* c : panel->children())
            if (c != toggleTemplate)
                out.push_back(c);
        return out;
    }
    static std::string label(GameObject* toggle) {
        return toggle->findInChildren<engine::ui::Text>(true)->text();
    }
    // Finds the nth toggle with this label, counted from 0. The counter goes down only on a label
    // match, since && skips it otherwise: for "rock" and 1, the first rock turns 1 into 0 and the
    // second is returned. Gives null when there are too few matches, which tap() reports as a
    // failure.
    GameObject* toggleLabelled(const std::string& text, int nth = 0) const {
        for (GameObject* t : toggles())
            if (label(t) == text && nth-- == 0)
                return t;
        return nullptr;
    }
    // A touch pressed and lifted on the toggle's centre, through the input road.
    void tap(GameObject* toggle) {
        ASSERT_NE(toggle, nullptr);
        const glm::vec2 at(toggle->transform().position());
        Input::injectTouchDown(1, at);
        // Press and lift need separate frames so that the UI sees a touch begin before it sees it
        // end. Two frames after the lift leave time for the click and what it sets off.
        frames(1);
        Input::injectTouchUp(1, at);
        frames(2);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.step();
    }
    std::shared_ptr<engine::Material> groundMaterial() {
        return ground->get<engine::MeshRenderer>()->material();
    }

    engine::World world;
    // Declared after the world because it is built on a reference to it; members are destroyed in
    // reverse, so the UI system goes first.
    engine::ui::UiSystem ui{world, engine::ui::UiSystem::Options{false}};
    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
    GameObject* toggleTemplate = nullptr;
    GameObject* ground = nullptr;
    GameObject* root = nullptr;
};

TEST_F(ProfilerScreenTest, ListsTextureLayersThenTheSeparatorThenTheRootsChildren) {
    start();
    EXPECT_FALSE(toggleTemplate->activeSelf());
    std::vector<std::string> labels;
    for (GameObject* t : toggles()) {
        EXPECT_TRUE(t->activeSelf());
        labels.push_back(label(t));
    }
    std::vector<std::string> expected = kTexs;
    expected.insert(expected.end(), {"=================", "rock", "tree", "rock", "house"});
    EXPECT_EQ(labels, expected);
}

TEST_F(ProfilerScreenTest, ATextureToggleOffAndOnRestoresTheStartTexture) {
    start();
    // Kept as a pointer: the last check of this test asks for this very object, not for one of the
    // same name.
    const auto original = groundMaterial()->getTexture("_GTex");
    ASSERT_TRUE(original);
    tap(toggleLabelled("_GTex"));
    EXPECT_EQ(engine::ui::EventSystem::current()->currentSelectedGameObject(), toggleLabelled("_GTex"));
    EXPECT_EQ(groundMaterial()->getTexture("_GTex"), nullptr);
    EXPECT_EQ(groundMaterial()->getTexture("_RTex")->name, "_RTex");
    // Without this change the test could not tell whether switching on restores the texture seen
    // at the start or the one the layer held last.
    groundMaterial()->setTexture("_GTex", std::make_shared<engine::Texture>(2, 2)); // changed meanwhile
    tap(toggleLabelled("_GTex"));
    EXPECT_TRUE(toggleLabelled("_GTex")->get<engine::ui::Toggle>()->isOn());
    EXPECT_EQ(groundMaterial()->getTexture("_GTex"), original);
}

TEST_F(ProfilerScreenTest, AChildToggleHidesAndShowsTheFirstChildOfThatName) {
    start();
    // Children 0 and 2 are the two rocks, with the tree between them.
    GameObject* first = root->child(0);
    GameObject* second = root->child(2);
    tap(toggleLabelled("rock", 1)); // either rock toggle acts on the first rock
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    tap(toggleLabelled("rock", 1));
    EXPECT_TRUE(first->activeSelf());
    tap(toggleLabelled("house"));
    EXPECT_FALSE(root->child(3)->activeSelf());
}

TEST_F(ProfilerScreenTest, TheDeleteButtonClearsTheMainTextureAndAddDoesNothing) {
    auto& p = start();
    const auto mask = groundMaterial()->getTexture("_MaskTex");
    // The handlers are called by name, so renaming one in the screen still compiles and shows up
    // only as a failure here.
    EXPECT_TRUE(p.invokeMethod("onAddBtnClick"));
    EXPECT_EQ(groundMaterial()->getTexture("_MainTex")->name, "_MainTex");
    EXPECT_TRUE(p.invokeMethod("onDeleteBtnClick"));
    EXPECT_EQ(groundMaterial()->getTexture("_MainTex"), nullptr);
    EXPECT_EQ(groundMaterial()->getTexture("_MaskTex"), mask);
}

TEST_F(ProfilerScreenTest, SelectionsThatNameNothingOnlyWarn) {
    auto& p = start();
    // Capturing begins after start(), so the count covers only the selections below.
    engine::log::Capture logs;
    tap(toggleLabelled("================="));
    EXPECT_EQ(logs.count(engine::log::Level::Warning), 0); // the separator has no handler
    auto* events = engine::ui::EventSystem::current();
    events->setSelectedGameObject(nullptr);
    // The handlers work from the selected object, so calling one with nothing selected is the
    // first of the four warnings. The others come from the ground, the tap on the renamed toggle,
    // and the direct texture call for that name.
    p.onTextureTest(false);
    events->setSelectedGameObject(ground); // no label
    p.onToggleValueChanged(false);
    // The toggle still belongs to the tree but its text no longer does. The tree staying active
    // below shows that the label is what picks the child.
    toggleLabelled("tree")->findInChildren<engine::ui::Text>(true)->text("_NoTex");
    tap(toggleLabelled("_NoTex")); // a child toggle whose label names no child
    events->setSelectedGameObject(toggleLabelled("_NoTex"));
    p.onTextureTest(false); // ... and no texture layer
    EXPECT_EQ(logs.count(engine::log::Level::Warning), 4);
    EXPECT_TRUE(root->child(1)->activeSelf());
    for (const std::string& name : kTexs)
        EXPECT_TRUE(groundMaterial()->getTexture(name)) << name;
}

TEST_F(ProfilerScreenTest, WithoutGroundOrRootTheTogglesHaveNothingToSwitch) {
    // Here capturing has to begin before start(), since the one expected warning comes from the
    // profiler's first frames.
    engine::log::Capture logs;
    start(false, false);
    EXPECT_EQ(logs.count(engine::log::Level::Warning), 1);
    // Six texture layers and the separator, 7 toggles: the layers are listed even without a
    // ground, while a missing root adds no entries.
    EXPECT_EQ(toggles().size(), kTexs.size() + 1);
    tap(toggleLabelled("_MainTex"));
    EXPECT_EQ(ground->get<engine::MeshRenderer>()->sharedMaterial()->getTexture("_MainTex")->name,
              "_MainTex");
}

// The screen drawn through the OpenGL pipeline, written to
// "profiler_screen.png" in the build tree: a column of labelled toggles.
TEST_F(ProfilerScreenTest, DrawsItsToggleColumn) {
    engine::DisplayOptions o;
    o.window.width = 800;
    o.window.height = 600;
    o.window.hidden = true;
    o.window.vsync = false;
    std::string error;
    // A machine that cannot open a window skips this test instead of failing it.
    auto display = engine::Display::open(o, &error);
    if (!display)
        GTEST_SKIP() << "no OpenGL window: " << error;
    engine::RenderPipeline pipeline(world, *display);
    ui.attach(pipeline);
    start();
    tap(toggleLabelled("tree"));
    const std::string shot = std::string(GAME_BINARY_DIR) + "/profiler_screen.png";
    // Removes the picture of an earlier run, which would otherwise load and pass when no new one
    // was written.
    std::filesystem::remove(shot);
    // Asks for a frame two ahead, and the three steps below carry the world past it.
    pipeline.screenshotAt(world.time().frameCount() + 2, shot);
    frames(3);
    // The pipeline is local while the UI system belongs to the fixture and outlives it, so the
    // link is cut here. It comes before the assertions because a failed one leaves the function at
    // once.
    ui.detach();
    ASSERT_TRUE(pipeline.screenshotTaken());
    engine::Image out;
    ASSERT_TRUE(engine::Image::loadPng(shot, out));
    // Rows from the bottom: the first toggle's box is centred at y 560; the
    // check marks sit at x 285, rock's shown (y 315), tree's hidden (y 280).
    const std::uint8_t* box = out.at(350, 560);
    // The box colour has blue 0.5 against red 0.2. The sample at x 350 lies inside the box, which
    // spans 270 to 530, and right of the check mark. Comparing channels instead of exact values
    // leaves room for colour conversion.
    EXPECT_GT(box[2], box[0]);
    EXPECT_GT(out.at(285, 315)[1], 200);
    EXPECT_LT(out.at(285, 280)[1], 120);
}

} // namespace
