#pragma once
// The loader of the arrow pool: the arrow model's template itself (the pool
// makes the copies) and the scar template.

#include <functional>
#include <memory>
#include <string>

#include "src/core/EquipPrefabLoader.h"

namespace engine {
class Template;
}

class ArrowLoader : public Tarvo::Loader::EquipPrefabLoader {
public:
    // Receives the template, or none when the path holds none (the caller says so).
    using TemplateFn = std::function<void(std::shared_ptr<engine::Template>)>;

    std::string ScarAbPath = "Prefabs/Arrow/arrow_scar";

    // Loads the scar template and calls ScarOk with it.
    void loadScar(TemplateFn ScarOk);
    // Loads the model template and calls OnLoaded with it; makes no copy.
    // With no asset path nothing is loaded and OnLoaded is never called.
    void LoadTemplate(TemplateFn OnLoaded);
    // Hands the device's material feature to the copy's first material-tier component.
    void applyMaterial(engine::GameObject& copy) const;
    // The same for callers of the base loader: OnLoaded gets the template's
    // root (kept alive by this loader until its next load); `root` is unused.
    void LoadAsync(engine::GameObject* root, Tarvo::Loader::EquipLoadedFn OnLoaded) override;

private:
    void load(const std::string& path, TemplateFn done);
    // The template handed to LoadAsync's callers; expires with the loader.
    std::shared_ptr<std::shared_ptr<engine::Template>> held_ =
        std::make_shared<std::shared_ptr<engine::Template>>();
};
