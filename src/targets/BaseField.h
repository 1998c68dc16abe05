#pragma once
// The lighting and wind face of a field. The field's root object carries one
// plug-in derived from BaseField; it tells the targets and the arm how the
// field is lit (sun direction, sun colour, shadow colour) and turns the sky
// with the round's wind.

#include <memory>

#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace engine {
class Light;
}

class IBaseField {
public:
    virtual ~IBaseField() = default;
    virtual void windTakeEffect(engine::vec3 wind) = 0;
    virtual engine::vec3 sunDirection() = 0;
    virtual engine::Color shadowColor() = 0;
    virtual engine::Color sunColor() = 0;
};

class BaseField : public engine::Behaviour, public IBaseField {
public:
    static constexpr float MAX_WIND = 2.0f;
    static constexpr float MAX_SKYBOX_ROTATE = 0.2f;
    // The main light's colour when the scene has no sun.
    static constexpr engine::Color kDefaultSunColor{1.0f, 0.96f, 0.84f, 1.0f};

    // The scene's sun light and skybox material, taken when the component is
    // created (and again when the field enters another scene); may be none.
    engine::Ref<engine::Light> sun;
    std::shared_ptr<engine::Material> sky_mat;

    // Every plug-in supplies both; the base throws std::logic_error.
    virtual engine::vec3 Default_Main_Light() const;
    virtual engine::Color Default_Shadow_Color() const;

    void onCreate() override;
    // Turns the sky: "_AngleSpeed" grows with the wind's squared length up
    // to MAX_WIND, and is 0.1 in calm air.
    void windTakeEffect(engine::vec3 wind) override;
    // The sun's forward vector, else Default_Main_Light.
    engine::vec3 sunDirection() override;
    // The sun's colour, else kDefaultSunColor.
    engine::Color sunColor() final;
    engine::Color shadowColor() final { return Default_Shadow_Color(); }

    // Takes the active scene's sun and skybox and switches the sky's fancy
    // look on. A field made in one scene and shown in another calls this
    // once the other scene is in place.
    void takeSceneLighting();
};

// The empty base of the components a single challenge adds to its scene.
class BaseChallenge : public engine::Behaviour {};
