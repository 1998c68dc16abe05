#include "engine/assets/SceneAsset.h"
#include "engine/assets/StandardLoaders.h"

namespace engine {

void applyRenderSettings(const SceneSettings&, Scene&) {}

namespace loaders {

void addMediaKinds(AssetKinds&) {}

}  // namespace loaders
}  // namespace engine
