/*
 * Checks that the target enums survive a round trip through their names and that the attribute
 * check works as a bit mask. Raw integers are cast to an enum, turned into a name and parsed back,
 * so a name missing from either direction fails with the number printed.
 */
#include <gtest/gtest.h>

#include "src/targets/TargetEnums.h"

TEST(TargetEnumsTest, EveryNameMapsBackToItsValue) {
    for (int v : {0, 1, 2, 4, 8, 16, 32, 48, 64, 128}) {
        auto a = static_cast<TargetAttribs>(v);
        EXPECT_EQ(TargetEnumNames::attribFromName(TargetEnumNames::name(a)), a) << v;
    }
    for (int v = 0; v <= 5; ++v) {
        auto s = static_cast<TargetObjAniState>(v);
        EXPECT_EQ(TargetEnumNames::aniStateFromName(TargetEnumNames::name(s)), s) << v;
    }
    for (int v = 0; v <= 3; ++v) {
        auto s = static_cast<TargetEffStatus>(v);
        EXPECT_EQ(TargetEnumNames::effStatusFromName(TargetEnumNames::name(s)), s) << v;
    }
    for (int v : {0, 1, 2, 4}) {
        auto d = static_cast<TargetDieAttribs>(v);
        EXPECT_EQ(TargetEnumNames::dieAttribFromName(TargetEnumNames::name(d)), d) << v;
    }
    EXPECT_EQ(TargetEnumNames::name(TargetObjAniState::explorsion), "explorsion");
    EXPECT_EQ(TargetEnumNames::name(static_cast<TargetObjAniState>(9)), "");
    // Unknown text parses to an empty optional, not to a default value.
    EXPECT_FALSE(TargetEnumNames::dieAttribFromName("Sometimes").has_value());
}

TEST(TargetEnumsTest, CheckNeedsEveryTestedBit) {
    EXPECT_TRUE(TargetAttriExt::check(48, TargetAttribs::Limit_Distance_3));
    // 16 carries only part of what the 48 above carries, so a partial overlap must fail.
    EXPECT_FALSE(TargetAttriExt::check(16, TargetAttribs::Limit_Distance_3));
    EXPECT_TRUE(TargetAttriExt::check(6, TargetAttribs::IsPenetrative));
    EXPECT_TRUE(TargetAttriExt::check(0, TargetAttribs::ExistAlways));
}
