#pragma once
// The active scene's render settings: ambient light, the sun (may be none),
// the skybox material (may be none; cameras clearing to the sky draw it: its
// "_MainTex" as a panorama turned by "_Rotation" degrees and on by
// "_AngleSpeed" degrees a second of game time, else a gradient from
// "_SkyColor" to "_GroundColor", tinted by "_Tint"), and the lightmap set,
// which can be read and replaced. A scene load (or a field template) sets them; `reset` puts the
// defaults back.

#include <memory>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"
#include "engine/scene/Ref.h"

namespace engine {

class Light;

struct LightmapData {
    std::shared_ptr<Texture> lightmapColor;
    std::shared_ptr<Texture> lightmapDir;
};

class RenderSettings {
public:
    static const Color& ambientLight() { return ambient_; }
    static void ambientLight(const Color& c) { ambient_ = c; }
    // The sun; when unset (or gone), the first enabled directional light.
    static Light* sun();
    static void sun(Light* light);
    static const std::shared_ptr<Material>& skybox() { return skybox_; }
    static void skybox(std::shared_ptr<Material> m) { skybox_ = std::move(m); }
    static void reset();

    // The lighting the lit shaders get this frame.
    static Lighting lighting();

private:
    static Color ambient_;
    static Ref<Light> sun_;
    static std::shared_ptr<Material> skybox_;
};

class LightmapSettings {
public:
    static const std::vector<LightmapData>& lightmaps() { return lightmaps_; }
    static void lightmaps(std::vector<LightmapData> set) { lightmaps_ = std::move(set); }

private:
    static std::vector<LightmapData> lightmaps_;
};

} // namespace engine
