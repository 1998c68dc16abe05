/*
 * Runs four registration functions in turn on the same AssetKinds.
 */
#include "engine/assets/StandardLoaders.h"

namespace engine::loaders {

void addMediaKinds(AssetKinds& kinds) {
    addRenderKinds(kinds);
    addAudioKinds(kinds);
    addAnimKinds(kinds);
    addUiKinds(kinds);
}

} // namespace engine::loaders
