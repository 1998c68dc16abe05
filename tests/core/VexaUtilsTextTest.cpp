/*
 * Checks the text helpers of VexaUtils: taking an asset name from a path, splitting at a
 * separator, spotting empty texts and reading a vector. Most run through small tables that print
 * the failing input.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "src/core/VexaUtils.h"

namespace {

TEST(VexaUtils, GetAssetNameTable) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"bundles/bow.ab", "bow"},
        {"a/b/my.abbow.ab", "mybow"},  // ".ab" inside and at the end: both go
        {"plain", "plain"},
        {"dir/", ""},
        {".ab", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(VexaUtils::getAssetName(c.in), c.out) << c.in;
}

TEST(VexaUtils, FindAssetNameAndDefaultHandleTable) {
    struct Case {
        const char* in;
        std::optional<std::string> name, handle;
    };
    // Exactly one separator is required: none or two give no value at all. A separator in front
    // still splits, and the handle is then an empty text, not a missing one.
    const Case cases[] = {
        {"def@name", "name", "def"},
        {"a@b@c", std::nullopt, std::nullopt},
        {"noseparator", std::nullopt, std::nullopt},
        {"@tail", "tail", ""},
        {"", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VexaUtils::findAssetName(c.in), c.name) << c.in;
        EXPECT_EQ(VexaUtils::findDefaultHandle(c.in), c.handle) << c.in;
    }
    EXPECT_EQ(VexaUtils::findAssetName("a#b", '#'), std::optional<std::string>("b"));
}

TEST(VexaUtils, IsNullOrEmprtyTable) {
    // The word none counts as empty in any case, but only as the whole text; blanks are not
    // trimmed.
    for (auto [text, yes] : {std::pair{"", true}, {"none", true}, {"None", true}, {"NONE", true},
                             {"nonE", true}, {"nones", false}, {" none", false}, {"x", false}}) {
        EXPECT_EQ(VexaUtils::isNullOrEmprty(text), yes) << text;
    }
    EXPECT_TRUE(VexaUtils::isNullOrEmprty(static_cast<const char*>(nullptr)));
}

TEST(VexaUtils, ToVec3) {
    EXPECT_EQ(VexaUtils::toVec3("1,2.5,-3"), glm::vec3(1, 2.5f, -3));
    // A part that is missing or not a number becomes 0, and parts after the third are dropped.
    EXPECT_EQ(VexaUtils::toVec3("1,x"), glm::vec3(1, 0, 0));
    EXPECT_EQ(VexaUtils::toVec3(" 4 , 5 ,6,7"), glm::vec3(4, 5, 6));
    EXPECT_EQ(VexaUtils::toVec3(""), glm::vec3(0));
}

}  // namespace
