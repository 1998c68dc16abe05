#pragma once
// The bundle loader of a bow: the skin first, then the model (see
// EquipLoader for the bundles and the copies). A model bundle that gives
// nothing to a synchronous load is reported to the crash reporter.

#include <memory>
#include <string>
#include <vector>

#include "src/core/EquipLoader.h"

namespace Tarvo::Loader {

class BowLoader : public EquipLoader {
public:
    // "Android Load Bow AssetBundle Error.asset_file_path<path>;asset_names = <first>",
    // with "null" for an empty path or first name, "asset_names = null" without names.
    static std::string loadErrorMessage(const std::string& path, const std::vector<std::string>& names);

    void loadAsync(engine::GameObject* root, EquipLoadedFn OnLoaded) override;
    engine::GameObject* loadSync(engine::GameObject* root) override;

    const std::shared_ptr<engine::Texture>& texture() const { return _texture; }

private:
    void loadModelAsync(engine::Ref<engine::GameObject> root, EquipLoadedFn OnLoaded);
    // Shows _texture on the copy's renderers when a skin is required.
    void skinCopy(engine::GameObject& copy);

    std::shared_ptr<engine::Texture> _texture;
};

// One bow's pieces granted by a gift box.
struct BowPiecesInfo {
    int32_t bowId = 0;
    int32_t originalNum = 0; // pieces held before
    int32_t addNum = 0;      // pieces added now
    int32_t totalNum = 0;    // pieces that make the bow
    bool isGetNewBow = false;
};

} // namespace Tarvo::Loader
