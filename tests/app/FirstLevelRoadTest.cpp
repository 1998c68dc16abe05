// The first level's road in the test process, played through the same
// scripted touches the executable takes: the continue offer after a match of
// misses, challenge 1 starting without its entry dialog, the arrows staying
// in the target and a content copy that lacks the target.

#include <gtest/gtest.h>

#include <functional>

#include "RoadFixture.h"
#include "app/TouchPlayer.h"
#include "app/TouchScript.h"
#include "engine/device/PublisherSdkStub.h"
#include "engine/scene/GameObject.h"
#include "src/core/Core.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/screens/EnterView.h"
#include "src/shooting/ArrowManager.h"
#include "src/shooting/ArrowObject.h"
#include "src/targets/TargetData.h"

namespace apptest {
namespace {

// From the splash to the shooter of challenge 1, idle and ready to draw.
constexpr const char* kToTheRange = R"(
wait object Login
tap object Login
wait scene Game
wait object SdkPageClose
tap object SdkPageClose
wait challenge 1
tap challenge 1
wait shooter
)";
constexpr const char* kAtTheGold = "drag 0.3 1.3 0.5 0.3 0.5 0.3\nwait shooter\n";
constexpr const char* kWide = "drag 0.3 1.3 0.1 0.3 0.9 0.3\nwait shooter\n";

class FirstLevelRoad : public RoadFixture {
protected:
    // Plays the script to its end; `eachFrame` runs before every frame.
    app::TouchPlayer::Status play(const std::string& text, const std::function<void()>& eachFrame = {}) {
        std::string error;
        auto script = app::TouchScript::parse(text, "road.touch", error);
        EXPECT_TRUE(script) << error;
        if (!script)
            return app::TouchPlayer::Status::TimedOut;
        app::TouchPlayer player(std::move(*script), nullptr);
        for (int frame = 0; frame < 20000; ++frame) {
            const auto status = player.update(*world);
            if (status != app::TouchPlayer::Status::Running) {
                EXPECT_NE(status, app::TouchPlayer::Status::TimedOut) << player.error();
                return status;
            }
            if (eachFrame)
                eachFrame();
            world->step();
        }
        ADD_FAILURE() << "the script did not end";
        return app::TouchPlayer::Status::TimedOut;
    }
    static std::string repeat(const char* s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += s;
        return out;
    }
    static Tarvo::Data::PlayerProxy* player() {
        return TarvoCore::Core::DCore->getNetworkProxy<Tarvo::Data::PlayerProxy>();
    }
};

// Five arrows past the target, with a video ready: the continue offer comes
// instead of the result; closing it ends the match as a Fail.
TEST_F(FirstLevelRoad, AMatchOfMissesOffersToContinueAndFailsWhenDeclined) {
    start();
    ASSERT_EQ(play(std::string(kToTheRange) + repeat(kWide, 4) + "drag 0.3 1.3 0.1 0.3 0.9 0.3\n" +
                   "wait component GameRelifeView\ntap object Close\n"),
              app::TouchPlayer::Status::Finished);
    ASSERT_TRUE(stepUntil([&] { return log->contains("match result: "); }));
    EXPECT_TRUE(log->contains("match result: level 1 score 0 medal Fail gold 0 total 0"));
    EXPECT_EQ(player()->maxlevel(), 0);
    EXPECT_TRUE(player()->medals().empty()) << "a Fail wins no medal";
}

// A tap on challenge 1 goes straight to the range, no entry dialog on the
// way; the arrows loosed at the gold score and stay in the target, shown,
// from round to round.
TEST_F(FirstLevelRoad, ChallengeOneStartsAtOnceAndStuckArrowsStay) {
    engine::log::setLevel(engine::log::Level::Debug); // the per-arrow score lines
    start();
    bool dialog = false;
    const auto watch = [&] { dialog = dialog || engine::GameObject::findFirst<EnterView>() != nullptr; };
    ASSERT_EQ(play(std::string(kToTheRange) + kAtTheGold, watch), app::TouchPlayer::Status::Finished);
    EXPECT_FALSE(dialog);
    EXPECT_TRUE(stepUntil([&] { return log->contains("ShootMediator: arrow 1 scored "); }));
    EXPECT_FALSE(log->contains("ShootMediator: arrow 1 scored 0,"));
    ASSERT_EQ(play(repeat(kAtTheGold, 3)), app::TouchPlayer::Status::Finished);
    ASSERT_TRUE(stepUntil([&] { return log->contains("ShootMediator: arrow 4 scored "); }));
    int stuck = 0;
    for (const auto& arrow : ArrowManager::current()->used)
        for (engine::GameObject* p = arrow ? arrow->gameObject().parent() : nullptr; p; p = p->parent())
            if (p->get<TargetData>()) {
                stuck += arrow->gameObject().activeInHierarchy();
                break;
            }
    EXPECT_EQ(stuck, 4);
}

// The target template missing from the content: one line names it, and the
// game goes on without crashing.
TEST_F(FirstLevelRoad, AContentCopyWithoutTheTargetNamesItAndDoesNotCrash) {
    resourcesDir = dataDir.parent_path() / "resources";
    fs::remove_all(resourcesDir);
    fs::copy(GAME_RESOURCES_DIR, resourcesDir, fs::copy_options::recursive);
    fs::remove(resourcesDir / "Prefabs" / "Targets" / "RingTarget.template");
    start();
    play(std::string(kToTheRange, std::string(kToTheRange).find("wait shooter")));
    steps(600);
    int named = 0;
    for (const auto& e : log->entries())
        named += e.level >= engine::log::Level::Warning && e.text.find("\"RingTarget\"") != std::string::npos;
    EXPECT_EQ(named, 1) << "lines naming the target template";
    EXPECT_FALSE(log->contains("match result: ")) << "no match without its target";
}

} // namespace
} // namespace apptest
