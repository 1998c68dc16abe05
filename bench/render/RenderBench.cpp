// The frame cost of drawing a field: 300 mesh renderers over 30 materials,
// 20 particle systems and 200 UI quads, through the null backend (the CPU side:
// culling, collecting, sorting, particle simulation) and through OpenGL on
// whatever driver the machine has (llvmpipe here: the wall time then includes
// software rasterisation).

#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

struct Field {
    explicit Field(std::unique_ptr<Display> d) : display(std::move(d)), pipeline(world, *display) {
        world.time().fixedFrameDelta(1.0 / 60.0);
        build();
        pipeline.overlays.add([](std::vector<UiQuad>& q) {
            for (int i = 0; i < 200; ++i) {
                const float x = float(i % 20) * 30.0f, y = float(i / 20) * 20.0f;
                q.push_back(UiQuad::rect({x, y}, {x + 25, y + 15}, {1, 1, 1, 0.5f}));
            }
        });
        for (int i = 0; i < 60; ++i)
            frame(); // particles reach a steady count
    }

    void build() {
        GameObject& cam = GameObject::create("Main Camera");
        cam.tag("MainCamera");
        cam.transform().position({0, 5, -20});
        cam.transform().eulerAngles({10, 0, 0});
        cam.add<Camera>().farClipPlane(1300);
        GameObject::create("Sun").add<Light>();
        std::vector<std::shared_ptr<Material>> materials;
        for (int i = 0; i < 30; ++i) {
            auto m =
                std::make_shared<Material>(i % 3 == 0 ? "Unlit/SoftShadowPlanar" : "Legacy Shaders/Diffuse");
            m->color({0.3f + 0.02f * float(i), 0.5f, 0.7f, 1});
            materials.push_back(m);
        }
        auto box = primitives::box();
        auto sphere = primitives::sphere(0.5f, 16, 12);
        for (int i = 0; i < 300; ++i) {
            GameObject& o = GameObject::create("target");
            o.transform().position({float(i % 20) * 3.0f - 30.0f, 0.5f, float(i / 20) * 4.0f});
            o.add<MeshFilter>().sharedMesh(i % 2 ? box : sphere);
            o.add<MeshRenderer>().sharedMaterial(materials[std::size_t(i % 30)]);
        }
        for (int i = 0; i < 20; ++i) {
            GameObject& fx = GameObject::create("fx");
            fx.transform().position({float(i) * 3.0f - 30.0f, 2.0f, 10.0f});
            auto& ps = fx.add<ParticleSystem>();
            ps.main().rateOverTime = 50.0f;
            ps.main().startLifetime = 1.0f;
            ps.main().startSize = 0.3f;
        }
    }

    void frame() {
        pipeline.simulateParticles(1.0f / 60.0f);
        pipeline.renderFrame();
    }

    World world;
    std::unique_ptr<Display> display;
    RenderPipeline pipeline;
};

void BM_FieldFrameNullBackend(benchmark::State& state) {
    Field field(Display::headless(1280, 720));
    for (auto _ : state)
        field.frame();
    state.counters["draws"] = field.pipeline.lastFrameStats().drawCalls;
}
BENCHMARK(BM_FieldFrameNullBackend)->Unit(benchmark::kMillisecond);

std::unique_ptr<Display> openWindow() {
    DisplayOptions o;
    o.window.width = 1280;
    o.window.height = 720;
    o.window.hidden = true;
    o.window.vsync = false;
    return Display::open(o);
}

void reportSwitches(benchmark::State& state, const Field& field) {
    const FrameStats& s = field.pipeline.lastFrameStats();
    state.counters["draws"] = s.drawCalls;
    state.counters["programSwitches"] = s.programSwitches;
    state.counters["materialSwitches"] = s.materialSwitches;
}

// The whole frame until the driver has finished drawing it.
void BM_FieldFrameOpenGL(benchmark::State& state) {
    auto display = openWindow();
    if (!display) {
        state.SkipWithError("no OpenGL window");
        return;
    }
    Field field(std::move(display));
    for (auto _ : state) {
        field.frame();
        glFinish(); // count the driver's rasterisation in the wall time
    }
    reportSwitches(state, field);
}
BENCHMARK(BM_FieldFrameOpenGL)->Unit(benchmark::kMillisecond);

// Only the submission: our side plus the driver's call overhead; the
// rasterisation is waited for outside the timing.
void BM_FieldFrameOpenGLSubmit(benchmark::State& state) {
    auto display = openWindow();
    if (!display) {
        state.SkipWithError("no OpenGL window");
        return;
    }
    Field field(std::move(display));
    for (auto _ : state) {
        field.frame();
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    reportSwitches(state, field);
}
BENCHMARK(BM_FieldFrameOpenGLSubmit)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
