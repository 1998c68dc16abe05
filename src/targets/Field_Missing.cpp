/*
 * Puts shaders back on the scenery of six fields. MakeUp passes the field's name to getMissing,
 * which lowers its case, lets handlerOf pick the matching handler and returns that handler's list
 * of object paths and shader names. MakeUp then looks up each path and hands the object's mesh
 * renderer to SetSharedShader. Nothing is kept between calls, so the paths must match the scene's
 * object names at the time of the call.
 */
#include "src/targets/Field_Missing.h"

#include <algorithm>
#include <cctype>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Tarvo::Missing {

namespace {
constexpr const char* kTransparent = "ETC+Alpha/Unlit/Transparent";
}

// The one field here that takes the cutout shader instead of kTransparent.
std::vector<MissingFieldSuit> Archery_Field_Missing::getMissing() const {
    return {{"Archery/Archery/Archery_alpha", "ETC+Alpha/Unlit/Transparent Cutout"}};
}
std::vector<MissingFieldSuit> City_Field_Missing::getMissing() const {
    return {{"back03/Object001", kTransparent}};
}
std::vector<MissingFieldSuit> Citynight_Field_Missing::getMissing() const {
    return {{"citynight/Object990", kTransparent}};
}
std::vector<MissingFieldSuit> Field_Field_Missing::getMissing() const {
    return {{"field/Object1070", kTransparent}};
}
std::vector<MissingFieldSuit> Forest_Field_Missing::getMissing() const {
    return {{"huntingzone/Dummy_huntingzone/Cylinder023", kTransparent},
            {"huntingzone/Dummy_huntingzone/Object1004", kTransparent}};
}
std::vector<MissingFieldSuit> London_Field_Missing::getMissing() const {
    return {{"London/London/Object043", kTransparent}};
}

std::string LowerName(std::string text) {
    // The character goes in as unsigned char because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Compares exactly, so the name must already be in lower case: "London" would match nothing,
// "london" does.
std::unique_ptr<IField_Missing_Rebuild> Field_Missing::handlerOf(const std::string& lowerName) {
    if (lowerName == "archery")
        return std::make_unique<Archery_Field_Missing>();
    if (lowerName == "city")
        return std::make_unique<City_Field_Missing>();
    if (lowerName == "citynight")
        return std::make_unique<Citynight_Field_Missing>();
    if (lowerName == "field")
        return std::make_unique<Field_Field_Missing>();
    if (lowerName == "forest")
        return std::make_unique<Forest_Field_Missing>();
    if (lowerName == "london")
        return std::make_unique<London_Field_Missing>();
    return nullptr;
}

std::optional<std::vector<MissingFieldSuit>> Field_Missing::getMissing(const std::string& field_name) {
    auto handler = handlerOf(LowerName(field_name));
    if (!handler)
        return std::nullopt;
    return handler->getMissing();
}

void Field_Missing::MakeUp(const std::string& field_name) {
    const auto repairs = getMissing(field_name);
    if (!repairs)
        return;
    // An object not found skips only its own repair; the field's other repairs still run.
    for (const MissingFieldSuit& suit : *repairs)
        if (engine::GameObject* go = engine::GameObject::findByPath(suit.GoInHierarchy))
            SetSharedShader(go->get<engine::MeshRenderer>(), suit.ShaderName);
}

} // namespace Tarvo::Missing
