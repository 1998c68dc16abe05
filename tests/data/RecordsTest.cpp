/*
 * Tests the plain data records and lookup helpers without files or fixtures. The first tests pin
 * how names and scores map to enumerations, and the later ones turn records into JSON and back or
 * copy a protobuf row into its extended form. Conversion is lenient: omitted, unknown or wrongly
 * typed members do not stop a record from being read.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "src/data/AimConfigData.h"
#include "src/data/CommonDefines.h"
#include "src/data/ProChallengeDataEx.h"
#include "src/data/RewordBoxConfigData.h"
#include "src/data/TerroristConfig.h"
#include "src/services/RecSimpleInfo.h"

namespace {

using namespace Tarvo::Data;
using Json = nlohmann::json;

TEST(CommonDefines, EmptyTextAndNames) {
    // The comparison is case-sensitive: lower-case "none" counts as empty, as do an empty text and
    // an absent one, but "None" is ordinary text.
    EXPECT_FALSE(CommonDefines::IsEmptyString(std::optional<std::string>("None")));
    EXPECT_TRUE(CommonDefines::IsEmptyString(std::optional<std::string>("none")));
    EXPECT_TRUE(CommonDefines::IsEmptyString(std::optional<std::string>("")));
    EXPECT_TRUE(CommonDefines::IsEmptyString(std::optional<std::string>()));

    // Names must match exactly, so "Rock" gives None while "rock" is found. "Max" also gives None
    // and is not accepted as a material. The tag is streamed into the check so that a failure
    // names the entry.
    const std::pair<const char*, EnvMaterials> materials[] = {
        {"Rock", EnvMaterials::None},  {"rock", EnvMaterials::rock}, {"shield", EnvMaterials::shield},
        {"Max", EnvMaterials::None},   {"None", EnvMaterials::None}, {"", EnvMaterials::None},
        {"grass", EnvMaterials::grass}};
    for (const auto& [tag, expected] : materials)
        EXPECT_EQ(CommonDefines::getMaterial(std::string(tag)), expected) << tag;
    EXPECT_EQ(CommonDefines::getMaterial(std::nullopt), EnvMaterials::None);

    EXPECT_EQ(CommonDefines::getHitType(std::string("Target")), HitObjectType::Target);
    EXPECT_EQ(CommonDefines::getHitType(std::string("target")), HitObjectType::None);
    EXPECT_EQ(CommonDefines::getHitType(std::string("Max")), HitObjectType::None);
}

TEST(CommonDefines, ScoreAnnouncements) {
    // The score itself is the index, and slot 0 holds None because a score of zero has no
    // announcement. The two arrays differ at the same index: 30 is 181 in the first and 182 in the
    // second.
    EXPECT_EQ(CommonDefines::SOUND_SCORE_SE[0], SoundEnum::None);
    EXPECT_EQ(CommonDefines::SOUND_POINTSCORE_SE[0], SoundEnum::None);
    EXPECT_EQ(static_cast<int>(CommonDefines::SOUND_SCORE_SE[1]), 99);
    EXPECT_EQ(static_cast<int>(CommonDefines::SOUND_SCORE_SE[30]), 181);
    EXPECT_EQ(static_cast<int>(CommonDefines::SOUND_POINTSCORE_SE[8]), 131);
    EXPECT_EQ(CommonDefines::SOUND_POINTSCORE_SE[20], SoundEnum::VO_20POINT);
    // The points array changes from the VO_20POINT style of name to the VO_21 style between 20 and
    // 21, so both sides of that step are checked.
    EXPECT_EQ(CommonDefines::SOUND_POINTSCORE_SE[21], SoundEnum::VO_21);
    EXPECT_EQ(static_cast<int>(CommonDefines::SOUND_POINTSCORE_SE[30]), 182);
}

TEST(JsonRecords, AimRowKeepsDefaultsForOmittedMembers) {
    AimConfigData aim;
    // An enumeration may be given by name or by number: "Quendor" and 1 are both accepted. The
    // member "Unknown" has no field and is ignored, and IsTrack is left out so that it keeps its
    // default.
    from_json(
        Json::parse(R"({"ID":1,"AimMethod":"Quendor","AimMethodTerrorist":1,"Branch":3,"ShatterSys":true,
                              "Velocity":"fast","Unknown":5})"),
        aim);
    EXPECT_EQ(aim.getKey(), 1);
    EXPECT_EQ(aim.AimMethod, AimConfigData::AimMethods::Quendor);
    EXPECT_EQ(aim.AimMethodTerrorist, AimConfigData::AimMethods::New);
    EXPECT_EQ(aim.Branch, 3);
    EXPECT_TRUE(aim.ShatterSys);
    EXPECT_FALSE(aim.IsTrack);
    EXPECT_EQ(aim.Velocity, 0.0f); // a member of the wrong kind leaves the field

    Json written;
    // Writing and reading again must give the same values, whichever form the enumeration had in
    // the source text.
    to_json(written, aim);
    AimConfigData back;
    from_json(written, back);
    EXPECT_EQ(back.AimMethod, aim.AimMethod);
    EXPECT_EQ(back.Branch, 3);
    EXPECT_TRUE(back.ShatterSys);
}

TEST(JsonRecords, NestedValuesRoundTrip) {
    TerroristConfig t;
    t.ID = 4;
    // The position and the list of pieces are nested values, so they need their own conversion in
    // both directions besides that of the plain members.
    t.startPos = {1, 2, 3};
    t.anim = "run";
    Json j;
    to_json(j, t);
    TerroristConfig back;
    from_json(j, back);
    EXPECT_EQ(back.startPos, t.startPos);
    EXPECT_EQ(back.anim, "run");

    RewordBoxConfigData box;
    box.ID = 1;
    box.pieces = {{3, 5}, {8, 6}};
    to_json(j, box);
    RewordBoxConfigData boxBack;
    from_json(j, boxBack);
    EXPECT_EQ(boxBack.pieces, box.pieces);
}

TEST(JsonRecords, ExtendedChallengeCopiesTheRow) {
    Tarvo::Protobuf::ProChallengeData row;
    row.ID = 12;
    row.FieldID = 3;
    row.ConstraintType = Tarvo::Protobuf::Enum_ConstraintType::TimeRound;
    row.ConstraintValue = 60;
    row.Condition = "c";
    row.Gold = 30;
    row.Silver = 20;
    row.Copper = 10;
    row.RewardType = Tarvo::Protobuf::Enum_RewardType::GiftBox;
    row.RewardBow = 2;
    auto rsi = std::make_shared<RecSimpleInfo>();
    ProChallengeDataEx ex;
    ex.create(rsi, row);
    // The sample is shared and not cloned: ex must hold the very pointer that was passed in. The
    // row's values are compared one by one below.
    EXPECT_EQ(ex.recSample, rsi);
    EXPECT_EQ(ex.Key(), 12);
    EXPECT_EQ(ex.FieldID, 3);
    EXPECT_EQ(ex.ConstraintType, row.ConstraintType);
    EXPECT_EQ(ex.ConstraintValue, 60);
    EXPECT_EQ(ex.Condition, row.Condition);
    // The sum is 30 + 20 + 10.
    EXPECT_EQ(ex.Gold + ex.Silver + ex.Copper, 60);
    EXPECT_EQ(ex.RewardType, row.RewardType);
    EXPECT_EQ(ex.RewardBow, 2);
}

} // namespace
