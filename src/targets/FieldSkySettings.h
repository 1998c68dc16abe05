#pragma once
// The sky and light of a field that comes as a template or from a bundle:
// the settings a baked field scene carries in its scene file (skybox
// material, ambient colour, sun), kept on the field's root. They are laid
// over the scene's own when the field is created and again each time the
// field enters the shooting scene (whose load has just set the scene's own),
// and put back when the field is destroyed while they are still in force.
//
//   { "type": "FieldSkySettings",
//     "fields": { "skybox": "Materials/Range/Sky_Dusk", "ambient": [0.4, 0.3, 0.35, 1], "sun": "sun" } }
//
// A field without a skybox keeps the scene's; one without a sun leaves the
// sun to the scene (its named sun, else the first directional light).

#include <memory>

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

class FieldSkySettings : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> skybox;
    engine::Color ambient{0.35f, 0.35f, 0.35f, 1.0f};
    engine::Ref<engine::Light> sun;

    void onCreate() override { apply(); }
    void onDestroyed() override { restore(); }
    void serialize(engine::FieldArchive& ar) override;

    // Makes the field's settings the renderer's, remembering the scene's.
    void apply();
    // Puts the scene's settings back where the field's are still in force.
    void restore();

private:
    std::shared_ptr<engine::Material> sceneSkybox_;
    engine::Color sceneAmbient_{0.35f, 0.35f, 0.35f, 1.0f};
    bool applied_ = false;
};
