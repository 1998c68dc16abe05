#include "engine/anim/AnimationClip.h"
#include "engine/anim/CurveAsset.h"
#include "engine/assets/StandardLoaders.h"
#include "engine/io/Bytes.h"

namespace engine::loaders {

namespace {

std::string_view textOf(const io::Bytes& bytes) {
    return io::StripBom(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace

// Both parsers log a malformed file with its name and give nothing.
void addAnimKinds(AssetKinds& kinds) {
    kinds.add<AnimationClip>("animation clip", {".anim"}, [](const io::Bytes& bytes, const LoadContext& c) {
        return std::shared_ptr<Asset>(AnimationClip::parse(textOf(bytes), c.label));
    });
    kinds.add<CurveAsset>("curve", {".curve"}, [](const io::Bytes& bytes, const LoadContext& c) {
        return std::shared_ptr<Asset>(CurveAsset::parse(textOf(bytes), c.label));
    });
}

} // namespace engine::loaders
