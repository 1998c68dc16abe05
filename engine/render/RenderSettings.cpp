/*
 * Keeps light and sky settings in statics and condenses the light part into one Lighting value on
 * request. The sun is looked up anew on each call, so a change to the light takes effect at the
 * next one.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Light.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
const Color kDefaultAmbient{0.35f, 0.35f, 0.35f, 1.0f};
}

Color RenderSettings::ambient_ = kDefaultAmbient;
Ref<Light> RenderSettings::sun_;
std::shared_ptr<Material> RenderSettings::skybox_;
std::vector<LightmapData> LightmapSettings::lightmaps_;

Light* RenderSettings::sun() {
    if (Light* l = sun_.get())
        return l;
    // The registry keeps the order of enabling, so among several directional lights the one
    // enabled earliest wins.
    for (Light* l : RenderRegistry::lights())
        if (l->type() == LightType::Directional)
            return l;
    return nullptr;
}

void RenderSettings::sun(Light* light) {
    sun_ = light;
}

void RenderSettings::reset() {
    ambient_ = kDefaultAmbient;
    sun_.reset();
    skybox_.reset();
    LightmapSettings::lightmaps({});
}

Lighting RenderSettings::lighting() {
    Lighting l;
    l.ambient = ambient_;
    // A sun that was set explicitly but is disabled still comes back from sun(), and then hasSun
    // stays false.
    if (Light* s = sun(); s && s->isActiveAndEnabled()) {
        l.hasSun = true;
        l.sunDirection = s->transform().forward();
        l.sunColor = s->color() * s->intensity();
        l.sunColor.a = 1.0f;
    }
    return l;
}

} // namespace engine
