#include "engine/assets/SceneAsset.h"
#include "engine/assets/StandardLoaders.h"

namespace engine {

void applyRenderSettings(const SceneSettings&, Scene&) {}

namespace loaders {

void addRenderKinds(AssetKinds&) {}
void addAudioKinds(AssetKinds&) {}

void addMediaKinds(AssetKinds& kinds) {
    addRenderKinds(kinds);
    addAudioKinds(kinds);
    addAnimKinds(kinds);
}

} // namespace loaders
} // namespace engine
