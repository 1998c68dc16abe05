/*
 * Converts between JSON node trees, live objects and prototype trees that can be copied into the
 * world. Reading takes two passes: Io::buildNode creates the objects and components and collects
 * their field blocks, then fromJson feeds each block to its component's serialize(). Writing uses
 * the same serialize() with a saving archive, so one method per component covers both directions.
 * The instantiate overloads hand the tree to the World and leave the prototype in place.
 */
#include "engine/scene/Template.h"

#include "engine/base/Log.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/World.h"

namespace engine {

Template::Template(World& world, std::string rootName)
    : world_(&world), root_(std::make_unique<GameObject>(std::move(rootName))) {
    root_->world_ = world_;
    root_->prototype_ = true;
}

Template::~Template() = default;

struct Template::Io {
    // Borrows both pointers: the component belongs to the tree being built and the JSON to the
    // caller of fromJson, so an entry must be used before either goes away.
    struct PendingFields {
        Component* component;
        const nlohmann::json* fields;
    };

    // Fills an object that already exists and recurses into its children. False aborts the whole
    // build with the reason in error, while lesser problems are logged and the build goes on.
    static bool buildNode(const nlohmann::json& node, GameObject& obj, World& world,
                          std::vector<PendingFields>& fields, std::string& error) {
        if (!node.is_object()) {
            error = "a node is not a JSON object";
            return false;
        }
        auto name = node.find("name");
        if (name == node.end() || !name->is_string()) {
            error = "a node has no name";
            return false;
        }
        obj.name(name->get<std::string>());
        const std::string where = "template node \"" + obj.name() + "\": ";
        // One try block covers all these keys, so the first bad value skips those after it. With
        // "active": "yes", the tag and layer are already set, position, rotation and scale keep
        // their defaults, and components and children are still built.
        try {
            if (auto t = node.find("tag"); t != node.end())
                obj.tag(t->get<std::string>());
            if (auto l = node.find("layer"); l != node.end()) {
                if (l->is_string()) {
                    const int idx = world.layers().toLayer(l->get<std::string>());
                    if (idx < 0)
                        log::error(where + "unknown layer \"" + l->get<std::string>() + "\"");
                    else
                        obj.layer(idx);
                } else {
                    obj.layer(l->get<int>());
                }
            }
            if (auto a = node.find("active"); a != node.end())
                obj.activeSelf_ = a->get<bool>();
            Transform& tr = obj.transform();
            if (auto p = node.find("position"); p != node.end())
                tr.localPosition(p->get<vec3>());
            if (auto r = node.find("rotation"); r != node.end())
                tr.localRotation(r->get<quat>());
            if (auto s = node.find("scale"); s != node.end())
                tr.localScale(s->get<vec3>());
        } catch (const nlohmann::json::exception& e) {
            log::error(where + e.what());
        }
        if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
            for (const auto& cj : *comps) {
                auto type = cj.find("type");
                // On a value that is not an object, find() returns end(), so such an entry is
                // logged and skipped like one without a type.
                if (!cj.is_object() || type == cj.end() || !type->is_string()) {
                    log::error(where + "a component has no type");
                    continue;
                }
                Component* c = world.components().create(obj, type->get<std::string>());
                if (!c) {
                    log::error(where + "unknown component type \"" + type->get<std::string>() + "\"");
                    continue;
                }
                // Applies only to components that are Behaviours; on others, or with a value that
                // is not a boolean, the key is ignored.
                if (auto en = cj.find("enabled"); en != cj.end() && en->is_boolean())
                    if (auto* b = dynamic_cast<Behaviour*>(c))
                        b->enabled(en->get<bool>());
                if (auto f = cj.find("fields"); f != cj.end())
                    fields.push_back({c, &*f});
            }
        }
        if (auto kids = node.find("children"); kids != node.end() && kids->is_array()) {
            for (const auto& kj : *kids) {
                // The name is a placeholder, since buildNode sets the real one or fails.
                auto child = std::make_unique<GameObject>(std::string());
                child->world_ = &world;
                child->prototype_ = true;
                child->parent_ = &obj;
                GameObject& ref = *child;
                // The parent takes ownership before the recursion, so a failure further down frees
                // the partial tree together with its root. The reference stays valid because
                // moving a unique_ptr does not move the object.
                obj.children_.push_back(std::move(child));
                if (!buildNode(kj, ref, world, fields, error))
                    return false;
            }
        }
        return true;
    }

    // Writes one node and recurses with the same root, which the archive needs at each depth. An
    // empty tag, layer 0 and the active and enabled states are left out at their defaults, while
    // position, rotation and scale are written each time.
    static nlohmann::json nodeJson(const GameObject& obj, const GameObject& root, const World& world) {
        nlohmann::json j;
        j["name"] = obj.name();
        if (!obj.tag().empty())
            j["tag"] = obj.tag();
        if (obj.layer() != 0)
            j["layer"] = obj.layer();
        if (!obj.activeSelf())
            j["active"] = false;
        const Transform& t = obj.transform();
        j["position"] = t.localPosition();
        j["rotation"] = t.localRotation();
        j["scale"] = t.localScale();
        nlohmann::json comps = nlohmann::json::array();
        for (Component* c : obj.components()) {
            const std::string_view type = c->typeName();
            // A component without a type name could not be created again by buildNode, so it is
            // left out.
            if (type.empty())
                continue;
            nlohmann::json cj;
            cj["type"] = std::string(type);
            if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->enabled())
                cj["enabled"] = false;
            nlohmann::json fields = nlohmann::json::object();
            FieldArchive saver = FieldArchive::saver(fields, &root);
            c->serialize(saver);
            if (!fields.empty())
                cj["fields"] = std::move(fields);
            comps.push_back(std::move(cj));
        }
        if (!comps.empty())
            j["components"] = std::move(comps);
        nlohmann::json kids = nlohmann::json::array();
        for (GameObject* k : obj.children())
            kids.push_back(nodeJson(*k, root, world));
        if (!kids.empty())
            j["children"] = std::move(kids);
        return j;
    }
};

std::shared_ptr<Template> Template::fromJson(const nlohmann::json& node, World& world,
                                             const AssetResolver* resolver, std::string* error) {
    auto t = std::make_shared<Template>(world);
    // Declared outside the build so that it gathers the blocks of the whole tree; its pointers
    // stay valid because node outlives this call.
    std::vector<Io::PendingFields> fields;
    std::string err;
    if (!Io::buildNode(node, *t->root_, world, fields, err)) {
        log::error("template: " + err);
        if (error)
            *error = err;
        return nullptr;
    }
    // Fields last, so references can name any object of the tree.
    for (const auto& f : fields) {
        const std::string context =
            f.component->gameObject().pathFrom(nullptr) + "/" + std::string(f.component->typeName());
        // The top-level object holding the component: a template laid whole
        // into a scene names its objects from there.
        const GameObject* top = &f.component->gameObject();
        // Climbs to the ancestor directly below the root. For a component on root/Arm/Hand, top
        // goes from Hand to Arm and stops, so nested is Arm; for one on the root itself, nested is
        // null.
        while (top->parent() && top->parent() != t->root_.get())
            top = top->parent();
        const GameObject* nested = top == t->root_.get() ? nullptr : top;
        FieldArchive loader = FieldArchive::loader(*f.fields, t->root_.get(), resolver, context, nested);
        f.component->serialize(loader);
    }
    return t;
}

std::shared_ptr<Template> Template::fromObject(const GameObject& original) {
    // An object that has no world falls back on the current one.
    World& world = original.world_ ? *original.world_ : World::current();
    auto t = std::make_shared<Template>(world, original.name());
    FieldArchive::RemapTable table;
    // The clone replaces the root made by the constructor. cloneTree must run first, because
    // finishInstantiate works on the new tree with the same remap table.
    t->root_ = world.cloneTree(original, table, true);
    world.finishInstantiate(*t->root_, table);
    return t;
}

nlohmann::json Template::toJson() const {
    // The root is passed twice, as the first node to write and as the fixed base for the archive.
    return Io::nodeJson(*root_, *root_, *world_);
}

GameObject& Template::instantiate() const {
    return world_->instantiate(*root_, nullptr, false);
}

GameObject& Template::instantiate(GameObject* parent) const {
    return world_->instantiate(*root_, parent, true);
}

GameObject& Template::instantiate(const vec3& position, const quat& rotation, GameObject* parent) const {
    return world_->instantiate(*root_, position, rotation, parent);
}

GameObject& Template::instantiate(Scene& scene) const {
    // A template registered with SceneManager does not come through here; its builder calls
    // instantiateScene, which makes the root's children the scene's roots.
    return world_->instantiate(*root_, scene);
}

} // namespace engine
