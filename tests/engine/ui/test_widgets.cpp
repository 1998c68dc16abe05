#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A headless UI: an 800x600 screen, one overlay canvas and an event system.
class UiTest : public ::testing::Test {
protected:
    UiTest() {
        world.time().fixedFrameDelta(1.0 / 60.0);
        Input::reset();
        Screen::size(800, 600); // the UI system takes the screen size from the display's screen
        canvasObj = &GameObject::create("Canvas");
        canvas = &canvasObj->add<Canvas>();
        canvasObj->add<RectTransform>();
        events = &GameObject::create("EventSystem").add<EventSystem>();
        frames(1);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.step();
    }

    // A rectangle centred on the parent's centre, moved by `at`.
    RectTransform& rect(const std::string& name, GameObject& parent, glm::vec2 at, glm::vec2 size) {
        GameObject& o = GameObject::create(name, &parent);
        auto& rt = o.add<RectTransform>();
        rt.sizeDelta(size);
        rt.anchoredPosition(at);
        return rt;
    }

    Button& button(const std::string& name, GameObject& parent, glm::vec2 at, glm::vec2 size, int& clicks) {
        GameObject& o = rect(name, parent, at, size).gameObject();
        o.add<ui::Image>();
        auto& b = o.add<Button>();
        b.onClick.add([&clicks] { ++clicks; });
        return b;
    }

    void tap(glm::vec2 at) {
        Input::injectTouchDown(1, at);
        frames(1);
        Input::injectTouchUp(1, at);
        frames(2);
    }

    std::vector<std::string> hitsAt(glm::vec2 p) {
        std::vector<RaycastResult> hits;
        EventSystem::raycastAll(p, hits);
        std::vector<std::string> names;
        for (const auto& h : hits)
            names.push_back(h.gameObject->name() + ":" + h.gameObject->tag());
        return names;
    }

    World world;
    UiSystem ui{world, UiSystem::Options{false}};
    GameObject* canvasObj = nullptr;
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;
};

// Counts the calls of its method "OnHandClick".
class HandReceiver : public Behaviour {
public:
    int calls = 0;

protected:
    void bindMethods() override {
        bindMethod("OnHandClick", [this] { ++calls; });
    }
};

// Records the drag events that reach the scroll view's object.
class DragWatcher : public Behaviour, public BeginDragHandler, public EndDragHandler {
public:
    std::vector<std::string>* log = nullptr;
    void onBeginDrag(PointerEventData&) override { log->push_back("begin"); }
    void onEndDrag(PointerEventData&) override { log->push_back("end"); }
};

} // namespace

TEST_F(UiTest, CanvasFillsTheScreenAndChildrenFollowTheirAnchors) {
    auto& rt = *rectOf(*canvasObj);
    EXPECT_EQ(rt.rect().size, glm::vec2(800, 600));
    auto& corner = rect("corner", *canvasObj, {0, 0}, {100, 50});
    corner.anchorMin({1, 1});
    corner.anchorMax({1, 1});
    corner.pivot({1, 1});
    corner.anchoredPosition({-10, -10});
    frames(1);
    EXPECT_EQ(corner.gameObject().transform().position(), glm::vec3(790, 590, 0));

    Screen::size(1000, 700);
    frames(1);
    EXPECT_EQ(corner.anchoredPosition(), glm::vec2(-10, -10));
    EXPECT_EQ(corner.gameObject().transform().position(), glm::vec3(990, 690, 0));

    // The upper offset moves the top edge; the size follows.
    corner.offsetMax({corner.offsetMax().x, -20});
    EXPECT_EQ(corner.offsetMax().y, -20);
    EXPECT_EQ(corner.height(), 40);

    // With a scaler matching the width of a 500-wide reference, the canvas is 500 wide at scale 2.
    auto& scaler = canvasObj->add<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {500, 350};
    frames(1);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    EXPECT_EQ(rt.rect().size, glm::vec2(500, 350));
    EXPECT_EQ(corner.gameObject().transform().position(), glm::vec3(980, 660, 0)); // top edge 20 below
}

TEST_F(UiTest, ClicksReachTheTopmostRaycastTarget) {
    int under = 0, over = 0;
    button("under", *canvasObj, {0, 0}, {200, 200}, under);
    Button& top = button("over", *canvasObj, {50, 0}, {200, 200}, over);
    GameObject& label = rect("label", *canvasObj, {0, 0}, {400, 400}).gameObject();
    label.add<Text>().raycastTarget(false); // a label above everything must not catch touches

    tap({320, 300}); // only under "under"
    tap({420, 300}); // both: the later sibling is on top
    EXPECT_EQ(under, 1);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(events->currentSelectedGameObject(), &top.gameObject());

    top.interactable(false); // still catches the touch, does nothing
    tap({420, 300});
    EXPECT_EQ(under, 1);
    EXPECT_EQ(over, 1);
    top.interactable(true);

    // Released somewhere else: no click.
    Input::injectTouchDown(1, {420, 300});
    frames(1);
    EXPECT_TRUE(top.isPressed());
    Input::injectTouchMove(1, {700, 500});
    frames(1);
    Input::injectTouchUp(1, {700, 500});
    frames(2);
    EXPECT_EQ(over, 1);
    EXPECT_FALSE(top.isPressed());

    // Hidden through the active flag: the one below gets it.
    top.gameObject().setActive(false);
    tap({420, 300});
    EXPECT_EQ(under, 2);

    // After the lift the pointer stays where the finger was, over "under".
    EXPECT_TRUE(events->isPointerOverGameObject());
}

// A click calls the methods bound in the template on the copy's own objects;
// a method nobody has is a warning naming it.
TEST_F(UiTest, ButtonCallsTheMethodsBoundInItsTemplate) {
    registerComponents(world.components());
    world.components().add<HandReceiver>("HandReceiver");
    auto tpl = Template::fromJson(nlohmann::json::parse(R"({ "name": "Panel",
        "components": [ { "type": "RectTransform" }, { "type": "HandReceiver" } ],
        "children": [ { "name": "Hand", "components": [
            { "type": "RectTransform", "fields": { "sizeDelta": [100, 100] } },
            { "type": "Image" },
            { "type": "Button", "fields": { "onClick": [
                { "target": "", "method": "OnHandClick" }, { "target": "", "method": "OnShopClick" } ] } } ] } ] })"),
                                  world);
    ASSERT_TRUE(tpl);
    GameObject& panel = tpl->instantiate(canvasObj);
    int codeClicks = 0;
    panel.findPath("Hand")->get<Button>()->onClick.add([&] { ++codeClicks; });
    frames(1);
    log::Capture logs;
    tap({400, 300});
    EXPECT_EQ(codeClicks, 1);
    EXPECT_EQ(panel.get<HandReceiver>()->calls, 1);
    EXPECT_EQ(tpl->root().get<HandReceiver>()->calls, 0);
    EXPECT_TRUE(logs.contains("\"OnShopClick\""));
}

TEST_F(UiTest, RaycastGivesTagsInDrawOrderAcrossCanvasesAndMasks) {
    GameObject& a = rect("a", *canvasObj, {0, 0}, {300, 300}).gameObject();
    a.add<ui::Image>();
    a.tag("Finish");
    GameObject& b = rect("b", a, {0, 0}, {100, 100}).gameObject();
    b.add<ui::Image>();
    b.tag("Shop");
    GameObject& off = rect("off", a, {0, 0}, {100, 100}).gameObject();
    off.add<ui::Image>().enabled(false); // switched off: neither drawn nor hit

    GameObject& popupObj = GameObject::create("Popup");
    auto& popup = popupObj.add<Canvas>();
    popup.sortingOrder(5);
    GameObject& p = rect("p", popupObj, {0, 0}, {50, 50}).gameObject();
    p.add<ui::Image>();
    frames(1);

    EXPECT_EQ(hitsAt({400, 300}), (std::vector<std::string>{"p:", "b:Shop", "a:Finish"}));
    EXPECT_EQ(hitsAt({500, 300}), (std::vector<std::string>{"a:Finish"}));
    EXPECT_TRUE(hitsAt({10, 10}).empty());

    // A mask on "a" shrunk to its left half clips its children's hits.
    a.add<Mask>();
    rectOf(a)->sizeDelta({150, 300});
    rectOf(a)->anchoredPosition({-75, 0});
    rectOf(b)->anchoredPosition({60, 0}); // b now reaches past a's right edge
    frames(1);
    EXPECT_EQ(hitsAt({360, 300}), (std::vector<std::string>{"b:Shop", "a:Finish"}));
    EXPECT_EQ(hitsAt({420, 300}), (std::vector<std::string>{"p:"})); // b is there but masked
}

TEST_F(UiTest, PolygonHitAreaAndRotatedWidgets) {
    GameObject& o = rect("diamond", *canvasObj, {0, 0}, {200, 200}).gameObject();
    auto& img = o.add<ui::Image>();
    img.hitPolygon({{0, -100}, {100, 0}, {0, 100}, {-100, 0}});
    frames(1);
    EXPECT_EQ(hitsAt({400, 300}).size(), 1u);
    EXPECT_TRUE(hitsAt({490, 390}).empty()); // inside the rectangle, outside the diamond

    img.hitPolygon({});
    o.transform().localEulerAngles({0, 0, 45});
    frames(1);
    EXPECT_TRUE(hitsAt({490, 390}).empty()); // the rotated square's corner is elsewhere
    EXPECT_EQ(hitsAt({400, 435}).size(), 1u);
    o.transform().localEulerAngles({0, 90, 0}); // edge-on: nothing
    frames(1);
    EXPECT_TRUE(hitsAt({400, 300}).empty());
}

TEST_F(UiTest, EventSystemSwitchedOffSendsNothing) {
    int clicks = 0;
    button("b", *canvasObj, {0, 0}, {200, 200}, clicks);
    events->enabled(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
    tap({400, 300});
    EXPECT_EQ(clicks, 0);
    // Switched on again while a finger is down: lifting that finger clicks nothing.
    Input::injectTouchDown(1, {400, 300});
    frames(1);
    events->enabled(true);
    EXPECT_EQ(EventSystem::current(), events);
    frames(1);
    Input::injectTouchUp(1, {400, 300});
    frames(2);
    EXPECT_EQ(clicks, 0);
    tap({400, 300});
    EXPECT_EQ(clicks, 1);

    // Switched off in the middle of a press: the press ends without a click.
    Input::injectTouchDown(1, {400, 300});
    frames(1);
    events->enabled(false);
    Input::injectTouchUp(1, {400, 300});
    frames(2);
    events->enabled(true);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ToggleFlipsOnClickAndShowsItsCheck) {
    GameObject& o = rect("toggle", *canvasObj, {0, 0}, {100, 100}).gameObject();
    o.add<ui::Image>();
    auto& t = o.add<Toggle>();
    auto& check = rect("check", o, {0, 0}, {50, 50}).gameObject().add<ui::Image>();
    check.raycastTarget(false);
    t.graphic(&check);
    std::vector<bool> values;
    t.onValueChanged.add([&](bool v) { values.push_back(v); });
    tap({400, 300});
    EXPECT_FALSE(t.isOn());
    EXPECT_FALSE(check.enabled());
    tap({400, 300});
    EXPECT_EQ(values, (std::vector<bool>{false, true}));
    EXPECT_EQ(events->currentSelectedGameObject(), &o);
}

TEST_F(UiTest, ScrollViewDragsFlingsAndSettles) {
    // A 300x300 viewport; a 300x1000 content whose top edge starts at the viewport's top.
    GameObject& view = rect("view", *canvasObj, {0, 0}, {300, 300}).gameObject();
    view.add<ui::Image>();
    auto& scroll = view.add<ScrollRect>();
    std::vector<std::string> log;
    view.add<DragWatcher>().log = &log;
    auto& content = rect("content", view, {0, 0}, {300, 1000});
    content.anchorMin({0, 1});
    content.anchorMax({1, 1});
    content.pivot({0.5f, 1});
    content.sizeDelta({0, 1000});
    content.anchoredPosition({0, 0});
    scroll.content(&content);
    scroll.horizontal(false);
    int clicks = 0;
    button("cell", content.gameObject(), {0, 0}, {300, 100}, clicks);
    rectOf(*content.gameObject().findDeep("cell"))->anchorMin({0.5f, 1});
    frames(1);
    EXPECT_TRUE(view.has<Mask>());
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);

    // Drag up 200 px from the cell: the content follows and the cell is not clicked.
    Input::injectTouchDown(1, {400, 200});
    frames(1);
    for (int i = 1; i <= 10; ++i) {
        Input::injectTouchMove(1, {400, 200.0f + 20.0f * static_cast<float>(i)});
        frames(1);
    }
    EXPECT_NEAR(content.anchoredPosition().y, 200.0f, 1.0f);
    Input::injectTouchMove(1, {400, 460}); // a quick flick before lifting
    frames(1);
    Input::injectTouchUp(1, {400, 500});
    frames(1);
    const float released = content.anchoredPosition().y;
    EXPECT_GT(scroll.velocity().y, 100.0f);
    frames(1);
    EXPECT_GT(content.anchoredPosition().y, released); // inertia carries on
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "end"}));

    frames(600);
    EXPECT_EQ(scroll.velocity(), glm::vec2(0, 0));
    const float y = content.anchoredPosition().y;
    EXPECT_GE(y, 300.0f);
    EXPECT_LE(y, 700.5f);

    // Set beyond the end by code: taken as given, then eased back into range.
    content.anchoredPosition({0, 900});
    EXPECT_EQ(content.anchoredPosition().y, 900.0f);
    frames(120);
    EXPECT_NEAR(content.anchoredPosition().y, 700.0f, 0.5f);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.0f, 1e-3);
}

TEST_F(UiTest, DrawListFollowsDrawOrderFillAndMasks) {
    GameObject& bar = rect("bar", *canvasObj, {0, 0}, {200, 20}).gameObject();
    auto& img = bar.add<ui::Image>();
    img.type(ui::Image::Type::Filled);
    img.fillAmount(2.0f);
    EXPECT_EQ(img.fillAmount(), 1.0f);
    img.fillAmount(0.25f);
    img.color({1, 0, 0, 1});
    GameObject& label = rect("label", *canvasObj, {0, 0}, {200, 40}).gameObject();
    label.add<Text>().text("Hi");
    label.add<Mask>();
    frames(1);
    const DrawList& list = ui.lastDrawList();
    ASSERT_EQ(list.size(), 3u); // the bar, then two glyphs
    EXPECT_FLOAT_EQ(list[0].corners[0].x, 300.0f);
    EXPECT_FLOAT_EQ(list[0].corners[2].x, 350.0f);
    EXPECT_EQ(list[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_FALSE(list[0].clipped);
    EXPECT_TRUE(list[1].clipped);
    EXPECT_NE(list[1].texture, nullptr);

    std::vector<UiQuad> quads;
    toScreenQuads(list, quads);
    EXPECT_EQ(quads[0].corners[0], glm::vec2(300, 290));
    EXPECT_EQ(quads[0].corners[2], glm::vec2(350, 310));
    EXPECT_FLOAT_EQ(quads[0].uv[2].x, 0.25f);

    img.fillAmount(0.0f);
    frames(1);
    EXPECT_EQ(ui.lastDrawList().size(), 2u);
}

TEST_F(UiTest, WorldSpaceCanvasIsHitThroughItsCamera) {
    GameObject& camObj = GameObject::create("Camera");
    camObj.add<Camera>();
    camObj.transform().position({0, 0, -10}); // looking along +z at the origin

    GameObject& gauge = GameObject::create("Gauge");
    auto& c = gauge.add<Canvas>();
    c.renderMode(Canvas::RenderMode::WorldSpace);
    gauge.add<RectTransform>().sizeDelta({2, 2});
    gauge.add<ui::Image>();
    frames(1);
    EXPECT_TRUE(hitsAt({400, 300}).empty()); // no camera given and no main camera: not seen
    c.worldCamera(&camObj);
    frames(1);
    EXPECT_EQ(hitsAt({400, 300}), (std::vector<std::string>{"Gauge:"}));
    EXPECT_TRUE(hitsAt({100, 100}).empty());
    EXPECT_EQ(ui.lastDrawList().size(), 1u);

    // None given: seen through the main camera, which stands 3 units to the right.
    GameObject& mainObj = GameObject::create("Main Camera");
    mainObj.tag("MainCamera");
    mainObj.add<Camera>();
    mainObj.transform().position({3, 0, -10});
    c.worldCamera(nullptr);
    frames(1);
    EXPECT_TRUE(hitsAt({400, 300}).empty());
    EXPECT_EQ(ui.lastDrawList().size(), 1u);
    const float x = ui.lastDrawList()[0].corners[0].x;
    EXPECT_LT(x, 400.0f - 100.0f); // the gauge is 3 units to the camera's left
}

TEST_F(UiTest, ScreenCanvasUnderAPlainObjectStillCoversTheScreen) {
    GameObject& keep = GameObject::create("Global");
    keep.transform().position({5, 5, 5});
    keep.transform().localScale({2, 2, 2});
    GameObject& loading = GameObject::create("Loading", &keep);
    loading.add<Canvas>();
    GameObject& bar = rect("bar", loading, {0, 0}, {100, 100}).gameObject();
    bar.add<ui::Image>();
    frames(1);
    EXPECT_EQ(rectOf(loading)->rect().size, glm::vec2(800, 600));
    EXPECT_EQ(hitsAt({400, 300}), (std::vector<std::string>{"bar:"}));
    EXPECT_TRUE(hitsAt({460, 300}).empty());
}

TEST_F(UiTest, SliderFollowsThePointerWithinItsRange) {
    GameObject& o = rect("slider", *canvasObj, {0, 0}, {200, 20}).gameObject(); // x 300..500
    o.add<ui::Image>();
    auto& s = o.add<Slider>();
    auto& fill = rect("fill", o, {0, 0}, {0, 0});
    s.fillRect(&fill);
    s.range(0, 10);
    s.wholeNumbers(true);
    std::vector<float> values;
    s.onValueChanged.add([&](float v) { values.push_back(v); });
    Input::injectTouchDown(1, {350, 300});
    frames(1);
    EXPECT_EQ(s.value(), 3.0f);            // 2.5 rounded
    Input::injectTouchMove(1, {600, 300}); // past the end: clamped
    frames(1);
    Input::injectTouchUp(1, {600, 300});
    frames(2);
    EXPECT_EQ(s.value(), 10.0f);
    EXPECT_EQ(fill.anchorMax().x, 1.0f);
    EXPECT_EQ(values, (std::vector<float>{3.0f, 10.0f}));
    s.value(-4.0f);
    EXPECT_EQ(s.value(), 0.0f);
}

TEST_F(UiTest, AClickMaySwitchInputOffAndDestroyWhatWasClicked) {
    int clicks = 0, others = 0;
    Button& b = button("close", *canvasObj, {0, 0}, {200, 200}, clicks);
    button("other", *canvasObj, {0, 200}, {100, 100}, others);
    b.onClick.add([&] {
        events->enabled(false); // the dialog blocks input while it closes
        GameObject::destroyImmediate(&b.gameObject());
    });
    Input::injectTouchDown(1, {400, 300});
    frames(1);
    Input::injectTouchDown(2, {400, 500}); // a second finger on "other"
    frames(1);
    // Both lift in one frame; the first click switches input off before the second lift is seen.
    Input::injectTouchUp(1, {400, 300});
    Input::injectTouchUp(2, {400, 500});
    frames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(others, 0); // ended by the switch-off, not clicked
    EXPECT_FALSE(events->isPointerPressed());
    events->enabled(true);
    tap({400, 500});
    EXPECT_EQ(others, 1);
}

TEST_F(UiTest, CopiesOfWidgetsUseTheirOwnRectangles) {
    int clicks = 0;
    Button& original = button("cell", *canvasObj, {-200, 0}, {100, 100}, clicks);
    frames(1); // the original's lookups are made
    GameObject& copy = GameObject::instantiate(original.gameObject(), canvasObj);
    rectOf(copy)->anchoredPosition({200, 0});
    rectOf(copy)->sizeDelta({50, 50});
    frames(1);
    EXPECT_EQ(hitsAt({600, 300}), (std::vector<std::string>{"cell(Copy):"}));
    EXPECT_TRUE(hitsAt({640, 300}).empty()); // the copy's own 50-wide rectangle
    EXPECT_EQ(hitsAt({200, 300}), (std::vector<std::string>{"cell:"}));
    // The copy's button has its own listeners: none were copied.
    tap({600, 300});
    EXPECT_EQ(clicks, 0);
    tap({200, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, AtlasSpritesNativeSizeAndRenderTextures) {
    auto atlas = std::make_shared<Texture>(256, 256);
    auto badge = std::make_shared<Sprite>(atlas, Rect{{64, 0}, {64, 32}}, "badge");
    EXPECT_EQ(badge->uv(), (Rect{{0.25f, 0}, {0.25f, 0.125f}}));
    GameObject& o = rect("grade", *canvasObj, {0, 0}, {10, 10}).gameObject();
    auto& img = o.add<ui::Image>();
    img.sprite(badge);
    img.setNativeSize();
    EXPECT_EQ(rectOf(o)->rect().size, glm::vec2(64, 32));

    GameObject& scope = rect("scope", *canvasObj, {0, 0}, {100, 100}).gameObject();
    auto& raw = scope.add<RawImage>();
    auto target = std::make_shared<RenderTexture>(128, 128);
    raw.texture(target);
    raw.uvRect({{0.25f, 0.25f}, {0.5f, 0.5f}});
    frames(1);
    const DrawList& list = ui.lastDrawList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].texture, atlas.get());
    EXPECT_EQ(list[0].uv[2], glm::vec2(0.5f, 0.125f));
    EXPECT_EQ(list[1].texture, target.get());
    EXPECT_EQ(list[1].uv[0], glm::vec2(0.25f, 0.25f));
    EXPECT_EQ(list[1].uv[2], glm::vec2(0.75f, 0.75f));
}

TEST_F(UiTest, TouchesRunOnTheUnscaledClockOfTheFrame) {
    world.time().timeScale(0.25f); // slow motion does not slow the finger
    Input::injectTouchDown(1, {100, 100});
    frames(1);
    Input::injectTouchMove(1, {110, 100});
    frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_NEAR(Input::touch(0).deltaTime, 1.0 / 60.0, 1e-4);
    EXPECT_NEAR(world.time().deltaTime(), 0.25 / 60.0, 1e-4);
}

// A group fades everything below it (nested groups multiply) and, with
// raycasts blocked, lets the pointer through to what lies under it.
TEST_F(UiTest, CanvasGroupFadesItsTreeAndCanLetThePointerThrough) {
    int under = 0, over = 0;
    button("under", *canvasObj, {0, 0}, {200, 200}, under);
    GameObject& panel = rect("panel", *canvasObj, {0, 0}, {400, 400}).gameObject();
    auto& group = panel.add<CanvasGroup>();
    GameObject& inner = rect("inner", panel, {0, 0}, {300, 300}).gameObject();
    inner.add<CanvasGroup>().alpha = 0.5f;
    button("over", inner, {0, 0}, {200, 200}, over).gameObject().get<ui::Image>()->color({1, 1, 1, 0.8f});

    group.alpha = 0.5f;
    frames(1);
    const DrawList& list = ui.lastDrawList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FLOAT_EQ(list[0].color.a, 1.0f);        // outside the group
    EXPECT_FLOAT_EQ(list[1].color.a, 0.8f * 0.25f); // both groups

    tap({400, 300});
    EXPECT_EQ(over, 1);
    group.blocksRaycasts = false;
    tap({400, 300});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 1);
    group.enabled(false); // a group switched off changes nothing; the inner one still fades
    frames(1);
    EXPECT_FLOAT_EQ(ui.lastDrawList()[1].color.a, 0.8f * 0.5f);
}
