#pragma once
// A development screen for measuring what a field's ground textures and
// objects cost. When it first becomes active it hides the template toggle
// `goToggle` and clones it, under the same parent, once per texture layer of
// `texs` (switching that layer of `groundRender`'s material off and back to
// the texture it had at start), then a separator "=================", then once
// per direct child of `root` (hiding and showing the first child of that
// name). A toggle's handler reads the label of the object selected in the event
// system, i.e. the toggle just clicked. No scene of the game places it; a
// template names it "StatuimProfilerTest" with its references set.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Material;
class Texture;
} // namespace engine

namespace Screens {

class StatuimProfilerTest : public engine::Behaviour {
public:
    static constexpr const char* Separator = "=================";

    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::GameObject> goToggle;
    engine::Ref<engine::MeshRenderer> groundRender;
    std::vector<std::string> texs{"_MainTex", "_RTex", "_GTex", "_BTex", "_ATex", "_MaskTex"};
    std::map<std::string, std::shared_ptr<engine::Texture>> texsMap;

    void onStart() override;
    void serialize(engine::FieldArchive& ar) override;
    void bindMethods() override;

    void onTextureTest(bool visible);
    void onToggleValueChanged(bool visible);
    void onDeleteBtnClick();
    void onAddBtnClick() {}

private:
    // A clone of goToggle under its parent, active and labelled; nullptr without goToggle.
    engine::GameObject* addToggle(const std::string& label, void (StatuimProfilerTest::*handler)(bool));
    // The label of the selected toggle, or nullopt with a warning.
    std::optional<std::string> selectedLabel() const;
    // The ground material, or nullptr.
    std::shared_ptr<engine::Material> groundMaterial() const;
};

} // namespace Screens
