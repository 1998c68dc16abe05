// The level-1 bow at each material grade (high, middle, low from left to
// right) above the three crosshairs, drawn in a window and written to
// "equipment_grades.png" in the build tree.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/Transform.h"
#include "tests/support/HiddenWindow.h"
#include "tests/support/PipelineShot.h"
#include "tests/targets/EquipmentWorld.h"

namespace {

using engine::vec3;
using F = Tarvo::Material_Feature;

// Adds placement to the loader world. The piece comes back from loadAtGrade already wearing its
// variant, so a picture taken afterwards can't catch it in the material it had before.
class EquipmentGradeRender : public equipmenttest::EquipmentWorld {
protected:
    // Loads a piece at a grade and places it once its variant is on.
    engine::GameObject* place(Tarvo::EquipType kind, const std::string& asset, const std::string& stem, F f,
                              const vec3& at, const vec3& euler, float scale) {
        // loadAtGrade records its own failures and returns nullptr. The null is passed on
        // untouched, so the caller's ASSERT_NE ends the test before a picture is taken.
        engine::GameObject* made = loadAtGrade(kind, asset, stem, f);
        if (made) {
            made->transform().position(at);
            made->transform().rotation(engine::quatFromEuler(euler.x, euler.y, euler.z));
            made->transform().localScale(vec3(scale));
        }
        return made;
    }
};

TEST_F(EquipmentGradeRender, TheBowAtEachGradeAndTheThreeCrosshairs) {
    std::string error;
    auto display = testsupport::openHiddenWindow(800, 600, error);
    // Without a window there is nothing to draw into, so the test counts as skipped, not failed.
    if (!display)
        GTEST_SKIP() << "no OpenGL window: " << error;
    openAssets(GAME_RESOURCES_DIR);
    engine::RenderPipeline pipeline(*world, *display);
    engine::GameObject& eye = engine::GameObject::create("eye");
    engine::Camera& view = eye.add<engine::Camera>();
    view.fieldOfView(40.0f);
    view.backgroundColor(engine::Color(0.52f, 0.66f, 0.8f, 1.0f));
    eye.transform().position(vec3(0, 0, -4.5f));
    engine::GameObject& sun = engine::GameObject::create("sun");
    sun.add<engine::Light>().intensity(1.2f);
    sun.transform().rotation(engine::quatFromEuler(40, -30, 0));

    const F grades[] = {F::PBR, F::MOBILESPEC, F::MOBILEDIFF};
    // The columns stand at x = -1.1, 0 and 1.1 for i = 0, 1 and 2, matching the order of the
    // grades.
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(place(Tarvo::EquipType::Bow, "Bow_1/Bow_1", "Bow_1", grades[i],
                        vec3(-1.1f + 1.1f * float(i), 0.35f, 0), vec3(0, 20, 0), 1.0f),
                  nullptr);
    const char* crosshairs[] = {"Crosshair_1", "Crosshair_2", "Crosshair_3"};
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(place(Tarvo::EquipType::Crosshair, crosshairs[i], crosshairs[i], F::PBR,
                        vec3(-1.1f + 1.1f * float(i), -1.0f, 0), vec3(0, 0, 0), 4.0f),
                  nullptr);
    steps(2);
    engine::Image out;
    ASSERT_TRUE(testsupport::shootPipeline(
        pipeline, world->time().frameCount(), [this](int n) { steps(n); },
        std::string(GAME_BINARY_DIR) + "/equipment_grades.png", out));
    // Every column shows something of its bow and of its crosshair over the sky.
    for (int i = 0; i < 3; ++i)
        for (int row : {0, 1}) {
            // The trace number names the spot: 21 is the third column's crosshair, 10 the middle
            // bow.
            SCOPED_TRACE(i * 10 + row);
            // The column centres are at pixels 160, 400 and 640 of the 800 wide picture. Rows 60
            // to 360 hold the bow and 380 to 560 the crosshair.
            const int cx = 400 + (i - 1) * 240, y0 = row == 0 ? 60 : 380, y1 = row == 0 ? 360 : 560;
            int drawn = 0;
            for (int y = y0; y < y1; y += 3)
                for (int x = cx - 100; x < cx + 100; x += 3) {
                    const std::uint8_t* p = out.at(x, y);
                    // The background's red 0.52 and blue 0.8 are 133 and 204 as bytes. A pixel
                    // more than 25 away in either channel counts as part of a piece.
                    drawn += std::abs(p[0] - 133) > 25 || std::abs(p[2] - 204) > 25;
                }
            // Sampling each third pixel gives 67 by 100 points for a bow and 67 by 60 for a
            // crosshair, so thin shapes need to cover only a small share.
            EXPECT_GT(drawn, 30);
        }
}

} // namespace
