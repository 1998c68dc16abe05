// The eight impact effects the following camera plays where an arrow comes
// down, drawn through the OpenGL pipeline in two rows of four (grass, rock,
// wood, metal / concrete, sand, cloth, brick) shortly after they start, and
// written to "impact_effects.png" in the build tree.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "FlightScene.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/shooting/DelayDisable.h"
#include "src/shooting/LocalMoveCamera.h"
#include "tests/support/HiddenWindow.h"
#include "tests/support/PipelineShot.h"

namespace flighttest {
namespace {

using engine::vec3;

class ImpactEffects : public FlightScene {};

constexpr EnvMaterials kMaterials[] = {EnvMaterials::grass, EnvMaterials::rock,     EnvMaterials::wood,
                                       EnvMaterials::metal, EnvMaterials::concrete, EnvMaterials::sand,
                                       EnvMaterials::cloth, EnvMaterials::brick};

constexpr float kDistance = 7.0f, kFov = 50.0f;

vec3 cellCentre(int i) {
    return vec3(-3.0f + 2.0f * float(i % 4), i < 4 ? 1.2f : -1.2f, 0.0f);
}

// Where a cell's centre lands in the 800 x 600 picture.
std::pair<int, int> cellPixel(int i) {
    const float halfH = kDistance * std::tan(glm::radians(kFov / 2)), halfW = halfH * 800.0f / 600.0f;
    const vec3 c = cellCentre(i);
    return {int(400.0f + c.x / halfW * 400.0f), int(300.0f - c.y / halfH * 300.0f)};
}

TEST_F(ImpactEffects, EveryMaterialShowsItsOwnBurstWhereTheArrowCameDown) {
    std::string error;
    auto display = testsupport::openHiddenWindow(800, 600, error);
    if (!display)
        GTEST_SKIP() << "no OpenGL window: " << error;
    engine::RenderPipeline pipeline(*world, *display);
    engine::GameObject& eye = engine::GameObject::create("eye");
    engine::Camera& view = eye.add<engine::Camera>();
    view.fieldOfView(kFov);
    view.backgroundColor(engine::Color(0.12f, 0.14f, 0.2f, 1.0f));
    eye.transform().position(vec3(0, 0, -kDistance));

    camera();
    ASSERT_TRUE(frameUntil([&] { return camera().Fx_Dic.size() == 8; }, 30));
    for (int i = 0; i < 8; ++i) {
        camera().playMaterialSE(nullptr, kMaterials[i], cellCentre(i));
        // Every system the effect names is emitting.
        for (const auto& ps : camera().Fx_Dic[kMaterials[i]]->mPs)
            ASSERT_TRUE(ps && ps->isPlaying()) << static_cast<int>(kMaterials[i]);
    }
    frame(4);
    engine::Image out;
    ASSERT_TRUE(testsupport::shootPipeline(
        pipeline, world->time().frameCount(), [this](int n) { frame(n); },
        std::string(GAME_BINARY_DIR) + "/impact_effects.png", out));
    // Each cell holds particles brighter than the dark background, and each
    // effect has its own colour.
    std::vector<vec3> means;
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(static_cast<int>(kMaterials[i]));
        const auto [cx, cy] = cellPixel(i);
        int lit = 0;
        vec3 sum(0.0f);
        for (int y = cy - 80; y < cy + 80; y += 2)
            for (int x = cx - 80; x < cx + 80; x += 2) {
                const std::uint8_t* p = out.at(x, y);
                if (p[0] + p[1] + p[2] > 3 * 70) {
                    ++lit;
                    sum += vec3(p[0], p[1], p[2]);
                }
            }
        EXPECT_GT(lit, 40);
        means.push_back(lit ? sum / float(lit) : vec3(0.0f));
    }
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b)
            EXPECT_GT(glm::distance(means[a], means[b]), 6.0f) << a << " and " << b << " look alike";
}

} // namespace
} // namespace flighttest
