/*
 * Keeps the interactable and pressed state and repaints the target graphic through refresh() when
 * the pointer, enabling or interactable() changes it. Button and Toggle build on that state: a
 * click does something only while canAct() holds. Button raises its code listeners and then sends
 * the bound calls; Toggle flips its value, updates its check graphic and then notifies.
 */
#include "engine/ui/Selectable.h"

#include "engine/base/Log.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace engine::ui {

void Selectable::Colors::serialize(FieldArchive& ar) {
    ar("normal", normal)("pressed", pressed)("disabled", disabled);
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = target_.get())
        return g;
    return gameObject().get<Graphic>();
}

void Selectable::interactable(bool on) {
    interactable_ = on;
    // A control switched off mid-press drops the press, so switching it on again shows the normal
    // look, not the pressed one.
    if (!on)
        pressed_ = false;
    refresh();
}

void Selectable::onPointerDown(PointerEventData&) {
    if (!canAct())
        return;
    pressed_ = true;
    refresh();
}

void Selectable::onPointerUp(PointerEventData&) {
    pressed_ = false;
    refresh();
}

void Selectable::onDisabled() {
    pressed_ = false;
    refresh();
}

void Selectable::refresh() {
    Graphic* g = targetGraphic();
    if (!g)
        return;
    // Only interactable_ selects the disabled look, and it wins over a press. Transitions other
    // than ColorTint tint with white, which clears a tint left by an earlier setting.
    const bool off = !interactable_;
    g->tint(transition == Transition::ColorTint ? (off        ? colors.disabled
                                                   : pressed_ ? colors.pressed
                                                              : colors.normal)
                                                : glm::vec4(1.0f));
    auto* image = dynamic_cast<Image*>(g);
    if (!image || transition != Transition::SpriteSwap)
        return;
    const std::shared_ptr<Sprite>& wanted = off ? disabledSprite : pressed_ ? pressedSprite : nullptr;
    if (wanted) {
        // The image's own sprite is saved only on the first swap. Going from pressed straight to
        // disabled would otherwise save pressedSprite as the one to restore.
        if (!swapped_)
            normalSprite_ = image->sprite();
        image->sprite(wanted);
        swapped_ = true;
    } else if (swapped_) {
        image->sprite(normalSprite_);
        normalSprite_.reset();
        swapped_ = false;
    }
}

void Selectable::serialize(FieldArchive& ar) {
    ar("interactable", interactable_)("transition", transition)("colors", colors)(
        "pressedSprite", pressedSprite)("disabledSprite", disabledSprite)("targetGraphic", target_);
}

void BoundCall::serialize(FieldArchive& ar) {
    ar("target", target)("method", method);
}

void Button::onPointerClick(PointerEventData&) {
    if (!canAct())
        return;
    // Taken before anything runs: a listener or a bound method may destroy this button.
    const std::vector<BoundCall> calls = boundCalls;
    const std::string name = gameObject().name();
    onClick.raise();
    for (const BoundCall& call : calls) {
        // Resolved just before each call, not up front, as an earlier call may have changed the
        // tree.
        GameObject* target = call.target.get();
        if (!target || !target->sendMessage(call.method))
            log::warning("ui: the button \"" + name + "\" has no method \"" + call.method + "\" to call" +
                         (target ? " on \"" + target->name() + "\"" : ""));
    }
}

void Button::serialize(FieldArchive& ar) {
    Selectable::serialize(ar);
    ar("onClick", boundCalls);
}

void Toggle::isOn(bool on) {
    if (on == isOn_)
        return;
    // Value and graphic are updated first, so a listener that reads isOn() sees the new value.
    setIsOnWithoutNotify(on);
    onValueChanged.raise(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showValue();
}

void Toggle::graphic(Graphic* g) {
    graphic_.reset(g);
    showValue();
}

void Toggle::showValue() {
    if (Graphic* g = graphic_.get())
        g->enabled(isOn_);
}

void Toggle::onEnabled() {
    Selectable::onEnabled();
    // serialize() fills isOn_ and graphic_ without touching the graphic, so the value is shown
    // here.
    showValue();
}

void Toggle::onPointerClick(PointerEventData&) {
    if (canAct())
        isOn(!isOn_);
}

void Toggle::serialize(FieldArchive& ar) {
    Selectable::serialize(ar);
    ar("isOn", isOn_)("graphic", graphic_);
}

} // namespace engine::ui
