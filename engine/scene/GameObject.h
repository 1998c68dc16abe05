#pragma once
// Scene objects: a name, a tag, a layer, an active flag, a parent with an
// ordered child list (the order is the draw order for UI), a transform and
// components. A parent owns its children; a scene owns its root objects; a
// Template owns its prototype tree. Objects are created, destroyed and
// instantiated through the current World (the statics below forward to it).

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;
class World;
class Template;

class GameObject final : public Object {
public:
    // Use create()/instantiate(); public for std::make_unique only.
    explicit GameObject(std::string name);
    ~GameObject() override;

    // --- creation, copies and destruction (in the current World) ---
    // A new object at the active scene's root (or under `parent`, local
    // identity pose) with the identity transform. Under a template's object
    // the new object is part of that template.
    static GameObject& create(std::string name, GameObject* parent = nullptr);
    // A deep copy of `original` and its subtree, with components and field
    // values; references inside the copy point into the copy. Named
    // original name + copySuffix. Created hooks run before this returns.
    // This form puts the copy at the active scene's root, at the original's
    // world position and rotation (its local scale).
    static GameObject& instantiate(const GameObject& original);
    // ... under `parent`, keeping the original's local values (nullptr: scene root).
    static GameObject& instantiate(const GameObject& original, GameObject* parent);
    // ... at a world pose, optionally under `parent`.
    static GameObject& instantiate(const GameObject& original, const vec3& position, const quat& rotation,
                                   GameObject* parent = nullptr);
    // ... at the root of a given open scene (e.g. a field loaded additively).
    static GameObject& instantiate(const GameObject& original, Scene& scene);
    static constexpr std::string_view copySuffix = "(Copy)";

    // Destroys at the end of the frame, or after `delay` seconds of game time
    // (then at the end of that frame). Repeated calls do nothing more; nullptr is ignored.
    static void destroy(GameObject* obj, float delay = 0.0f);
    // Destroys at once: hooks run, handles read empty when this returns.
    static void destroyImmediate(GameObject* obj);

    // --- scene-wide lookups (all open scenes, kept objects included) ---
    // First active object with that tag / name.
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findAllWithTag(std::string_view tag);
    static GameObject* findByName(std::string_view name);
    // The active object at "root/child/grandchild" from a scene root.
    static GameObject* findByPath(std::string_view path);
    // The first component of type T on an active object, depth-first over all scenes.
    template <typename T> static T* findFirst() {
        for (GameObject* o : all(false))
            if (T* t = o->get<T>())
                return t;
        return nullptr;
    }
    // Every object of every open scene, depth-first, roots in scene order.
    static std::vector<GameObject*> all(bool includeInactive);

    // --- identity ---
    const std::string& name() const { return name_; }
    void name(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void tag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }
    // 0..31; other values are refused with an error log.
    int layer() const { return layer_; }
    void layer(int l);
    // Sets the layer on this object and every descendant.
    void layerRecursive(int l);

    // --- activity ---
    bool activeSelf() const { return activeSelf_; }
    // Active and every ancestor active.
    bool activeInHierarchy() const;
    // Deactivating stops per-frame hooks and every routine of the subtree;
    // activating runs pending created hooks and the enabled hooks.
    void setActive(bool on);

    // Keeps this root object (and its subtree) across every later scene load.
    // An object below a root is first detached to the root (world pose kept).
    void keepAcrossLoads();
    bool isKeptAcrossLoads() const;
    // A prototype belongs to a Template: no hooks run and lookups never see it.
    bool isPrototype() const { return prototype_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    // The scene the object belongs to (nullptr for prototypes).
    Scene* scene() const;
    World* world() const { return world_; }

    // --- hierarchy ---
    GameObject* parent() const { return parent_; }
    GameObject& root();
    std::size_t childCount() const { return children_.size(); }
    GameObject* child(std::size_t index) const;
    GameObject* firstChild() const { return children_.empty() ? nullptr : children_.front().get(); }
    // A snapshot of the direct children, in order.
    std::vector<GameObject*> children() const;
    std::size_t siblingIndex() const;
    void siblingIndex(std::size_t index);
    bool isChildOf(const GameObject& ancestor) const;
    // Moves the object under `parent` (nullptr: the scene root), as the last
    // child. KeepWorld keeps the world pose, KeepLocal the local values.
    // Refused (error log) when `parent` is this object or one of its descendants.
    void setParent(GameObject* parent, Reparent mode = Reparent::KeepWorld);

    // --- lookups below this object (inactive objects included) ---
    // The descendant at a relative path "a/b/c" ("" = this object).
    GameObject* findPath(std::string_view path) const;
    // Depth-first by name, this object first, children in order.
    GameObject* findDeep(std::string_view name) const;
    // The path of this object below `ancestor` ("" for the ancestor itself).
    std::string pathFrom(const GameObject* ancestor) const;

    // --- components ---
    // Adds a T built from `args`; created/enabled hooks run inside when the object is active.
    template <typename T, typename... Args> T& add(Args&&... args);
    template <typename T> T& addIfMissing();
    // The first component of type T (or derived), or nullptr.
    template <typename T> T* get() const;
    template <typename T> bool has() const { return get<T>() != nullptr; }
    template <typename T> std::vector<T*> getAll() const;
    // This object first, then the ancestors.
    template <typename T> T* getInParent() const;
    // This object first, then depth-first; inactive objects skipped unless asked.
    template <typename T> T* findInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> collectInChildren(bool includeInactive = false) const;
    // A snapshot of the components, in order.
    std::vector<Component*> components() const;
    std::size_t componentCount() const { return components_.size(); }
    // Adds a component by registry name; nullptr (error log) for an unknown name.
    Component* addByName(std::string_view typeName);

    // --- raising hooks (for other engine modules) ---
    // Calls the hook on every live component of this object.
    void raiseCollisionBegin(const Collision& c);
    void raiseTriggerBegin(Collider& other);
    void raisePointerPress();
    void raiseAfterRender();

    // Calls every component method bound under `name` (see Component::bindMethod).
    // Returns false, with a debug log line, when nothing received it; never fails.
    bool sendMessage(std::string_view name, const std::any& arg = {});

private:
    friend class World;
    friend class Template;
    friend class Scene;
    friend class Component;

    template <typename T> static std::unique_ptr<Component> cloneAs(const Component& c);
    Component& attach(std::unique_ptr<Component> c, std::type_index type, Component::Cloner cloner);
    void collectDepthFirst(std::vector<GameObject*>& out, bool includeInactive) const;

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool prototype_ = false;
    bool destroying_ = false;
    Transform transform_{*this};
    World* world_ = nullptr;
    Scene* scene_ = nullptr; // set on roots; children ask their root
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// ---- templates ----

template <typename T> std::unique_ptr<Component> GameObject::cloneAs(const Component& c) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(c));
    } else if constexpr (std::is_default_constructible_v<T>) {
        auto out = std::make_unique<T>();
        out->copyFieldsFrom(c); // through serialize()
        return out;
    } else {
        return nullptr;
    }
}

template <typename T, typename... Args> T& GameObject::add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "add<T>: T must derive from engine::Component");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T&>(attach(std::move(c), typeid(T), &GameObject::cloneAs<T>));
}

template <typename T> T& GameObject::addIfMissing() {
    if (T* c = get<T>())
        return *c;
    return add<T>();
}

template <typename T> T* GameObject::get() const {
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
    return nullptr;
}

template <typename T> std::vector<T*> GameObject::getAll() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
    return out;
}

template <typename T> T* GameObject::getInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* t = o->get<T>())
            return t;
    return nullptr;
}

template <typename T> T* GameObject::findInChildren(bool includeInactive) const {
    std::vector<GameObject*> all;
    collectDepthFirst(all, includeInactive);
    for (GameObject* o : all)
        if (T* t = o->get<T>())
            return t;
    return nullptr;
}

template <typename T> std::vector<T*> GameObject::collectInChildren(bool includeInactive) const {
    std::vector<GameObject*> all;
    collectDepthFirst(all, includeInactive);
    std::vector<T*> out;
    for (GameObject* o : all)
        for (T* t : o->getAll<T>())
            out.push_back(t);
    return out;
}

} // namespace engine
