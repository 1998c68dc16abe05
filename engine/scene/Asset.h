#pragma once
// The base of every loaded asset (textures, clips, materials, templates...).
// Assets are shared and reference-counted (std::shared_ptr); a component field
// holding one keeps it loaded. Templates and scenes name an asset by its
// resource path, resolved through an AssetResolver that engine/assets supplies.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

class Asset {
public:
    virtual ~Asset() = default;
    // The resource path the asset was loaded from ("" when made in code).
    const std::string& resourcePath() const { return resourcePath_; }
    void resourcePath(std::string p) { resourcePath_ = std::move(p); }

private:
    std::string resourcePath_;
};

// Loads the asset at a resource path, expecting the given type; nullptr when
// there is none (the caller logs).
using AssetResolver =
    std::function<std::shared_ptr<Asset>(std::string_view path, const std::type_info& expected)>;

} // namespace engine
