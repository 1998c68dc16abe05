// The configuration rows and families: keys, element access, the arm table
// built in code, and the wire rules the tables rely on.

#include <gtest/gtest.h>

#include "src/data/proto/ProConfigFamilies.h"
#include "src/data/proto/VexaProtobuf.h"
#include "tests/data/proto/TestSupport.h"

using namespace Tarvo::Protobuf;
using proto_test::Bytes;
using proto_test::bytes;

namespace {

// A row class derived from a message class, as the data layer has.
class ChallengeWithRecording : public ProChallengeData {};

} // namespace

// Key() gives a row's integer ID, but an item effect, whose ID is the string "e1" here, gives 0,
// and so does a family object. Item effects therefore cannot be told apart by Key().
TEST(ConfigRows, KeysAndKinds) {
    ProBowCfg bow;
    bow.ID = 42;
    EXPECT_EQ(bow.Key(), 42);
    EXPECT_EQ(bow.op, OP::BowCfg);
    ProItemEffect effect;
    effect.ID = "e1";
    EXPECT_EQ(effect.Key(), 0);
    EXPECT_EQ(effect.op, OP::ItemEffect);
    ProArmCfg arm;
    arm.ID = 7;
    EXPECT_EQ(arm.Key(), 7);
    EXPECT_EQ(arm.op, OP::FieldData);
    EXPECT_EQ(ProBowFamilly{}.Key(), 0);
    EXPECT_EQ(ProSoundCfg{}.op, OP::SoundData);
    EXPECT_EQ(ProCrosshairCfg{}.op, OP::CrossFireCfg);

    const auto& table = ProConfig::Table();
    EXPECT_EQ(table.size(), 14u);
    // The arm row reports OP::FieldData as its kind, and the table has no entry under OP::ArmCfg,
    // so arm data cannot be found through this table by kind.
    EXPECT_EQ(table.count(OP::ArmCfg), 0u);
    EXPECT_EQ(table.at(OP::TargetGroup), std::type_index(typeid(ProTargetGroupCfg)));
}

TEST(ConfigRows, RowWithIdZeroAndStrings) {
    ProSoundCfg sound;
    sound.name = "";
    sound.vol = 0.5f;
    const Bytes out = VexaProtobuf::serializeProtoObject(sound);
    // 0x12 is field 2 with a length, here 0, and 0x1D is field 3 as fixed32, holding 0.5f
    // (0x3F000000) in little-endian order. The ID of 0 leaves no trace, so Key() is 0 again after
    // reading.
    EXPECT_EQ(out, bytes({0x12, 0x00, 0x1D, 0x00, 0x00, 0x00, 0x3F})); // no field 1, empty name written
    auto back = VexaProtobuf::deserializeProtoObj<ProSoundCfg>(out);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Key(), 0);
    // An empty string that was set stays distinct from one that was not: has_value() survives the
    // round trip because the zero length is on the wire.
    ASSERT_TRUE(back->name.has_value());
    EXPECT_EQ(*back->name, "");

    ProBowCfg bow;
    bow.ID = 3;
    const Bytes bowBytes = VexaProtobuf::serializeProtoObject(bow);
    EXPECT_EQ(bowBytes, bytes({0x08, 0x03}));
    EXPECT_FALSE(VexaProtobuf::deserializeProtoObj<ProBowCfg>(bowBytes)->ResourceName.has_value());
}

TEST(ConfigFamilies, EmptyFamilyIsZeroBytesAndReadsBackAbsent) {
    ProBowFamilly empty;
    // The list is present but has no rows, and rows are the one thing that would produce bytes.
    // Reading therefore cannot restore the difference between an empty list and an absent one, and
    // callers must handle an absent result from getElement().
    empty.F.emplace();
    EXPECT_TRUE(VexaProtobuf::serializeProtoObject(empty).empty());
    auto back = VexaProtobuf::deserializeProtoObj<ProBowFamilly>(Bytes{});
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->F);
    EXPECT_FALSE(back->getElement());
}

TEST(ConfigFamilies, RunsOfRowsSplitByAnUnknownFieldAreJoinedInFileOrder) {
    // Each 0x0A 0x02 opens a two-byte row in field 1, and 0x08 n inside it sets the row's ID to n.
    const Bytes file = bytes({0x0A, 0x02, 0x08, 0x01, 0x0A, 0x02, 0x08, 0x02, // rows 1, 2
                              0x10, 0x05,                                     // unknown field 2
                              0x0A, 0x02, 0x08, 0x03});                       // row 3
    auto family = VexaProtobuf::deserializeProtoObj<ProTargetScoreFamily>(file);
    ASSERT_TRUE(family && family->F);
    auto rows = family->getElement();
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ((*rows)[i]->Key(), static_cast<int>(i + 1));
        EXPECT_EQ((*rows)[i].get(), (*family->F)[i].get()); // the same row objects
    }
}

TEST(ConfigFamilies, ConstraintTypeOnTheWire) {
    ProChallengeData level;
    level.ConstraintType = Enum_ConstraintType::TimeRound;
    EXPECT_EQ(VexaProtobuf::serializeProtoObject(level), bytes({0x18, 0x03}));
    // Zero counts as unset and produces no bytes instead of an enumeration error. Four is neither
    // zero nor a member, so writing it throws.
    level.ConstraintType = Enum_ConstraintType{0};
    EXPECT_TRUE(VexaProtobuf::serializeProtoObject(level).empty());
    auto back = VexaProtobuf::deserializeProtoObj<ProChallengeData>(Bytes{});
    EXPECT_EQ(static_cast<int>(back->ConstraintType), 0);

    level.ConstraintType = static_cast<Enum_ConstraintType>(4);
    EXPECT_THROW(VexaProtobuf::serializeProtoObject(level), ProtoError);
}

TEST(ConfigFamilies, DerivedRowInAFamilyIsRefused) {
    ProChallengeDataFamilly family;
    // The check is on the exact runtime class: a derived row is refused even though the shared
    // pointer converts to the base without complaint.
    family.F.emplace().push_back(std::make_shared<ChallengeWithRecording>());
    try {
        VexaProtobuf::serializeProtoObject(family);
        ADD_FAILURE();
    } catch (const ProtoError& e) {
        EXPECT_EQ(e.kind(), ProtoError::Kind::UnexpectedSubtype);
    }
    // A class outside the table cannot be written at all.
    try {
        VexaProtobuf::serializeProtoObject(ProArmCfgFamilly{});
        ADD_FAILURE();
    } catch (const ProtoError& e) {
        EXPECT_EQ(e.kind(), ProtoError::Kind::TypeNotExpected);
    }
}

TEST(ConfigFamilies, ArmTableIsFilledInCode) {
    ProArmCfgFamilly arms;
    // newContainer(2) creates both slots at once, empty, and idx is the position the next accepted
    // row goes to. The size of the list thus says nothing about how many rows were added; idx
    // does.
    arms.newContainer(2);
    ASSERT_TRUE(arms.F);
    EXPECT_EQ(arms.F->size(), 2u);
    EXPECT_EQ(arms.idx, 0);

    // A row of another class and a null are both dropped without moving idx, so they leave no gap
    // in the table.
    arms.addElement(std::make_shared<ProBowCfg>());
    arms.addElement(nullptr);
    EXPECT_EQ(arms.idx, 0);
    EXPECT_FALSE((*arms.F)[0]);

    auto a = std::make_shared<ProArmCfg>();
    a->ID = 1;
    auto b = std::make_shared<ProArmCfg>();
    b->ID = 2;
    arms.addElement(a);
    arms.addElement(b);
    arms.addElement(std::make_shared<ProArmCfg>()); // beyond the capacity: ignored
    EXPECT_EQ(arms.idx, 2);
    EXPECT_EQ((*arms.F)[1]->Key(), 2);
    EXPECT_EQ(arms.getElement()->size(), 2u);

    // A new container drops the old rows and restarts idx at 0; without the restart, the first row
    // would be aimed past the single slot.
    arms.newContainer(1);
    EXPECT_EQ(arms.idx, 0);
    EXPECT_FALSE((*arms.F)[0]);
}
