/*
 * Checks the game's real equipment content against the code that loads it. Table rows become a
 * list of templates with the nodes they name; the first case loads them all at once and looks for
 * those nodes, the second loads chosen pieces at three material grades, and the last reads the
 * tables alone. The data comes from GAME_SOURCE_DIR and GAME_RESOURCES_DIR, so a change to the
 * content can fail these tests with no change to the code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "src/core/EquipPrefabLoader.h"
#include "src/data/ArmCfgProxy.h"
#include "tests/targets/EquipmentWorld.h"

namespace {

using Tarvo::EquipType;

// One row of an equipment table: what the game asks for and the nodes the
// row names below it.
struct Piece {
    EquipType kind;
    std::string assetName;
    // Names searched for at any depth below the loaded template.
    std::vector<std::string> nodes;
};

// A missing table is recorded as a failure and gives an empty array, so the caller's loop simply
// does nothing. ASSERT cannot be used here, because it returns without a value.
nlohmann::json tableRows(const std::string& table) {
    auto text = engine::io::ReadAllText(std::filesystem::path(GAME_SOURCE_DIR) / "content/Tables" /
                                        (table + ".json"));
    EXPECT_TRUE(text) << table;
    return text ? nlohmann::json::parse(*text).at("rows") : nlohmann::json::array();
}

// Arms come through their proxy, the other kinds straight from the JSON tables. A missing key or a
// name that is not a string throws and fails the test at once.
std::vector<Piece> contentPieces() {
    std::vector<Piece> out;
    Tarvo::Data::ArmCfgProxy arms;
    arms.loadFromConfig();
    for (const auto& [id, row] : arms.instance)
        out.push_back({EquipType::Arm, row->ResourceName.value_or(""), {row->BowNodeName.value_or("")}});
    for (const auto& row : tableRows("Bow")) {
        const std::string r = row.at("ResourceName");
        // Bows and arrows sit in a folder of their own name, so "Bow_1" is asked for as
        // "Bow_1/Bow_1"; arms and crosshairs go by their plain name.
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

using EquipmentContentTest = equipmenttest::EquipmentWorld;

TEST_F(EquipmentContentTest, EveryRowsTemplateLoadsWithTheNodesItsRowNames) {
    openAssets(GAME_RESOURCES_DIR);
    engine::log::Capture logs;
    Tarvo::Loader::EquipPrefabLoader loader;
    const auto pieces = contentPieces();
    // Without a lower limit, empty tables would let every loop below pass without checking
    // anything.
    ASSERT_GE(pieces.size(), 10u);
    // Sized in full beforehand, so each callback can write to its own slot whatever order the
    // loads finish in.
    std::vector<engine::GameObject*> made(pieces.size(), nullptr);
    std::size_t arrived = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        loader.init(pieces[i].assetName, nullptr, pieces[i].kind);
        // `i` is copied because the loop has moved on by the time a callback runs; `made` and
        // `arrived` are shared by reference and must outlive the loads.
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

// Loads 15 pieces at 3 grades, 45 loads in all. The stem is the material's base name, which
// differs from the asset name where a folder is involved or where older rows share materials.
TEST_F(EquipmentContentTest, EachPieceFindsTheMaterialOfEveryGrade) {
    openAssets(GAME_RESOURCES_DIR);
    struct Case {
        EquipType kind;
        std::string assetName, stem;
    };
    const Case pieces[] = {{EquipType::Arm, "Arm", "Arm"},
                           {EquipType::Bow, "Bow_1/Bow_1", "Bow_1"},
                           {EquipType::Bow, "Bow_2/Bow_2", "Bow_2"},
                           {EquipType::Bow, "Bow_3/Bow_3", "Bow_3"},
                           {EquipType::Bow, "Bow_4/Bow_4", "Bow_4"},
                           {EquipType::Bow, "Bow_5/Bow_5", "Bow_5"},
                           {EquipType::Bow, "Bow_6/Bow_6", "Bow_6"},
                           {EquipType::Arrow, "Arrow_1/Arrow_1", "Arrow_1"},
                           {EquipType::Arrow, "Arrow_5/Arrow_5", "Arrow_5"},
                           {EquipType::Arrow, "Arrow_6/Arrow_6", "Arrow_6"},
                           {EquipType::Crosshair, "Crosshair_1", "Crosshair_1"},
                           {EquipType::Crosshair, "Crosshair_2", "Crosshair_2"},
                           {EquipType::Crosshair, "Crosshair_3", "Crosshair_3"},
                           // the older rows share the kind's own grade materials
                           {EquipType::Crosshair, "Crosshair01", "Crosshair"},
                           {EquipType::Crosshair, "Crosshair02", "Crosshair"}};
    using F = Tarvo::Material_Feature;
    for (const Case& piece : pieces)
        for (F f : {F::PBR, F::MOBILESPEC, F::MOBILEDIFF}) {
            SCOPED_TRACE(piece.stem + "_" + Tarvo::Look::featureName(f));
            // A new capture for each load ties a message to the piece and grade named in the
            // trace.
            engine::log::Capture logs;
            engine::GameObject* made = loadAtGrade(piece.kind, piece.assetName, piece.stem, f);
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(logs.count(engine::log::Level::Warning), 0);
            EXPECT_EQ(logs.count(engine::log::Level::Error), 0);
            engine::GameObject::destroy(made);
        }
}

TEST(EquipmentContent, TheNewPlayersBowAndCrosshairRowsExistForFree) {
    for (const char* table : {"Bow", "Crosshair"}) {
        // Needed because a table without row 100 would skip the price check and pass unnoticed.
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
