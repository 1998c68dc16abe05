#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/CurveAsset.h"
#include "engine/assets/StandardLoaders.h"
#include "engine/io/Bytes.h"

namespace engine::loaders {

namespace {

std::string_view textOf(const io::Bytes& bytes) {
    return io::StripBom(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace

// The parsers log a malformed file with its name and give nothing.
void addAnimKinds(AssetKinds& kinds) {
    kinds.add<AnimationClip>("animation clip", {".anim"}, [](const io::Bytes& bytes, const LoadContext& c) {
        return std::shared_ptr<Asset>(AnimationClip::parse(textOf(bytes), c.label));
    });
    kinds.add<CurveAsset>("curve", {".curve"}, [](const io::Bytes& bytes, const LoadContext& c) {
        return std::shared_ptr<Asset>(CurveAsset::parse(textOf(bytes), c.label));
    });
    // A controller's clips given as text are resource paths, loaded like any
    // reference of the file (its own source first, then the built-in resources).
    kinds.add<AnimatorController>(
        "animator controller", {".controller"}, [](const io::Bytes& bytes, const LoadContext& c) {
            const AnimatorController::ClipResolver clips = [&c](std::string_view path) {
                auto asset = c.resolver && *c.resolver ? (*c.resolver)(path, typeid(AnimationClip)) : nullptr;
                return std::dynamic_pointer_cast<AnimationClip>(asset);
            };
            return std::shared_ptr<Asset>(AnimatorController::parse(textOf(bytes), c.label, clips));
        });
}

} // namespace engine::loaders
