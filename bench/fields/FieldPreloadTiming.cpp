// Times the field preload as a player meets it behind the loading overlay:
// a field, the content's arm, bow and crosshair to load, and the jump into
// the shooting scene; then the CPU side of a frame in that field. The fields
// are a small template field and every field of the default content (the
// meadows as templates, the baked scenes, the open field from its bundle).
// The built resources are copied into a temporary folder with the small
// field and a "Shoot" scene added. Runs on the real clock, unpaced; prints
// per field the whole time (1 s of it is the overlay's fixed wait), the
// longest frame and the mean frame in the field.
//
//   bench_field_preload [runs]      (default 5)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/mvc/Mediator.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "src/core/Core.h"
#include "src/core/CoroutineProvider.h"
#include "src/core/ResLoaderMgr.h"
#include "src/core/VexaFacade.h"
#include "src/data/ArmCfgProxy.h"
#include "src/data/BowCfgProxy.h"
#include "src/data/ChallengeProxy.h"
#include "src/data/CrosshairCfgProxy.h"
#include "src/data/DataCore.h"
#include "src/data/FieldDataProxy.h"
#include "src/data/FieldShapeProxy.h"
#include "src/shooting/ShootingComponents.h"
#include "src/targets/FieldPlugins.h"
#include "src/targets/StaticObjectManager.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using SOM = Tarvo::Fields::StaticObjectManager;
namespace Proto = Tarvo::Protobuf;

// Turns the loading notification of type "out" into a flag that the frame loop in once() can poll.
// It holds a reference to the caller's bool, so the facade that owns the watcher must be destroyed
// before that bool goes out of scope.
class OutWatcher : public engine::mvc::Mediator {
public:
    explicit OutWatcher(bool& out) : Mediator("FieldPreloadTiming"), out_(out) {}
    std::vector<std::string> ListNotificationInterests() const override { return {SOM::kLoading}; }
    // The flag latches: a later notification of another type does not clear it.
    void HandleNotification(const engine::mvc::Notification& n) override { out_ = out_ || n.Type() == "out"; }

private:
    bool& out_;
};

void write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete when write
    // returns.
    std::ofstream(p) << text;
}

// Files the row under its own ID, so the ID must be set before the call. P is named by the caller
// and R follows from the argument.
template <class P, class R> void addRow(std::shared_ptr<R> row) {
    SOM::Proxy<P>()->instance.set(row->ID, row);
}

// One field to time. The method also decides which scene once() expects at the end: with 1 the
// scene carries the resource's own name, otherwise it is "Shoot".
struct Field {
    const char* resource;
    int32_t method; // the shape row's LoadMethod
};
// The first entry is the small field that main writes into the copied resources; its name must
// match that template's file name.
const Field kFields[] = {{"BenchField", 0},
                         {"range_meadow", 0},
                         {"range_meadow_dusk", 0},
                         {"Bake_Garage", 1},
                         {"Bake_Harbour", 1},
                         {"Bake_Military", 1},
                         {"Bake_OutFactory_Daylight", 1},
                         {"Bake_OutFactory_night", 1},
                         {"Bake_FactoryII", 1},
                         {"field@field", 2}};

// Builds the smallest set of rows that leads to the field: challenge 1 points to field 1, which
// points to shape 1, which holds the resource name and load method. The arm, bow and crosshair
// rows also get ID 1, the IDs that once() puts in the player parameter.
void fillRows(const Field& field) {
    auto c = std::make_shared<Proto::ProChallengeData>();
    c->ID = 1;
    c->FieldID = 1;
    addRow<Tarvo::Data::ChallengeProxy>(c);
    auto f = std::make_shared<Proto::ProFieldDataCfg>();
    f->ID = 1;
    f->FieldShapeID = 1;
    addRow<Tarvo::Data::FieldDataProxy>(f);
    auto s = std::make_shared<Proto::ProFieldShapeDataCfg>();
    s->ID = 1;
    s->ResourceName = field.resource;
    s->LoadMethod = field.method;
    addRow<Tarvo::Data::FieldShapeProxy>(s);
    auto arm = std::make_shared<Proto::ProArmCfg>();
    arm->ID = 1;
    arm->ResourceName = "Arm";
    addRow<Tarvo::Data::ArmCfgProxy>(arm);
    auto bow = std::make_shared<Proto::ProBowCfg>();
    bow->ID = 1;
    bow->ResourceName = "Bow01";
    addRow<Tarvo::Data::BowCfgProxy>(bow);
    auto cross = std::make_shared<Proto::ProCrosshairCfg>();
    cross->ID = 1;
    cross->ResourceName = "Crosshair01";
    addRow<Tarvo::Data::CrosshairCfgProxy>(cross);
}

struct Run {
    // Stays at -1 when the preload did not arrive; main takes a negative value as a failed run.
    double totalMs = -1.0;
    double longestFrameMs = 0.0;
    double meanFieldFrameMs = 0.0; // the frames after the jump, in the field
};

// Plays one preload in a world of its own. The loader, core, data and facade are process-wide, so
// they are reset around each run; otherwise a later run could find what an earlier one had loaded
// and look faster than it is.
Run once(const fs::path& root, const Field& field) {
    Singleton<Tarvo::Loader::ResLoaderMgr>::DestroyInstance();
    TarvoCore::Core::resetForTests();
    Run r;
    {
        // The inner block ends the life of the world and its systems before the loader and core
        // are reset below.
        engine::World world;
        std::string error;
        world.layers().readFile((root / "res/Settings/Layers.json").string(), error);
        engine::Physics physics(world);
        // Component types are registered before anything is loaded, since templates and scenes
        // name their components by type.
        engine::registerPhysicsComponents(world.components());
        engine::render::registerComponents(world.components());
        engine::ui::registerComponents(
            world.components()); // the baked fields bring the real rig and its screen
        engine::AnimationSystem::registerComponents(world.components());
        engine::AnimationSystem::install(world);
        engine::TweenSystem::install(world);
        Shooting::registerShootingComponents(world.components());
        Tarvo::Fields::registerFieldComponents(world.components());
        engine::Assets assets(world,
                              engine::Assets::Folders{root / "res", root / "streaming", root / "persist"});
        // Starts with an empty data core, so the rows of the field timed before are gone when
        // fillRows adds the new ones.
        Singleton<Tarvo::Data::DataCore>::DestroyInstance();
        TarvoCore::Core::DCore = Tarvo::Data::DataCore::Instance();
        fillRows(field);
        world.scenes().add("Game", [](engine::Scene&) {}); // the map, empty here
        world.scenes().load("Game");
        engine::GameObject& global = engine::GameObject::create("Global");
        global.tag("Global");
        // The object has to survive the jump from "Game" to the shooting scene.
        global.keepAcrossLoads();
        bool out = false;
        VexaFacade::Instance()->RegisterMediator(std::make_shared<OutWatcher>(out));
        // Runs one frame before the clock starts, so first-frame work in the new world does not
        // count as the preload's longest frame.
        world.step();

        Tarvo::Data::PlayerParameter param;
        // These IDs select the equipment rows added by fillRows.
        param.arm_id = param.bow_id = param.crossHair_id = 1;
        const auto start = Clock::now();
        Tarvo::Util::CoroutineProvider::Instance()->startRoutine(SOM::LoadFieldBeforeJumpScene(1, param));
        // Stops at the "out" notification or after 15 seconds, so a load that never finishes
        // cannot hang the bench. The limit is checked between frames and does not interrupt a long
        // one.
        while (!out && Clock::now() - start < std::chrono::seconds(15)) {
            const auto frameStart = Clock::now();
            world.step();
            // Updated for failed runs too, so the frames of a preload that never arrived still
            // count towards the worst frame.
            r.longestFrameMs =
                std::max(r.longestFrameMs,
                         std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count());
        }
        // For example, Bake_Harbour must end in the scene "Bake_Harbour", while range_meadow and
        // field@field must end in "Shoot".
        const std::string scene = field.method == 1 ? field.resource : "Shoot";
        // The notification alone is no proof of success: the field and all three pieces of
        // equipment must exist and the right scene must be active.
        const bool arrived = SOM::goField && SOM::goArm && SOM::goBow && SOM::goCrossHair &&
                             world.scenes().activeSceneName() == scene;
        if (out && arrived) {
            // Taken before the frames below, so they do not add to the preload time.
            r.totalMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            constexpr int kFrames = 120;
            const auto fieldStart = Clock::now();
            for (int i = 0; i < kFrames; ++i)
                world.step();
            // The mean over the whole stretch, not a median: 240 ms for the 120 frames gives 2.0
            // ms.
            r.meanFieldFrameMs =
                std::chrono::duration<double, std::milli>(Clock::now() - fieldStart).count() / kFrames;
        } else {
            std::fprintf(stderr,
                         "%s: the preload did not reach the shooting scene with the field and equipment\n",
                         field.resource);
        }
        // These references are static and would outlast the world, so they are dropped while its
        // objects still exist.
        SOM::goField.reset();
        SOM::forgetAll();
        world.shutdown();
        // Must come before the end of this block, because the registered watcher refers to the
        // local `out`.
        Singleton<VexaFacade>::DestroyInstance();
        Singleton<Tarvo::Data::DataCore>::DestroyInstance();
    }
    Singleton<Tarvo::Loader::ResLoaderMgr>::DestroyInstance();
    TarvoCore::Core::resetForTests();
    return r;
}

} // namespace

int main(int argc, char** argv) {
    // Without an argument there are 5 runs. atoi gives 0 for text that is not a number, and max
    // raises that and negative counts to 1.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    engine::log::setLevel(engine::log::Level::Warning);
    const fs::path root =
        fs::temp_directory_path() / ("field_preload_bench_" + std::to_string(std::random_device{}()));
    fs::create_directories(root);
    // Works on a copy, so the two files added below never reach the built resources.
    fs::copy(GAME_RESOURCES_DIR, root / "res", fs::copy_options::recursive);
    // A small field with a plugin, a light, a ground with a collider and an animated sky, so that
    // it goes through the same kinds of component as a larger one.
    write(root / "res/UnPack/BenchField.template", R"({ "name": "BenchField",
      "components": [ { "type": "OutFactoryPlugin" }, { "type": "Light" } ],
      "children": [ { "name": "ground", "components": [
                      { "type": "MeshFilter", "fields": { "mesh": "Primitives/Plane" } },
                      { "type": "MeshRenderer" }, { "type": "BoxCollider" } ] },
                    { "name": "sky", "components": [ { "type": "Animator" } ] } ] })");
    // The scene that the fields with load method 0 or 2 jump into; once() checks for it by this
    // name.
    write(root / "res/Scenes/Shoot.scene",
          R"({ "children": [ { "name": "Main Camera", "components": [ { "type": "Camera" } ] } ] })");
    // The open field's bundle as the copy on install leaves it under the persistent root.
    fs::create_directories(root / "persist/BG");
    fs::copy_file(fs::path(GAME_BUNDLES_DIR) / "field@field.ab", root / "persist/BG/field@field.ab");
    bool ok = true;
    for (const Field& field : kFields) {
        // The minimums start at 1e9 so that any real time replaces them; if no run arrives, the
        // printed best stays at that figure.
        double best = 1e9, worstFrame = 0.0, bestFieldFrame = 1e9;
        for (int i = 0; i < runs; ++i) {
            const Run r = once(root, field);
            // A single failed run makes the program return 1, even when the other runs of the
            // field arrive.
            ok = ok && r.totalMs >= 0.0;
            // Without the swap, the -1 of a failed run would win the minimum. Runs of 1320, -1 and
            // 1290 ms give a best of 1290, with `ok` already false.
            best = std::min(best, r.totalMs < 0 ? 1e9 : r.totalMs);
            // The longest frame takes the worst of all runs, unlike the two times, which take the
            // best: a hitch in one run is still a hitch a player would see.
            worstFrame = std::max(worstFrame, r.longestFrameMs);
            bestFieldFrame = std::min(bestFieldFrame, r.meanFieldFrameMs);
        }
        std::printf("%-26s preload best %7.1f ms, longest frame %6.2f ms, frame in the field %5.2f ms\n",
                    field.resource, best, worstFrame, bestFieldFrame);
        // A field must stay strictly below all three limits. One miss turns `ok` false for good,
        // but the remaining fields are still timed and printed.
        ok = ok && best < 1500.0 && worstFrame < 50.0 && bestFieldFrame < 3.0;
    }
    std::error_code ec;
    // A failure to clean up is ignored, so the exit code depends on the timings alone.
    fs::remove_all(root, ec);
    std::printf("goals: preload under 1500 ms (1000 of it the overlay's wait), longest frame under 50 ms, "
                "a frame in the field under 3 ms\n");
    return ok ? 0 : 1;
}
