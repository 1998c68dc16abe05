#include "engine/assets/ResourcePath.h"
#include "engine/assets/StandardLoaders.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

namespace engine::loaders {

// The decoder logs a sound it cannot read (naming the file) and gives nothing.
void addAudioKinds(AssetKinds& kinds) {
    kinds.add<AudioClip>("audio clip", {".wav", ".ogg"}, [](const io::Bytes& bytes, const LoadContext& c) {
        auto clip = AudioClip::loadMemory(bytes, std::string(resourcepath::stem(c.path)));
        if (!clip)
            log::error("assets: " + c.label + ": not a readable sound");
        return std::shared_ptr<Asset>(clip);
    });
}

} // namespace engine::loaders
