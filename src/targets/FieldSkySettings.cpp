#include "src/targets/FieldSkySettings.h"

#include "engine/render/RenderSettings.h"
#include "engine/scene/FieldArchive.h"

using engine::RenderSettings;

void FieldSkySettings::serialize(engine::FieldArchive& ar) {
    ar("skybox", skybox)("ambient", ambient)("sun", sun);
}

void FieldSkySettings::apply() {
    // A second call in the same scene finds the field's own settings in
    // force: the scene's stay the ones remembered before.
    const bool ours = applied_ && RenderSettings::ambientLight() == ambient &&
                      (!skybox || RenderSettings::skybox() == skybox);
    if (!ours) {
        sceneSkybox_ = RenderSettings::skybox();
        sceneAmbient_ = RenderSettings::ambientLight();
    }
    applied_ = true;
    if (skybox)
        RenderSettings::skybox(skybox);
    RenderSettings::ambientLight(ambient);
    if (engine::Light* light = sun.get())
        RenderSettings::sun(light);
}

void FieldSkySettings::restore() {
    if (!applied_)
        return;
    // A scene loaded since has set its own: each setting goes back only
    // while it is still the field's.
    if (skybox && RenderSettings::skybox() == skybox)
        RenderSettings::skybox(sceneSkybox_);
    if (RenderSettings::ambientLight() == ambient)
        RenderSettings::ambientLight(sceneAmbient_);
    applied_ = false;
}
