#pragma once
// The kinds of asset the loaders know: for each, the asset type it makes, the
// file extensions it reads and the function that turns a file's bytes into
// the asset. A request names the type it wants; only the kinds of that type
// are looked at (every kind when the request asks for the base Asset), so a
// path naming a file of another kind yields nothing.
//
// A loader reports a bad file itself, with one log line naming
// `context.label`, and answers nullptr.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/io/Bytes.h"
#include "engine/scene/Asset.h"

namespace engine {

class World;
class AssetSource;

struct LoadContext {
    std::string path;  // the resource path being loaded
    std::string label; // names the file in log lines
    World* world = nullptr;
    // Resolves the asset's own references (same source first, then the built-in resources).
    const AssetResolver* resolver = nullptr;
    // The source and file being read, for formats that refer to further files (glTF buffers).
    const AssetSource* source = nullptr;
    std::string file;
};

struct AssetKind {
    using Loader = std::function<std::shared_ptr<Asset>(const io::Bytes& bytes, const LoadContext& context)>;
    // Makes an asset for a path that has no file (built-in primitives); may be empty.
    using Generator = std::function<std::shared_ptr<Asset>(std::string_view path)>;

    std::string name; // "template", "texture", ... (log lines)
    std::type_index type;
    std::vector<std::string> extensions; // with the dot, lower case: ".png"
    Loader load;
    Generator generate;
};

class AssetKinds {
public:
    // Every kind this build knows (templates, scenes, meshes, textures,
    // materials, shaders, audio clips, animation clips, curves, animator
    // controllers, sprites).
    static AssetKinds standard();

    void add(AssetKind kind);
    template <typename T>
    void add(std::string name, std::vector<std::string> extensions, AssetKind::Loader load,
             AssetKind::Generator generate = {}) {
        add(AssetKind{std::move(name), typeid(T), std::move(extensions), std::move(load),
                      std::move(generate)});
    }

    // The kinds answering a request for `type`, in registration order.
    std::vector<const AssetKind*> forType(const std::type_info& type) const;
    // The kind reading files with this extension (any case), or nullptr.
    const AssetKind* forExtension(std::string_view extension) const;
    // The first kind reading this extension that answers a request for `type`
    // (a picture answers as a texture and as a sprite), or nullptr.
    const AssetKind* forExtension(std::string_view extension, const std::type_info& type) const;
    const std::vector<AssetKind>& all() const { return kinds_; }

private:
    std::vector<AssetKind> kinds_;
};

} // namespace engine
