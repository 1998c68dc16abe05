/*
 * Answers questions about the field's light from the scene's sun when there is one and from
 * fallbacks otherwise, and sets the sky's turning speed from the wind. takeSceneLighting fills the
 * sun and sky references the other methods read; without a sky the wind changes nothing.
 */
#include "src/targets/BaseField.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <stdexcept>

#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"

engine::vec3 BaseField::Default_Main_Light() const {
    throw std::logic_error("BaseField::Default_Main_Light: the field's plug-in must supply it");
}

engine::Color BaseField::Default_Shadow_Color() const {
    throw std::logic_error("BaseField::Default_Shadow_Color: the field's plug-in must supply it");
}

void BaseField::onCreate() {
    takeSceneLighting();
}

void BaseField::takeSceneLighting() {
    sun = engine::Ref<engine::Light>(engine::RenderSettings::sun());
    sky_mat = engine::RenderSettings::skybox();
    if (sky_mat)
        sky_mat->enableKeyword("_FANCY_STUFF");
}

void BaseField::windTakeEffect(engine::vec3 wind) {
    if (!sky_mat)
        return;
    // The squared length is capped at 2, so the speed tops out at 2 × 0.2 × 0.5 = 0.2; a wind of
    // length 1 gives 0.1.
    const float a = std::min(glm::dot(wind, wind), MAX_WIND) * MAX_SKYBOX_ROTATE * 0.5f;
    sky_mat->setFloat("_AngleSpeed", a > 0.0f ? a : 0.1f);
}

engine::vec3 BaseField::sunDirection() {
    if (engine::Light* light = sun.get())
        return light->transform().forward();
    return Default_Main_Light();
}

engine::Color BaseField::sunColor() {
    if (engine::Light* light = sun.get())
        return light->color();
    return kDefaultSunColor;
}
