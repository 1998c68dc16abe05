#pragma once
// The field plug-ins: each field's root carries one, with that field's
// default light direction and shadow colour.

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldArchive.h"
#include "src/targets/BaseField.h"

class MilitaryPlugin : public BaseField {
public:
    engine::vec3 Default_Main_Light() const override { return {0.6f, -1.0f, 0.6f}; }
    engine::Color Default_Shadow_Color() const override { return {0.0f, 0.0f, 0.0f, 0.4f}; }
    // The military ground's sky does not turn with the wind.
    void windTakeEffect(engine::vec3) override {}
};

class OutFactoryPlugin : public BaseField {
public:
    // Set in the field's data: the daylight version casts darker shadows.
    bool Daylight = false;

    engine::vec3 Default_Main_Light() const override { return {0.4f, -0.7f, 0.4f}; }
    engine::Color Default_Shadow_Color() const override {
        return {0.0f, 0.0f, 0.0f, Daylight ? 0.45f : 0.2f};
    }
    void serialize(engine::FieldArchive& ar) override { ar("Daylight", Daylight); }
};

class FactoryIIPlugin : public BaseField {
public:
    engine::vec3 Default_Main_Light() const override { return {-0.5f, -0.6f, -0.7f}; }
    engine::Color Default_Shadow_Color() const override { return {0.0f, 0.0f, 0.0f, 0.45f}; }
};

class GaragePlugin : public BaseField {
public:
    engine::vec3 Default_Main_Light() const override { return {0.0f, 0.0f, 0.0f}; }
    engine::Color Default_Shadow_Color() const override { return {0.0f, 0.0f, 0.0f, 0.2f}; }
};

class HarbourPlugin : public BaseField {
public:
    engine::vec3 Default_Main_Light() const override { return {0.27f, -0.19f, 0.95f}; }
    engine::Color Default_Shadow_Color() const override { return {0.0f, 0.0f, 0.0f, 0.24f}; }
};

namespace Tarvo::Fields {
// The field components under their type names: the five plug-ins,
// PrefabLightmapData, BaseChallenge and FieldSkySettings.
void registerFieldComponents(engine::ComponentRegistry& registry);
} // namespace Tarvo::Fields
