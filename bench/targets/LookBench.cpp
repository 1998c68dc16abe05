// The looks of the targets side, in the release build: tuning the materials
// of a field of 40 targets (goal: under 2 ms), one frame with the arrow's
// shadow projector and its 512 x 512 light camera against one without (goal:
// under 1 ms more CPU time), and clipping a 32-gon by 8 planes (goal: under
// 20 us).

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "src/shooting/ShadowProjector.h"
#include "src/targets/BaseField.h"
#include "src/targets/Geometry.h"
#include "src/targets/RendererTuning.h"

namespace {

// Stands in for a field with constant light: the sun's direction and colours never change between
// calls, so each pass tunes with the same input. Wind is ignored.
struct Sun : IBaseField {
    void windTakeEffect(engine::vec3) override {}
    engine::vec3 sunDirection() override { return {0.3f, -0.9f, 0.3f}; }
    engine::Color shadowColor() override { return {0, 0, 0, 0.5f}; }
    engine::Color sunColor() override { return {1, 1, 1, 1}; }
};

// Makes a box that draws with the given material. Callers pass the same pointer for many boxes, so
// those share one material object. The returned reference belongs to the new game object and is
// good only as long as that object lives.
engine::MeshRenderer& boxAt(const char* name, engine::vec3 pos, std::shared_ptr<engine::Material> m) {
    engine::GameObject& o = engine::GameObject::create(name);
    o.transform().position(pos);
    o.add<engine::MeshFilter>().sharedMesh(engine::primitives::box());
    auto& r = o.add<engine::MeshRenderer>();
    r.sharedMaterial(std::move(m));
    return r;
}

// Tunes 40 targets of 4 parts each, 160 renderers in all. Part r of every target starts from
// shared material r, so only four materials stand behind the field. Later passes repeat the same
// values on the same targets, so only the first one meets renderers that have not been tuned yet.
void BM_TuneFieldOf40Targets(benchmark::State& state) {
    engine::World world;
    Sun sun;
    std::vector<std::shared_ptr<engine::Material>> shared;
    for (int i = 0; i < 4; ++i)
        shared.push_back(std::make_shared<engine::Material>("Unlit/Color"));
    std::vector<TargetRendererGather*> gathers;
    for (int t = 0; t < 40; ++t) {
        auto& g = engine::GameObject::create("target").add<TargetRendererGather>();
        // True for targets 0, 3, 6 up to 39, which is 14 of the 40, so both settings are present
        // in the field.
        g.enable_gross = t % 3 == 0;
        for (int r = 0; r < 4; ++r)
            g.Renderers.emplace_back(&boxAt("part", {float(t), 0, float(r)}, shared[r]));
        gathers.push_back(&g);
    }
    for (auto _ : state)
        for (std::size_t t = 0; t < gathers.size(); ++t) {
            // Every fifth is a distance mark with its own height.
            const bool mark = t % 5 == 0;
            // The 8 marks (0, 5, up to 35) pass 2.0 and 0.5 where the other 32 targets pass 0.0
            // and 0.03, so the pass mixes two sets of shadow values.
            gathers[t]->ApplyShadow(Tarvo::Shadow_Feature::Soft_Shadow, &sun, mark ? 2.0f : 0.0f,
                                    mark ? 0.5f : 0.03f);
            gathers[t]->ApplySpecular(Tarvo::Material_Feature::PBR, &sun);
        }
}
BENCHMARK(BM_TuneFieldOf40Targets)->Unit(benchmark::kMillisecond);

// One frame of a small field seen by the main camera, with or without the
// arrow's projected shadow following a moving arrow.
void BM_FrameWithArrowShadow(benchmark::State& state) {
    // Argument 0 runs without the projector and 1 with it. Everything else is the same, so the
    // difference between the two results is the cost of the shadow.
    const bool withShadow = state.range(0) != 0;
    engine::World world;
    world.time().fixedFrameDelta(0.02);
    // Layer 12 gets the caster layer's name before the projector exists, and the arrow is put on
    // the same number below. The two numbers have to stay equal.
    world.layers().name(12, ShadowProjector::kCasterLayer);
    auto display = engine::Display::headless(640, 360);
    engine::RenderSettings::reset();
    engine::RenderPipeline pipeline(world, *display);
    engine::GameObject& cam = engine::GameObject::create("Main Camera");
    cam.tag("MainCamera");
    cam.transform().position({0, 2, -6});
    cam.add<engine::Camera>();
    auto ground = std::make_shared<engine::Material>("Unlit/Color");
    // Five columns by four rows: target 13 is in column 3, row 2, so it stands at x 2, z 30. The
    // rows run from z 10 to 40.
    for (int i = 0; i < 20; ++i)
        boxAt("target", {float(i % 5) * 2 - 4, 1, float(i / 5) * 10 + 10}, ground);
    engine::MeshRenderer& arrow = boxAt("arrow", {0, 1.5f, 0}, ground);
    arrow.gameObject().layer(12);
    if (withShadow) {
        engine::GameObject& holder = engine::GameObject::create("shadow");
        holder.transform().position({0, 4, 0});
        holder.transform().eulerAngles({90, 0, 0});
        holder.add<engine::Projector>();
        auto& sp = holder.add<ShadowProjector>();
        sp.shadowReplaceShader = engine::Shader::find("VexaEffects/ShadowCaster");
        sp.m_target.reset(&arrow.gameObject());
        sp.CasterTarget.emplace_back(&arrow);
        // One step runs with the new components before tracking is switched on, so their first
        // frame falls outside the timed loop.
        world.step();
        sp.trackMoving();
    }
    float z = 0;
    for (auto _ : state) {
        z += 0.5f;
        // The arrow moves 0.5 a frame and wraps at 60, so it flies the same stretch again every
        // 120 frames however long the benchmark runs.
        arrow.gameObject().transform().position({0, 1.5f, std::fmod(z, 60.0f)});
        world.step();
    }
}
BENCHMARK(BM_FrameWithArrowShadow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Clips a 32-sided polygon of radius 3, lying flat at y 0, by eight upright planes 2.5 from the
// centre. The octagon they enclose reaches out to about 2.71, still inside the polygon, so every
// plane has something to cut.
void BM_Clip32GonBy8Planes(benchmark::State& state) {
    std::vector<engine::vec3> gon;
    for (int i = 0; i < 32; ++i) {
        const float a = float(i) / 32.0f * 6.2831853f;
        gon.emplace_back(std::cos(a) * 3.0f, 0.0f, std::sin(a) * 3.0f);
    }
    std::vector<Tarvo::Util::Plane> planes;
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) / 8.0f * 6.2831853f;
        // The normal points at the centre and the plane's point lies on the opposite side. For i =
        // 0 the normal is (-1, 0, 0) and the point (2.5, 0, 0), so the centre is on the side the
        // normal faces.
        const engine::vec3 n(-std::cos(a), 0.0f, -std::sin(a));
        planes.emplace_back(-n * 2.5f, n);
    }
    // Without this the compiler could drop the clipping, because its result is not used.
    for (auto _ : state)
        benchmark::DoNotOptimize(Tarvo::Util::SutherlandHodgman::ClipPolygon(gon, planes));
}
BENCHMARK(BM_Clip32GonBy8Planes)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
