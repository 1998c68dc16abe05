#pragma once
// Reading, writing and remapping a component's serialised fields. A
// component lists its fields once, in Component::serialize:
//
//   void serialize(engine::FieldArchive& ar) override {
//       ar("speed", speed)("target", target)("clip", clip)("points", points);
//   }
//
// Field types: bool, integers, floats, strings, enums (as integers unless the
// enum has an nlohmann-json mapping), vec2/3/4, quat (Euler degrees), Bounds,
// std::vector / std::map of these, nested records with a
// `void serialize(engine::FieldArchive&)` member, Ref<T> (a path inside the
// same tree: "" the tree root, "a/b" a descendant, null none) and
// std::shared_ptr<A> for A derived from Asset (a resource path, resolved
// through the AssetResolver). Anything nlohmann-json can convert works too.
//
// In Load mode, missing keys leave the field as it is; a value of the wrong
// type is reported as an error and leaves the field as it is. In Remap mode
// (instantiate), Refs into the original tree are pointed at the copy.

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Json.h"
#include "engine/scene/Ref.h"

namespace engine {

class FieldArchive {
public:
    enum class Mode { Load, Save, Remap };

    // Maps the objects and components of an original tree to their copies.
    using RemapTable = std::unordered_map<const Object*, Object*>;

    // Load from / save into `json` (an object). `root` is the tree root that
    // Ref paths are relative to. `context` names the component in messages.
    // `nestedRoot`, when given, is a tree inside `root` (the top-level object
    // holding the component) that a path naming nothing from `root` is tried
    // from, so a template laid whole into a scene keeps its own paths.
    static FieldArchive loader(const nlohmann::json& json, const GameObject* root,
                               const AssetResolver* resolver, std::string context,
                               const GameObject* nestedRoot = nullptr);
    static FieldArchive saver(nlohmann::json& json, const GameObject* root);
    static FieldArchive remapper(const RemapTable& table);

    Mode mode() const { return mode_; }
    bool loading() const { return mode_ == Mode::Load; }
    bool saving() const { return mode_ == Mode::Save; }
    // Errors met while loading (each is also logged).
    int errorCount() const { return *errors_; }

    template <typename T> FieldArchive& operator()(std::string_view name, T& value);

private:
    FieldArchive(Mode m) : mode_(m), errors_(std::make_shared<int>(0)) {}

    template <typename T> void loadValue(const nlohmann::json& j, T& value, std::string_view name);
    template <typename T> nlohmann::json saveValue(const T& value);
    template <typename T> void remapValue(T& value);

    // Non-template helpers.
    GameObject* resolvePath(const nlohmann::json& j, std::string_view field);
    nlohmann::json pathOf(const Object* target) const;
    Object* remapped(const Object* original) const;
    std::shared_ptr<Asset> resolveAsset(const nlohmann::json& j, const std::type_info& type,
                                        std::string_view field);
    void fail(std::string_view field, std::string_view what);
    FieldArchive child(const nlohmann::json* in, nlohmann::json* out) const;

    template <typename T> struct IsRef : std::false_type {};
    template <typename T> struct IsRef<Ref<T>> : std::true_type { using type = T; };
    template <typename T> struct IsVector : std::false_type {};
    template <typename T, typename A> struct IsVector<std::vector<T, A>> : std::true_type { using type = T; };
    template <typename T> struct IsAsset : std::false_type {};
    template <typename T>
    requires std::is_base_of_v<Asset, T>
    struct IsAsset<std::shared_ptr<T>> : std::true_type {
        using type = T;
    };
    template <typename T> struct IsMap : std::false_type {};
    template <typename K, typename V, typename C, typename A>
    struct IsMap<std::map<K, V, C, A>> : std::true_type {};
    template <typename T> static constexpr bool hasSerialize = requires(T& t, FieldArchive& a) {
        t.serialize(a);
    };

    Mode mode_;
    const nlohmann::json* in_ = nullptr;
    nlohmann::json* out_ = nullptr;
    const GameObject* root_ = nullptr;
    const GameObject* nestedRoot_ = nullptr;
    const AssetResolver* resolver_ = nullptr;
    const RemapTable* table_ = nullptr;
    std::string context_;
    std::shared_ptr<int> errors_;
};

// ---- templates ----

template <typename T> FieldArchive& FieldArchive::operator()(std::string_view name, T& value) {
    switch (mode_) {
    case Mode::Load:
        if (in_ && in_->is_object()) {
            auto it = in_->find(name);
            if (it != in_->end())
                loadValue(*it, value, name);
        }
        break;
    case Mode::Save:
        if (out_)
            (*out_)[std::string(name)] = saveValue(value);
        break;
    case Mode::Remap:
        remapValue(value);
        break;
    }
    return *this;
}

template <typename T> void FieldArchive::loadValue(const nlohmann::json& j, T& value, std::string_view name) {
    if constexpr (IsRef<T>::value) {
        using U = typename IsRef<T>::type;
        GameObject* o = resolvePath(j, name);
        if constexpr (std::is_same_v<U, GameObject>) {
            value.reset(o);
        } else {
            U* c = o ? o->get<U>() : nullptr;
            if (o && !c)
                fail(name, "no component of the wanted type at \"" + j.get<std::string>() + "\"");
            value.reset(c);
        }
    } else if constexpr (IsAsset<T>::value) {
        using U = typename IsAsset<T>::type;
        value = std::dynamic_pointer_cast<U>(resolveAsset(j, typeid(U), name));
    } else if constexpr (hasSerialize<T>) {
        if (!j.is_object())
            return fail(name, "expected an object");
        FieldArchive sub = child(&j, nullptr);
        value.serialize(sub);
    } else if constexpr (IsVector<T>::value && !std::is_same_v<typename IsVector<T>::type, bool>) {
        if (!j.is_array())
            return fail(name, "expected an array");
        T out(j.size());
        for (std::size_t i = 0; i < j.size(); ++i)
            loadValue(j[i], out[i], name);
        value = std::move(out);
    } else {
        try {
            value = j.get<T>();
        } catch (const nlohmann::json::exception& e) {
            fail(name, e.what());
        }
    }
}

template <typename T> nlohmann::json FieldArchive::saveValue(const T& value) {
    if constexpr (IsRef<T>::value) {
        return pathOf(value.get());
    } else if constexpr (IsAsset<T>::value) {
        return value ? nlohmann::json(value->resourcePath()) : nlohmann::json(nullptr);
    } else if constexpr (hasSerialize<T>) {
        nlohmann::json j = nlohmann::json::object();
        FieldArchive sub = child(nullptr, &j);
        const_cast<T&>(value).serialize(sub);
        return j;
    } else if constexpr (IsVector<T>::value && !std::is_same_v<typename IsVector<T>::type, bool>) {
        nlohmann::json j = nlohmann::json::array();
        for (const auto& v : value)
            j.push_back(saveValue(v));
        return j;
    } else {
        return nlohmann::json(value);
    }
}

template <typename T> void FieldArchive::remapValue(T& value) {
    if constexpr (IsRef<T>::value) {
        using U = typename IsRef<T>::type;
        if (Object* o = remapped(value.get()))
            value.reset(dynamic_cast<U*>(o));
    } else if constexpr (hasSerialize<T>) {
        value.serialize(*this);
    } else if constexpr (IsVector<T>::value && !std::is_same_v<typename IsVector<T>::type, bool>) {
        for (auto& v : value)
            remapValue(v);
    } else if constexpr (IsMap<T>::value) {
        for (auto& kv : value)
            remapValue(kv.second);
    }
}

} // namespace engine
