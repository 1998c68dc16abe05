/*
 * Checks the string rules for resource paths: which names may be joined to a root folder, and how
 * a path is split into parent, file name, stem and extension.
 */
#include <gtest/gtest.h>

#include "engine/assets/ResourcePath.h"

namespace engine::test {
namespace {

TEST(ResourcePath, SafeNamesStayInsideTheirRoot) {
    for (const char* ok :
         {"UnPack/GameRoot", "BG/Field01", "Sound/hit", "a", "Primitives/Ring?inner=0.2", "v2/x.y"})
        EXPECT_TRUE(resourcepath::isSafe(ok)) << ok;
    // Empty parts and "." are refused too, although they stay inside, so "a//b" cannot be a second
    // spelling of "a/b".
    for (const char* bad :
         {"", "/etc/passwd", "../x", "a/../../x", "a/..", "a/./b", "a//b", "a/", "C:x", "a\\b", ".."})
        EXPECT_FALSE(resourcepath::isSafe(bad)) << bad;
}

TEST(ResourcePath, PartsOfAPath) {
    EXPECT_EQ(resourcepath::fileName("Scenes/Field01.scene"), "Field01.scene");
    EXPECT_EQ(resourcepath::parent("Scenes/Field01.scene"), "Scenes");
    EXPECT_EQ(resourcepath::parent("Field01.scene"), "");
    EXPECT_EQ(resourcepath::stem("Scenes/Field01.scene"), "Field01");
    // The dot belongs to the folder, not the file.
    EXPECT_EQ(resourcepath::extension("a.b/c"), "");
    // A leading dot starts a hidden name, not an extension.
    EXPECT_EQ(resourcepath::extension("a/.hidden"), "");
    EXPECT_EQ(resourcepath::withoutExtension("Models/Bow.gltf"), "Models/Bow");
}

} // namespace
} // namespace engine::test
