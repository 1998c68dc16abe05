#pragma once
// A canvas: the root of a UI tree. A screen-space canvas lays its tree out
// in screen pixels (origin bottom-left): its rectangle is the screen divided
// by the scale factor, centred, and scaled back up by it. A screen-space
// canvas with a camera is laid out and drawn the same way (over the scene).
// A world-space canvas keeps its own transform and rectangle and is seen
// through its camera (an object with engine/render's Camera), or the main
// camera when none is given; with neither it neither draws nor catches the
// pointer. The canvas scaler beside it, when
// there is one, sets the scale factor.
//
// Canvases draw by ascending sorting order, equal ones in hierarchy order;
// what draws last is on top and is hit first.

#include <functional>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

class Graphic;
class Font;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Graphic* graphic = nullptr;
    int sortingOrder = 0;
    int depth = 0; // draw position within its canvas
    glm::vec2 screenPosition{0.0f};
};

class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

    RenderMode renderMode() const { return renderMode_; }
    void renderMode(RenderMode m) { renderMode_ = m; }
    int sortingOrder() const { return sortingOrder_; }
    void sortingOrder(int o) { sortingOrder_ = o; }
    // The camera of a screen-space-camera or world-space canvas (an object with the renderer's camera).
    GameObject* worldCamera() const { return worldCamera_.get(); }
    void worldCamera(GameObject* camera) { worldCamera_.reset(camera); }

    float scaleFactor() const { return scaleFactor_; }
    void scaleFactor(float f); // the scaler overrides it every layout

    // The canvas's space to screen pixels (homogeneous); nullopt when a
    // world-space canvas has no camera projection.
    std::optional<glm::mat4> canvasToScreen() const;

    // Sizes a screen-space canvas to the screen and lays the tree out.
    void layout(glm::vec2 screenSize);
    // Graphics hit at a screen point, topmost first, appended to `out`.
    void raycast(glm::vec2 screenPoint, std::vector<RaycastResult>& out) const;
    // The tree's quads in draw order; the fonts drawn with are added to `fonts`
    // (their atlases must be synced before the list is drawn).
    void draw(DrawList& out, std::vector<Font*>& fonts) const;

    // Every root canvas of the open scenes in draw order.
    static std::vector<Canvas*> rootCanvases();

    void serialize(FieldArchive& ar) override;
    void onEnabled() override;
    void onDisabled() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    Ref<GameObject> worldCamera_;
    float scaleFactor_ = 1.0f;
};

// Scales a screen-space canvas: a constant factor, or with the screen
// size against a reference resolution matching width (0) or height (1).
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    glm::vec2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;

    float factorFor(glm::vec2 screenSize) const;
    void serialize(FieldArchive& ar) override;
};

// Walks a UI tree in draw order with the masks in force; used by drawing
// and raycasting alike so that both see the same order and clipping.
void walkGraphics(GameObject& root, const glm::mat4& canvasToScreen,
                  const std::function<void(Graphic&, const DrawContext&, int depth)>& visit);

// A screen point in an object's local plane (z = 0), through the canvas's
// projection; nullopt when the plane is seen edge-on.
std::optional<glm::vec2> screenToLocal(const glm::mat4& localToScreen, glm::vec2 screenPoint);

} // namespace engine::ui
