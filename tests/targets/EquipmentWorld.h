#pragma once
// A loader world for the equipment templates: they carry animation players,
// the arrows' bodies and colliders, the bow's and crosshair's components and
// the material-grade component. `loadAtGrade` loads a piece as the shooter
// does on a device of the given grade.

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "src/core/EquipPrefabLoader.h"
#include "src/shooting/ShootingComponents.h"
#include "src/targets/RendererTuning.h"
#include "src/targets/TargetComponents.h"
#include "tests/support/LoaderWorld.h"

namespace equipmenttest {

// A device whose material grade the test picks.
struct Grade : Tarvo::IHardwareFeature {
    Tarvo::Material_Feature feature;
    explicit Grade(Tarvo::Material_Feature f) : feature(f) {}
    Tarvo::Material_Feature m_feature() const override { return feature; }
};

// The material's asset name ("Bow_1_PBR" for ".../Bow_1/Bow_1_PBR").
inline std::string materialStem(const engine::Material& m) {
    const std::string& path = m.resourcePath();
    return path.substr(path.find_last_of('/') + 1);
}

class EquipmentWorld : public loadertest::LoaderWorld {
protected:
    void registerTypes(engine::ComponentRegistry& r) override {
        engine::AnimationSystem::registerComponents(r);
        engine::registerPhysicsComponents(r);
        Shooting::registerShootingComponents(r);
        Targets::registerTargetComponents(r);
    }
    // The piece made, once its RendererGather's renderer wears the material
    // `stem` + "_" + the grade's name (the variant arrives a frame or two after
    // the piece); nullptr (with a test failure) otherwise.
    engine::GameObject* loadAtGrade(Tarvo::EquipType kind, const std::string& asset, const std::string& stem,
                                    Tarvo::Material_Feature f) {
        const Grade grade(f);
        Tarvo::Loader::EquipPrefabLoader loader;
        loader.init(asset, &grade, kind);
        engine::GameObject* made = nullptr;
        loader.LoadAsync(nullptr, [&made](engine::GameObject* g) { made = g; });
        EXPECT_TRUE(stepUntil([&] { return made != nullptr; })) << asset;
        const RendererGather* gather = made ? made->findInChildren<RendererGather>(false) : nullptr;
        EXPECT_TRUE(gather && gather->Fit_Renderer) << asset << ": no RendererGather with a renderer";
        if (!gather || !gather->Fit_Renderer)
            return nullptr;
        const std::string wanted = stem + "_" + Tarvo::Look::featureName(f);
        const bool worn = stepUntil([&] {
            auto m = gather->Fit_Renderer->sharedMaterial();
            return m && materialStem(*m) == wanted;
        });
        EXPECT_TRUE(worn) << asset << " never wore " << wanted;
        EXPECT_EQ(gather->cur_mat_type, f) << asset;
        return worn ? made : nullptr;
    }
};

} // namespace equipmenttest
