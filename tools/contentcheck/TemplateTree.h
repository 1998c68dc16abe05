#pragma once
// Walking the JSON of a template or scene: objects with "name", "tag",
// "layer", "components" ({"type", "fields"}) and "children".

#include <functional>
#include <string>
#include <vector>

#include "engine/io/Json.h"

namespace tools::contentcheck {

using Json = engine::io::json::Json;

// Calls fn on every object of the tree with its path from the root ("" for the root).
void forEachNode(const Json& tree, const std::function<void(const Json& node, const std::string& path)>& fn);
// The object named `name`, or a path "a/b" below the root, anywhere in the tree; nullptr when none.
const Json* findNode(const Json& tree, const std::string& name);
// The node's components (an empty list when it has none).
const Json& components(const Json& node);
// The component of that type on the node, or nullptr.
const Json* component(const Json& node, const std::string& type);
// A component's fields (an empty object when it has none).
const Json& fields(const Json& component);

} // namespace tools::contentcheck
