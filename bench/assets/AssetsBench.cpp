// Loading and instantiating a field-sized template (500 objects) from the
// built-in resources, and a repeated instantiate of a loaded template.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace {

// Carries a float, an int, an object reference and a list of vectors, so reading a template
// exercises each of these field kinds. The names in serialize must match the keys under "fields"
// in fieldTemplate.
class Post : public engine::Behaviour {
public:
    float height = 1.0f;
    int points = 10;
    engine::Ref<engine::GameObject> anchor;
    std::vector<engine::vec3> path;
    void serialize(engine::FieldArchive& ar) override {
        ar("height", height)("points", points)("anchor", anchor)("path", path);
    }
};

// 50 groups of 9 targets (each with a mesh and a material) under one root: 500 objects.
nlohmann::json fieldTemplate() {
    nlohmann::json root = {{"name", "Field"}, {"children", nlohmann::json::array()}};
    for (int g = 0; g < 50; ++g) {
        nlohmann::json group = {{"name", "Group" + std::to_string(g)}, {"position", {g, 0, 0}}};
        for (int i = 0; i < 9; ++i) {
            // Values differ from target to target: heights run from 1.5 to 9.5 and points from 0
            // to 8. The anchor is given as the name of the target's own group.
            nlohmann::json fields = {{"height", 1.5 + i},
                                     {"points", i},
                                     {"anchor", "Group" + std::to_string(g)},
                                     {"path", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}}};
            // The first access creates "children" as null, and push_back turns it into an array,
            // so the group needs no empty array beforehand.
            group["children"].push_back(
                {{"name", "Target" + std::to_string(i)},
                 {"position", {0, i, 5}},
                 {"rotation", {0, 90, 0}},
                 {"components",
                  {{{"type", "Post"}, {"fields", fields}},
                   {{"type", "MeshFilter"}, {"fields", {{"mesh", "Primitives/Cylinder?segments=12"}}}},
                   {{"type", "MeshRenderer"}, {"fields", {{"materials", {"Fields/Wood"}}}}}}}});
        }
        // The group is copied into the root, so it has to be complete before this line.
        root["children"].push_back(group);
    }
    return root;
}

// Writes the template and its material to a temporary folder, then builds a world that can load
// them. `assets` is declared after `world`, which it was constructed with, so it is also destroyed
// first.
struct Fixture {
    Fixture() {
        engine::log::setLevel(engine::log::Level::Warning);
        dir = std::filesystem::temp_directory_path() / "assets_bench";
        std::filesystem::create_directories(dir / "Fields");
        engine::io::WriteAllText(dir / "Fields" / "Field01.template", fieldTemplate().dump());
        engine::io::WriteAllText(dir / "Fields" / "Wood.material", R"({ "shader": "Tarvo/Diffuse" })");
        // The name must equal the "type" that fieldTemplate writes for this component.
        world.components().add<Post>("Post");
        engine::render::registerComponents(world.components());
        // One folder serves as all three roots, so the "Fields/..." paths resolve against the
        // files just written.
        assets = std::make_unique<engine::Assets>(world, engine::Assets::Folders{dir, dir, dir});
    }
    ~Fixture() {
        // Assets goes before its folder is deleted, so nothing in it still works on files that are
        // being removed.
        assets.reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    engine::World world;
    std::unique_ptr<engine::Assets> assets;
};

// Times reading, parsing and instantiating together. Destroying the copy and releasing the
// template happen with the clock paused.
void LoadAndInstantiateField(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        auto t = f.assets->resources().load<engine::Template>("Fields/Field01");
        engine::GameObject& copy = t->instantiate();
        benchmark::DoNotOptimize(&copy);
        state.PauseTiming();
        // Without this the world would gain a whole field per iteration, and later iterations
        // would run in an ever larger scene.
        engine::GameObject::destroyImmediate(&copy);
        t.reset(); // the next load reads and parses the file again
        state.ResumeTiming();
    }
}
BENCHMARK(LoadAndInstantiateField)->Unit(benchmark::kMillisecond);

// Keeps the template in `t` for the whole loop, so only instantiate is timed. The difference from
// LoadAndInstantiateField is roughly the cost of the load.
void InstantiateLoadedField(benchmark::State& state) {
    Fixture f;
    auto t = f.assets->resources().load<engine::Template>("Fields/Field01");
    for (auto _ : state) {
        engine::GameObject& copy = t->instantiate();
        benchmark::DoNotOptimize(&copy);
        state.PauseTiming();
        engine::GameObject::destroyImmediate(&copy);
        state.ResumeTiming();
    }
}
BENCHMARK(InstantiateLoadedField)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
