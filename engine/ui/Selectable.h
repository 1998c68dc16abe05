#pragma once
// Controls: a Selectable reacts to the pointer with a transition of its
// target graphic (a colour tint or a sprite swap) and can be made
// non-interactable (it still catches the pointer but does nothing).
// Button: click listeners, fired on release over the same button: those
// code adds, then the calls bound in the template (an object of the same
// tree and the name of a method bound on it, see Component::bindMethod).
// Toggle: an on/off value flipped by a click, shown by its check graphic.

#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Listeners.h"

namespace engine::ui {

class Selectable : public Behaviour, public PointerDownHandler, public PointerUpHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2 };
    struct Colors {
        glm::vec4 normal{1.0f};
        glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1.0f};
        glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
        void serialize(FieldArchive& ar);
    };

    bool interactable() const { return interactable_; }
    void interactable(bool on);
    Transition transition = Transition::ColorTint;
    Colors colors;
    std::shared_ptr<Sprite> pressedSprite; // sprite swap, when set
    std::shared_ptr<Sprite> disabledSprite;

    // The graphic that shows the state (default: the graphic on this object).
    Graphic* targetGraphic() const;
    void targetGraphic(Graphic* g) { target_.reset(g); }

    bool isPressed() const { return pressed_; }

    void onPointerDown(PointerEventData& e) override;
    void onPointerUp(PointerEventData& e) override;
    void onEnabled() override { refresh(); }
    void onDisabled() override;
    void serialize(FieldArchive& ar) override;

protected:
    // Interactable and active: it may act on a click.
    bool canAct() const { return interactable_ && isActiveAndEnabled(); }
    void refresh();

private:
    bool interactable_ = true;
    bool pressed_ = false;
    Ref<Graphic> target_;
    std::shared_ptr<Sprite> normalSprite_; // the image's own sprite while swapped
    bool swapped_ = false;
};

// A click's call bound in a template: the method `method` of the components
// of `target` ("" the tree's root).
struct BoundCall {
    Ref<GameObject> target;
    std::string method;
    void serialize(FieldArchive& ar);
};

class Button : public Selectable, public PointerClickHandler {
public:
    Listeners<> onClick;
    // Serialised as "onClick": [{"target": "", "method": "OnHandClick"}, ...].
    std::vector<BoundCall> boundCalls;

    void onPointerClick(PointerEventData& e) override;
    void serialize(FieldArchive& ar) override;
};

class Toggle : public Selectable, public PointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    void isOn(bool on); // raises onValueChanged when the value changes
    void setIsOnWithoutNotify(bool on);
    // Shown while on (its enabled flag follows the value).
    Graphic* graphic() const { return graphic_.get(); }
    void graphic(Graphic* g);
    Listeners<bool> onValueChanged;

    void onPointerClick(PointerEventData& e) override;
    void onEnabled() override;
    void serialize(FieldArchive& ar) override;

private:
    void showValue();
    bool isOn_ = true;
    Ref<Graphic> graphic_;
};

} // namespace engine::ui
