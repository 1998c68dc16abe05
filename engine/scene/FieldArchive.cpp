/*
 * Sets up the archives that load, save or remap component fields, and turns object and asset
 * references into JSON and back. Objects are stored as paths from a root, so loading needs a tree
 * in which to look them up. A bad value does not stop a load: it is logged, counted and read as
 * null.
 */
#include "engine/scene/FieldArchive.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

FieldArchive FieldArchive::loader(const nlohmann::json& json, const GameObject* root,
                                  const AssetResolver* resolver, std::string context,
                                  const GameObject* nestedRoot) {
    FieldArchive a(Mode::Load);
    a.in_ = &json;
    a.root_ = root;
    a.nestedRoot_ = nestedRoot;
    a.resolver_ = resolver;
    a.context_ = std::move(context);
    return a;
}

FieldArchive FieldArchive::saver(nlohmann::json& json, const GameObject* root) {
    FieldArchive a(Mode::Save);
    a.out_ = &json;
    a.root_ = root;
    return a;
}

FieldArchive FieldArchive::remapper(const RemapTable& table) {
    FieldArchive a(Mode::Remap);
    a.table_ = &table;
    return a;
}

FieldArchive FieldArchive::child(const nlohmann::json* in, nlohmann::json* out) const {
    // Copying keeps the mode, roots, resolver and context, so nested values follow the same rules
    // as their parent.
    FieldArchive a(*this);
    a.in_ = in;
    a.out_ = out;
    return a; // shares the error count
}

void FieldArchive::fail(std::string_view field, std::string_view what) {
    ++*errors_;
    log::error("fields of \"" + context_ + "\": \"" + std::string(field) + "\": " + std::string(what));
}

GameObject* FieldArchive::resolvePath(const nlohmann::json& j, std::string_view field) {
    if (j.is_null())
        return nullptr;
    if (!j.is_string()) {
        fail(field, "a reference must be a path string or null");
        return nullptr;
    }
    if (!root_) {
        fail(field, "a reference needs a tree to resolve in");
        return nullptr;
    }
    const std::string path = j.get<std::string>();
    // The main tree is searched first, so a path present in both trees gives the object under
    // `root_`; the nested tree only fills gaps.
    GameObject* target = root_->findPath(path);
    if (!target && nestedRoot_)
        target = nestedRoot_->findPath(path);
    if (!target)
        fail(field, "no object at \"" + path + "\"");
    return target;
}

nlohmann::json FieldArchive::pathOf(const Object* target) const {
    if (!target)
        return nullptr;
    const GameObject* obj = dynamic_cast<const GameObject*>(target);
    // A component is written as the path of its object, so the path alone does not tell which
    // component was meant.
    if (!obj)
        if (auto* c = dynamic_cast<const Component*>(target))
            obj = &c->gameObject();
    if (!obj)
        return nullptr;
    // The root itself counts as inside. Any other object must be below it, since a path from this
    // root could not reach it otherwise.
    if (root_ && obj != root_ && !obj->isChildOf(*root_))
        return nullptr; // outside the tree
    return obj->pathFrom(root_);
}

Object* FieldArchive::remapped(const Object* original) const {
    if (!original || !table_)
        return nullptr;
    auto it = table_->find(original);
    // Null means the original has no entry in the table; no error is counted, so the caller
    // decides what becomes of the reference.
    return it == table_->end() ? nullptr : it->second;
}

std::shared_ptr<Asset> FieldArchive::resolveAsset(const nlohmann::json& j, const std::type_info& type,
                                                  std::string_view field) {
    if (j.is_null())
        return nullptr;
    if (!j.is_string()) {
        fail(field, "an asset must be a resource path string or null");
        return nullptr;
    }
    // Either the pointer or the function it points to may be empty, and calling an empty
    // std::function would throw.
    if (!resolver_ || !*resolver_) {
        fail(field, "no asset resolver for \"" + j.get<std::string>() + "\"");
        return nullptr;
    }
    auto a = (*resolver_)(j.get<std::string>(), type);
    if (!a)
        fail(field, "no asset at \"" + j.get<std::string>() + "\"");
    return a;
}

} // namespace engine
