/*
 * Tests the tool that turns JSON table sources into protobuf table files and dumps them back. A
 * source is matched to a schema by its family name or else by its file name, then each row is
 * checked and passed to the game's serializer. Mistakes in a source must end in a TableError and
 * not in a file with missing or altered values.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/Files.h"
#include "src/data/proto/VexaProtobuf.h"
#include "tools/tablec/TableCompiler.h"

namespace {

using tools::tablec::Json;
using tools::tablec::TableCompiler;
using tools::tablec::TableError;
using tools::tablec::TableSchema;
using namespace Tarvo::Protobuf;

TEST(TableCompiler, TheBuildCompiledTheSourceThroughTheGamesSerializer) {
    // This reads a table already produced by the build, so the expected values below belong to the
    // ChallengeData source and change with it.
    const auto bytes =
        engine::io::ReadAllBytes(std::filesystem::path(COMPILED_TABLES_DIR) / "ChallengeData.cfg");
    ASSERT_TRUE(bytes);
    auto family = VexaProtobuf::deserializeProtoObj<ProChallengeDataFamilly>(*bytes);
    ASSERT_TRUE(family && family->F);
    ASSERT_EQ(family->F->size(), 2u);
    const auto& second = *(*family->F)[1];
    EXPECT_EQ(second.ConstraintType, Enum_ConstraintType::TimeRound);
    EXPECT_EQ(second.Condition, "win");
    EXPECT_EQ(second.RewardType, Enum_RewardType::GiftBox);
    EXPECT_EQ(second.RewardBow, 3);
}

TEST(TableCompiler, EveryFamilyDumpsBackToItsSource) {
    // Adding or removing a table family means changing this number too.
    EXPECT_EQ(TableSchema::all().size(), 14u);
    for (const TableSchema& schema : TableSchema::all()) {
        const Json id = schema.family == "ProItemEffFamilly" ? Json("3") : Json(3); // its ID is a text
        // The second row has no members. It must come back as an empty object, which shows that
        // unset fields are not dumped as zeros or nulls.
        const Json rows = Json::array({Json{{"ID", id}}, Json::object()});
        // The family name decides here, since "any.cfg" matches no table. The next call leaves the
        // family out and relies on the file name; both ways must give the same bytes.
        const auto bytes = TableCompiler::compile(Json{{"family", schema.family}, {"rows", rows}}, "any.cfg");
        EXPECT_EQ(bytes, TableCompiler::compile(Json{{"rows", rows}}, schema.fileName)) << schema.family;
        const Json back = TableCompiler::dump(bytes, schema);
        EXPECT_EQ(back["family"], schema.family);
        EXPECT_EQ(back["rows"], rows) << schema.family;
    }
}

TEST(TableCompiler, RowsRoundTripWithFloatsTextsAndEnumerations) {
    const Json rows = Json::parse(R"([
        {"ID": "z", "EffectType": "Zoom", "EffectDisplayDesc": "x2", "Value": 2, "EffectDuration": "Turn"},
        {"ID": null, "EffectType": 7}])");
    const TableSchema& items = TableCompiler::schemaFor({}, "ItemEffect.cfg");
    const Json back = items.dump(items.compile(rows));
    EXPECT_EQ(back[0], rows[0]);
    // A null member counts as not set and disappears from the dump. The enumeration was given as 7
    // and comes back by name.
    EXPECT_EQ(back[1], Json::parse(R"({"EffectType": "Power"})"));

    const TableSchema& bows = TableCompiler::schemaFor("ProBowFamilly", "ignored.cfg");
    const Json bow =
        bows.dump(bows.compile(Json::parse(R"([{"ID": 1, "MoveMinX": 0.1, "MoveMaxY": -2.75}])")))[0];
    // Comparing the text catches what comparing numbers would not show clearly: 0.1 is stored as a
    // float and must not come back as 0.10000000149011612. It also fixes the order of the members,
    // which is not alphabetical.
    EXPECT_EQ(bow.dump(), R"({"ID":1,"MoveMinX":0.1,"MoveMaxY":-2.75})");
}

TEST(TableCompiler, MistakesInASourceAreErrorsNamingTheRow) {
    struct Case {
        const char* source;
        const char* message;
    };
    // Rows are numbered from 1 in messages, so the bad second row is "row 2". The value 4294967296
    // is 2 to the power of 32; cut to 32 bits it would become 0, so it has to be refused.
    const Case cases[] = {
        {R"({"rows": [{"ID": 1}, {"Id": 2}]})", "row 2: unknown member \"Id\""},
        {R"({"rows": [{"ID": "one"}]})", "\"ID\" must be a 32-bit integer"},
        {R"({"rows": [{"ID": 4294967296}]})", "\"ID\" must be a 32-bit integer"},
        {R"({"rows": [{"ResourceName": 5}]})", "\"ResourceName\" must be a text or null"},
        {R"({"rows": {}})", "\"rows\" must be an array"},
        {R"({"family": "ProNoSuchFamily", "rows": []})", "unknown family"},
        {R"({"row": []})", "unknown member \"row\""},
        {R"({})", "no \"rows\""},
    };
    for (const auto& c : cases) {
        try {
            TableCompiler::compile(Json::parse(c.source), "Bow.cfg");
            // Reached only if compile did not throw, which is itself a failure.
            ADD_FAILURE() << c.source;
        } catch (const TableError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // With no family and an unknown file name there is no schema to choose, even for an empty list
    // of rows.
    EXPECT_THROW(TableCompiler::compile(Json::parse(R"({"rows": []})"), "Unknown.cfg"), TableError);
    // A number outside its enumeration is refused by the serializer.
    EXPECT_THROW(TableCompiler::compile(Json::parse(R"({"rows": [{"EffectType": 12}]})"), "ItemEffect.cfg"),
                 TableError);
}

TEST(TableCompiler, UndecodableTableIsAnError) {
    // The length byte announces 127 bytes and none follow. The game's proxies answer true for such
    // a file, but the tool throws.
    const std::uint8_t bytes[] = {0x0a, 0x7f};
    EXPECT_THROW(TableCompiler::dump(bytes, *TableSchema::byFileName("Bow.cfg")), TableError);
}

} // namespace
