#pragma once
// Type name -> factory for components, so that templates and scenes stored as
// JSON can name their component types. Each module registers its own types
// explicitly at start-up (no static-initialisation tricks):
//
//   void engine::physics::registerComponents(engine::ComponentRegistry& r) {
//       r.add<BoxCollider>("BoxCollider");
//   }
//
// Fields are read and written through Component::serialize (FieldArchive.h).

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

class ComponentRegistry {
public:
    using Factory = std::function<Component&(GameObject&)>;

    // Registers T under `name`. Registering the same type under the same name
    // again is allowed; another type under a taken name is refused (error log).
    template <typename T> bool add(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "T must derive from engine::Component");
        return addFactory(std::move(name), typeid(T), [](GameObject& o) -> Component& { return o.add<T>(); });
    }
    bool addFactory(std::string name, std::type_index type, Factory f);

    bool contains(std::string_view name) const;
    // Adds a component of that type to `obj`; nullptr for an unknown name.
    Component* create(GameObject& obj, std::string_view name) const;
    // The registered name of a type, or "".
    std::string_view nameOf(std::type_index type) const;
    std::vector<std::string> names() const;

private:
    struct Entry {
        std::type_index type;
        Factory factory;
    };
    std::unordered_map<std::string, Entry> byName_;
    std::unordered_map<std::type_index, std::string> byType_;
};

} // namespace engine
