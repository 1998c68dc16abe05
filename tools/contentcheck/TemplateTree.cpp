/*
 * Walks a JSON tree depth first and gives the rule code access to its nodes, components and
 * fields. forEachNode and findNode share one walk. The pointers and references handed out point
 * into the caller's tree, which must outlive them, or to static empty values.
 */
#include "tools/contentcheck/TemplateTree.h"

namespace tools::contentcheck {

namespace {

// Function statics, so a returned reference stays valid for later use.
const Json& empty(bool object) {
    static const Json list = Json::array(), obj = Json::object();
    return object ? obj : list;
}

void walk(const Json& node, const std::string& path,
          const std::function<void(const Json&, const std::string&)>& fn) {
    if (!node.is_object())
        return;
    fn(node, path);
    const auto kids = node.find("children");
    if (kids == node.end() || !kids->is_array())
        return;
    for (const Json& child : *kids) {
        // The root's name is not part of any path: below a root "Bow", child "Body" has the path
        // "Body".
        const std::string name = child.is_object() ? child.value("name", std::string()) : std::string();
        walk(child, path.empty() ? name : path + "/" + name, fn);
    }
}

} // namespace

void forEachNode(const Json& tree, const std::function<void(const Json&, const std::string&)>& fn) {
    walk(tree, "", fn);
}

const Json* findNode(const Json& tree, const std::string& name) {
    const Json* found = nullptr;
    forEachNode(tree, [&](const Json& node, const std::string& path) {
        // The walk cannot be stopped early, so this test keeps the first match. "a/b" also matches
        // deeper down, as in "x/a/b".
        if (!found &&
            (path == name || path.ends_with("/" + name) || node.value("name", std::string()) == name))
            found = &node;
    });
    return found;
}

const Json& components(const Json& node) {
    const auto it = node.find("components");
    return it != node.end() && it->is_array() ? *it : empty(false);
}

const Json* component(const Json& node, const std::string& type) {
    for (const Json& c : components(node))
        if (c.is_object() && c.value("type", std::string()) == type)
            return &c;
    return nullptr;
}

const Json& fields(const Json& comp) {
    const auto it = comp.find("fields");
    return it != comp.end() && it->is_object() ? *it : empty(true);
}

} // namespace tools::contentcheck
