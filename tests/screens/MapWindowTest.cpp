#include <gtest/gtest.h>

#include "MapFixture.h"
#include "engine/render/Image.h"
#include "src/screens/ChallengeItem.h"
#include "src/screens/MapView.h"

namespace screentest {
namespace {

using Tarvo::Data::ShootPhase;

TEST_F(MapFixture, InAWindowTheLevelMapIsDrawn) {
    if (!openScene(true))
        GTEST_SKIP() << "no window";
    showMap(rows(30), 10);
    screenshot("map_new_player.png");
}

} // namespace
} // namespace screentest
