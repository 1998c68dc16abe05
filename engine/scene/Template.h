#pragma once
// An in-memory prototype tree: objects and components with their field values,
// outside every scene (no hooks run on it, lookups never see it).
// Instantiating copies it without parsing anything again.
//
// JSON node form (every key optional except "name"):
//   { "name": "Bow", "tag": "Target", "layer": 3 or "Arrow", "active": true,
//     "position": [x,y,z], "rotation": [ex,ey,ez] (Euler degrees), "scale": [x,y,z],
//     "components": [ { "type": "BoxCollider", "enabled": true, "fields": { ... } } ],
//     "children": [ nodes... ] }
// Field references to objects/components of the same tree are paths from the
// template root ("" = the root, "a/b" = a descendant); see FieldArchive.h.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/Asset.h"
#include "engine/scene/GameObject.h"

namespace engine {

class World;
class Scene;

class Template : public Asset {
public:
    // An empty prototype with one root object, to fill in code.
    explicit Template(World& world, std::string rootName = "Template");
    ~Template() override;
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    // Builds a template from a JSON node tree. Unknown component types, bad
    // values and unresolved references are logged as errors and skipped; a
    // node that is not an object, or has no name, fails the whole build
    // (nullptr, `error` set when given).
    static std::shared_ptr<Template> fromJson(const nlohmann::json& node, World& world,
                                              const AssetResolver* resolver = nullptr,
                                              std::string* error = nullptr);
    // A snapshot of a live object and its subtree.
    static std::shared_ptr<Template> fromObject(const GameObject& original);

    GameObject& root() { return *root_; }
    const GameObject& root() const { return *root_; }
    World& world() const { return *world_; }
    // The JSON node form of the tree (registered component types only).
    nlohmann::json toJson() const;

    // Copies of the tree, as GameObject::instantiate.
    GameObject& instantiate() const;
    GameObject& instantiate(GameObject* parent) const;
    GameObject& instantiate(const vec3& position, const quat& rotation, GameObject* parent = nullptr) const;
    GameObject& instantiate(Scene& scene) const;

private:
    struct Io; // JSON reading and writing of node trees
    World* world_;
    std::unique_ptr<GameObject> root_;
};

} // namespace engine
