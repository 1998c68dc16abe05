#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationSystem.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/physics/Physics.h"
#include "src/core/EquipPrefabLoader.h"
#include "src/data/ArmCfgProxy.h"
#include "src/shooting/ShootingComponents.h"
#include "src/targets/RendererTuning.h"
#include "src/targets/TargetComponents.h"
#include "tests/support/LoaderWorld.h"

namespace {

using Tarvo::EquipType;

// One row of an equipment table: what the game asks for and the nodes the
// row names below it.
struct Piece {
    EquipType kind;
    std::string assetName;
    std::vector<std::string> nodes;
};

nlohmann::json tableRows(const std::string& table) {
    auto text = engine::io::ReadAllText(std::filesystem::path(GAME_SOURCE_DIR) / "content/Tables" /
                                        (table + ".json"));
    EXPECT_TRUE(text) << table;
    return text ? nlohmann::json::parse(*text).at("rows") : nlohmann::json::array();
}

std::vector<Piece> contentPieces() {
    std::vector<Piece> out;
    Tarvo::Data::ArmCfgProxy arms;
    arms.loadFromConfig();
    for (const auto& [id, row] : arms.instance)
        out.push_back({EquipType::Arm, row->ResourceName.value_or(""), {row->BowNodeName.value_or("")}});
    for (const auto& row : tableRows("Bow")) {
        const std::string r = row.at("ResourceName");
        out.push_back({EquipType::Bow, r + "/" + r, {row.at("ArrowNodeName"), row.at("CrosshairDummyName")}});
    }
    for (const auto& row : tableRows("Crosshair"))
        out.push_back({EquipType::Crosshair, row.at("ResourceName"), {row.at("AimNodeName")}});
    for (const auto& row : tableRows("Arrow")) {
        const std::string r = row.at("ResourceName");
        out.push_back({EquipType::Arrow,
                       r + "/" + r,
                       {row.at("HeadNodeName"), row.at("HeadTailName"), row.at("CenterNodeName")}});
    }
    return out;
}

// The templates carry animation players, the arrows' bodies and colliders, and the bow's and
// crosshair's components.
class EquipmentContentTest : public loadertest::LoaderWorld {
protected:
    void registerTypes(engine::ComponentRegistry& r) override {
        engine::AnimationSystem::registerComponents(r);
        engine::registerPhysicsComponents(r);
        Shooting::registerShootingComponents(r);
        Targets::registerTargetComponents(r);
    }
};

TEST_F(EquipmentContentTest, EveryRowsTemplateLoadsWithTheNodesItsRowNames) {
    openAssets(GAME_RESOURCES_DIR);
    engine::log::Capture logs;
    Tarvo::Loader::EquipPrefabLoader loader;
    const auto pieces = contentPieces();
    ASSERT_GE(pieces.size(), 10u);
    std::vector<engine::GameObject*> made(pieces.size(), nullptr);
    std::size_t arrived = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        loader.init(pieces[i].assetName, nullptr, pieces[i].kind);
        loader.LoadAsync(nullptr, [&made, &arrived, i](engine::GameObject* g) {
            made[i] = g;
            ++arrived;
        });
    }
    ASSERT_TRUE(stepUntil([&] { return arrived == pieces.size(); }));
    EXPECT_EQ(logs.count(engine::log::Level::Error), 0);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        ASSERT_NE(made[i], nullptr) << pieces[i].assetName;
        for (const std::string& node : pieces[i].nodes)
            EXPECT_NE(made[i]->findDeep(node), nullptr) << pieces[i].assetName << " " << node;
    }
}

// A device whose material grade the test picks.
struct Grade : Tarvo::IHardwareFeature {
    Tarvo::Material_Feature feature;
    explicit Grade(Tarvo::Material_Feature f) : feature(f) {}
    Tarvo::Material_Feature m_feature() const override { return feature; }
};

std::string materialStem(const engine::Material& m) {
    const std::string& path = m.resourcePath();
    return path.substr(path.find_last_of('/') + 1);
}

TEST_F(EquipmentContentTest, EachPieceFindsTheMaterialOfEveryGrade) {
    openAssets(GAME_RESOURCES_DIR);
    struct Case {
        EquipType kind;
        std::string assetName, stem;
    };
    const Case pieces[] = {{EquipType::Arm, "Arm", "Arm"},
                           {EquipType::Bow, "Bow_1/Bow_1", "Bow_1"},
                           {EquipType::Arrow, "Arrow_1/Arrow_1", "Arrow_1"},
                           {EquipType::Crosshair, "Crosshair_1", "Crosshair_1"},
                           {EquipType::Crosshair, "Crosshair_2", "Crosshair_2"},
                           {EquipType::Crosshair, "Crosshair_3", "Crosshair_3"}};
    using F = Tarvo::Material_Feature;
    for (const Case& piece : pieces)
        for (F f : {F::PBR, F::MOBILESPEC, F::MOBILEDIFF}) {
            const Grade grade(f);
            const std::string wanted = piece.stem + "_" + Tarvo::Look::featureName(f);
            SCOPED_TRACE(wanted);
            engine::log::Capture logs;
            Tarvo::Loader::EquipPrefabLoader loader;
            loader.init(piece.assetName, &grade, piece.kind);
            engine::GameObject* made = nullptr;
            loader.LoadAsync(nullptr, [&made](engine::GameObject* g) { made = g; });
            ASSERT_TRUE(stepUntil([&] { return made != nullptr; }));
            const RendererGather* gather = made->findInChildren<RendererGather>(false);
            ASSERT_NE(gather, nullptr);
            ASSERT_TRUE(gather->Fit_Renderer);
            // The variant arrives a frame or two after the piece.
            ASSERT_TRUE(stepUntil([&] {
                auto m = gather->Fit_Renderer->sharedMaterial();
                return m && materialStem(*m) == wanted;
            }));
            EXPECT_EQ(gather->cur_mat_type, f);
            EXPECT_EQ(logs.count(engine::log::Level::Warning), 0);
            EXPECT_EQ(logs.count(engine::log::Level::Error), 0);
            engine::GameObject::destroy(made);
        }
}

TEST(EquipmentContent, TheNewPlayersBowAndCrosshairRowsExistForFree) {
    for (const char* table : {"Bow", "Crosshair"}) {
        bool found = false;
        for (const auto& row : tableRows(table))
            if (row.at("ID") == 100) {
                found = true;
                EXPECT_EQ(row.at("Buy"), 0) << table;
            }
        EXPECT_TRUE(found) << table;
    }
}

} // namespace
