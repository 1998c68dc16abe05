#include "src/services/SdkPageOverlay.h"

#include <cmath>

#include "engine/device/PublisherSdkStub.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// Adds the RectTransform and places it; anchors {0, 0} to {1, 1} with a zero size fill the parent.
engine::ui::RectTransform& rect(engine::GameObject& o, glm::vec2 anchorMin, glm::vec2 anchorMax,
                                glm::vec2 size, glm::vec2 at) {
    auto& r = o.add<engine::ui::RectTransform>();
    r.anchorMin(anchorMin);
    r.anchorMax(anchorMax);
    r.sizeDelta(size);
    r.anchoredPosition(at);
    return r;
}

// A centred white text that fills its parent. It is no raycast target, so a press on the "Close"
// text reaches the button below it.
engine::ui::Text& makeLabel(engine::GameObject& parent, const std::string& name, int size) {
    engine::GameObject& o = engine::GameObject::create(name, &parent);
    rect(o, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& t = o.add<engine::ui::Text>();
    t.fontSize(size);
    t.alignment(engine::ui::TextAnchor::MiddleCenter);
    t.color({1, 1, 1, 1});
    t.raycastTarget(false);
    return t;
}

} // namespace

bool SdkPageOverlay::shown() const {
    return root_ && root_->activeSelf();
}

void SdkPageOverlay::onCreate() {
    build();
}

void SdkPageOverlay::build() {
    engine::GameObject& root = engine::GameObject::create("SdkPage", &gameObject());
    root.add<engine::ui::RectTransform>();
    root.add<engine::ui::Canvas>().sortingOrder(kSortingOrder);
    auto& scaler = root.add<engine::ui::CanvasScaler>();
    scaler.uiScaleMode = engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280.0f, 720.0f};
    scaler.matchWidthOrHeight = 0.5f;
    // The event system hangs below the root, so it is switched on and off together with the page.
    engine::GameObject::create("EventSystem", &root).add<engine::ui::EventSystem>();

    engine::GameObject& backdrop = engine::GameObject::create("Backdrop", &root);
    rect(backdrop, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    backdrop.add<engine::ui::Image>().color({0.05f, 0.05f, 0.08f, 0.92f}); // takes the pointer
    label_ = &makeLabel(backdrop, "Page", 44);

    engine::GameObject& close = engine::GameObject::create(kCloseName, &backdrop);
    // Tied to the top right corner. With a centred pivot the 160 x 70 control at (-100, -55) keeps
    // 20 units from both edges: 100 - 80 and 55 - 35.
    rect(close, {1, 1}, {1, 1}, {160, 70}, {-100, -55});
    close.add<engine::ui::Image>().color({0.75f, 0.2f, 0.2f, 1});
    close.add<engine::ui::Button>().onClick.add([] { engine::device::PublisherSdkStub::CloseShownPage(); });
    makeLabel(close, "Label", 32).text("Close");

    root_ = &root;
    root.setActive(false);
}

void SdkPageOverlay::onUpdate() {
    const auto page = engine::device::PublisherSdkStub::Overlay();
    if (!root_)
        return;
    // Switches only on a change, not in every frame.
    if (root_->activeSelf() != page.has_value())
        root_->setActive(page.has_value());
    if (page && label_) {
        // Rounded up, so 0.2 seconds left still reads 1 and 0 appears only when the time has run
        // out.
        const int left = static_cast<int>(std::ceil(page->secondsLeft));
        label_->text(page->pageId + "\n" + (page->video ? "video" : "advert") + "\n" + std::to_string(left) +
                     " s");
    }
}
