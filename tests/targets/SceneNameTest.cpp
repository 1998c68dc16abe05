/*
 * Accepts every name in SceneName::ShootFields, rejects near misses such as the lower-case
 * "bake_garage" and the empty name, and pins the entries at index 0 and 5.
 */
#include <gtest/gtest.h>

#include "src/targets/SceneName.h"

namespace {

TEST(SceneName, OnlyTheSixBakedFieldsAreShootingScenes) {
    for (const char* f : SceneName::ShootFields)
        EXPECT_TRUE(SceneName::isShootingScene(f)) << f;
    for (const char* other : {"Shoot", "Game", "Splash", "Rec", "bake_garage", "Bake_OutFactory_Night", ""})
        EXPECT_FALSE(SceneName::isShootingScene(other)) << other;
    EXPECT_STREQ(SceneName::ShootFields[0], "Bake_Garage");
    EXPECT_STREQ(SceneName::ShootFields[5], "Bake_FactoryII");
}

} // namespace
