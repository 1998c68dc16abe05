/*
 * Makes sprites in two ways: from a JSON file that names a texture and an optional region, and
 * from a picture file taken whole. Both get the texture through the context's resolver and decode
 * no pixels themselves. Problems found by readSprite are thrown, and loadSpriteFile turns them
 * into one log line and a null result.
 */
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/ResourcePath.h"
#include "engine/assets/StandardLoaders.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine::loaders {

namespace {

// Null covers three cases: no resolver, a path that does not load, and an asset that is not a
// Texture. Callers need just one check.
std::shared_ptr<Texture> textureAt(const std::string& path, const LoadContext& context) {
    auto asset = context.resolver && *context.resolver ? (*context.resolver)(path, typeid(Texture)) : nullptr;
    return std::dynamic_pointer_cast<Texture>(asset);
}

// A picture file asked for as a sprite: the whole picture, sharing the texture
// that a request for the texture itself gives.
std::shared_ptr<Asset> loadWholeSprite(const io::Bytes&, const LoadContext& context) {
    // Asks for the same path again, this time as a Texture, which is why the bytes passed in go
    // unused.
    auto texture = textureAt(context.path, context);
    if (!texture)
        return nullptr; // the texture loader has logged why
    return std::make_shared<ui::Sprite>(std::move(texture), std::string(resourcepath::stem(context.path)));
}

// {"texture": "UI/Sheet", "rect": [x, y, width, height], "name": "medal"}: a
// region of a picture in its pixels, origin at the picture's bottom-left.
std::shared_ptr<ui::Sprite> readSprite(const nlohmann::json& j, const LoadContext& context) {
    if (!j.is_object())
        throw std::invalid_argument("a sprite must be a JSON object");
    const std::string path = j.at("texture").get<std::string>();
    auto texture = textureAt(path, context);
    if (!texture)
        throw std::invalid_argument("no texture \"" + path + "\"");
    const glm::vec2 size(float(texture->width()), float(texture->height()));
    // Without a rect the sprite covers the whole picture.
    ui::Rect region{{0, 0}, size};
    if (j.contains("rect")) {
        const auto r = j.at("rect").get<std::vector<float>>();
        if (r.size() != 4)
            throw std::invalid_argument("\"rect\" must be [x, y, width, height]");
        region = {{r[0], r[1]}, {r[2], r[3]}};
        const glm::vec2 hi = region.max();
        // Touching the far edge is allowed, crossing it is not. In a 128 x 64 picture [10, 20, 64,
        // 32] reaches (74, 52) and passes; with x at 70 it would reach 134 and be rejected.
        if (!(region.size.x > 0 && region.size.y > 0) || region.min.x < 0 || region.min.y < 0 ||
            hi.x > size.x || hi.y > size.y)
            throw std::invalid_argument("\"rect\" is empty or leaves the " +
                                        std::to_string(texture->width()) + " x " +
                                        std::to_string(texture->height()) + " picture");
    }
    return std::make_shared<ui::Sprite>(std::move(texture), region,
                                        j.value("name", std::string(resourcepath::stem(context.path))));
}

std::shared_ptr<Asset> loadSpriteFile(const io::Bytes& bytes, const LoadContext& context) {
    auto json = parseJson(bytes, context);
    if (!json)
        return nullptr;
    // Missing keys and wrong value types throw from the JSON library, and end here the same way as
    // readSprite's own checks.
    try {
        return readSprite(*json, context);
    } catch (const std::exception& e) {
        log::error("assets: " + context.label + ": bad sprite: " + e.what());
        return nullptr;
    }
}

} // namespace

// Both entries produce the same type, so the file suffix decides which loader runs.
void addUiKinds(AssetKinds& kinds) {
    kinds.add<ui::Sprite>("sprite", {".sprite"}, loadSpriteFile);
    kinds.add<ui::Sprite>("picture sprite", {".png", ".jpg", ".jpeg"}, loadWholeSprite);
}

} // namespace engine::loaders
