/*
 * Maps names to component factories and types back to names. Templates create components through
 * the first map, while Component::typeName reads the second.
 */
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

bool ComponentRegistry::addFactory(std::string name, std::type_index type, Factory f) {
    auto it = byName_.find(name);
    if (it != byName_.end()) {
        // The factory registered first stays in use.
        if (it->second.type == type)
            return true;
        log::error("ComponentRegistry: the name \"" + name + "\" is taken by another type");
        return false;
    }
    // Copies `name` before the next line moves it away. A type registered under two names can be
    // created by both, but nameOf keeps giving the first.
    byType_.emplace(type, name);
    byName_.emplace(std::move(name), Entry{type, std::move(f)});
    return true;
}

bool ComponentRegistry::contains(std::string_view name) const {
    return byName_.count(std::string(name)) != 0;
}

Component* ComponentRegistry::create(GameObject& obj, std::string_view name) const {
    auto it = byName_.find(std::string(name));
    if (it == byName_.end())
        return nullptr;
    return &it->second.factory(obj);
}

std::string_view ComponentRegistry::nameOf(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? std::string_view{} : std::string_view(it->second);
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [n, e] : byName_)
        out.push_back(n);
    // The map has no fixed order; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace engine
