/*
 * Builds a list of toggles at start and lets each one switch a texture layer or a scene object. A
 * toggle's label doubles as its key: the handlers carry no index, but read the label back through
 * selectedLabel and look it up in `texsMap` or among the children of `root`. Changing a label's
 * text would therefore break its toggle. onStart must fill `texsMap` before a layer is switched,
 * because that map is the only record of the original textures.
 */
#include "src/screens/StatuimProfilerTest.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Screens {

namespace {

engine::ui::Text* labelOf(const engine::GameObject& toggle) {
    return toggle.findInChildren<engine::ui::Text>(true);
}

} // namespace

void StatuimProfilerTest::serialize(engine::FieldArchive& ar) {
    ar("root", root)("goToggle", goToggle)("groundRender", groundRender)("texs", texs);
}

void StatuimProfilerTest::bindMethods() {
    bindMethod("onDeleteBtnClick", [this] { onDeleteBtnClick(); });
    bindMethod("onAddBtnClick", [this] { onAddBtnClick(); });
}

void StatuimProfilerTest::onStart() {
    // Static batching of `root` is a no-op in this engine.
    if (engine::GameObject* t = goToggle.get())
        t->setActive(false);
    // The textures are recorded before a toggle can clear them. Without a material each name still
    // gets a null entry, so a later click passes the map lookup and stops at the material check.
    const auto material = groundMaterial();
    if (!material)
        engine::log::warning("profiler: no ground renderer or material; the texture toggles do nothing");
    for (const std::string& name : texs) {
        addToggle(name, &StatuimProfilerTest::onTextureTest);
        texsMap[name] = material ? material->getTexture(name) : nullptr;
    }
    // The separator is a toggle clone without a handler, so clicking it changes nothing.
    addToggle(Separator, nullptr);
    if (engine::GameObject* r = root.get())
        for (engine::GameObject* child : r->children())
            addToggle(child->name(), &StatuimProfilerTest::onToggleValueChanged);
}

// One builder serves both kinds of toggle, with the member pointer choosing what a click does. A
// null handler leaves the clone without a listener from here.
engine::GameObject* StatuimProfilerTest::addToggle(const std::string& label,
                                                   void (StatuimProfilerTest::*handler)(bool)) {
    engine::GameObject* tmpl = goToggle.get();
    if (!tmpl)
        return nullptr;
    engine::GameObject& clone = engine::GameObject::instantiate(*tmpl, tmpl->parent());
    clone.setActive(true);
    if (engine::ui::Text* text = labelOf(clone))
        text->text(label);
    auto* toggle = clone.get<engine::ui::Toggle>();
    if (toggle && handler) {
        // The listener holds a Ref and checks it on each call, so a toggle that outlives this
        // component does nothing.
        engine::Ref<StatuimProfilerTest> self(this);
        toggle->onValueChanged.add([self, handler](bool visible) {
            if (StatuimProfilerTest* p = self.get())
                (p->*handler)(visible);
        });
    }
    return &clone;
}

std::optional<std::string> StatuimProfilerTest::selectedLabel() const {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    engine::ui::Text* text = selected ? labelOf(*selected) : nullptr;
    if (!text) {
        engine::log::warning("profiler: no selected toggle with a label");
        return std::nullopt;
    }
    return text->text();
}

std::shared_ptr<engine::Material> StatuimProfilerTest::groundMaterial() const {
    engine::MeshRenderer* renderer = groundRender.get();
    return renderer ? renderer->material() : nullptr;
}

void StatuimProfilerTest::onTextureTest(bool visible) {
    const auto label = selectedLabel();
    if (!label)
        return;
    auto recorded = texsMap.find(*label);
    if (recorded == texsMap.end()) {
        engine::log::warning("profiler: no texture layer \"" + *label + "\"");
        return;
    }
    // Switching "_RTex" off sets a null texture; switching it on puts back the pointer stored
    // under "_RTex" at start.
    if (auto material = groundMaterial())
        material->setTexture(*label, visible ? recorded->second : nullptr);
}

void StatuimProfilerTest::onToggleValueChanged(bool visible) {
    const auto label = selectedLabel();
    if (!label)
        return;
    engine::GameObject* r = root.get();
    engine::GameObject* child = nullptr;
    if (r)
        for (engine::GameObject* c : r->children())
            if (c->name() == *label) {
                child = c;
                break;
            }
    if (!child) {
        engine::log::warning("profiler: no object \"" + *label + "\" under the root");
        return;
    }
    child->setActive(visible);
}

void StatuimProfilerTest::onDeleteBtnClick() {
    if (auto material = groundMaterial())
        material->setTexture("_MainTex", nullptr);
}

} // namespace Screens
