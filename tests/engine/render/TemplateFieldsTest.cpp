/*
 * Loads one JSON template through Template::fromJson, instantiates it and checks that the
 * resulting object's render components hold the listed values and the very assets the resolver
 * returned. The component types are registered with the world before parsing, and the resolver
 * stands between resource paths and assets, so the test reads no asset files.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Render components read their fields from templates; meshes and materials
// are assets named by resource path.
TEST(TemplateFields, RenderComponentsLoadFromJsonWithTheirAssets) {
    World world;
    render::registerComponents(world.components());
    auto box = primitives::box();
    auto red = std::make_shared<Material>("Unlit/SoftShadowPlanar");
    const AssetResolver resolver = [&](std::string_view path,
                                       const std::type_info& type) -> std::shared_ptr<Asset> {
        // Path and requested type must both match: "Meshes/box" asked for as a Material falls
        // through to nullptr. Handing back the captured pointers lets the checks below compare
        // identity, not just content.
        if (path == "Meshes/box" && type == typeid(Mesh))
            return box;
        if (path == "Materials/red" && type == typeid(Material))
            return red;
        return nullptr;
    };
    const auto json = nlohmann::json::parse(R"({
      "name": "Target",
      "components": [
        {"type": "MeshFilter", "fields": {"mesh": "Meshes/box"}},
        {"type": "MeshRenderer", "fields": {"materials": ["Materials/red"], "lightmapIndex": 2}},
        {"type": "Camera", "fields": {"fieldOfView": 34, "nearClipPlane": 1, "farClipPlane": 3000, "depth": 1,
                                      "clearFlags": 2}},
        {"type": "LineRenderer", "fields": {"positions": [[0, 0, 0], [1, 2, 3]],
                                            "style": {"startWidth": 0.1, "endWidth": 0.05}}},
        {"type": "ParticleSystem", "fields": {"rateOverTime": 4, "rateOverTimeMax": 8,
                                              "bursts": [{"time": 0.5, "count": 12}], "playOnAwake": false}}
      ]})");
    std::string error;
    auto t = Template::fromJson(json, world, &resolver, &error);
    // Has to be fatal, because t is dereferenced on the next line.
    ASSERT_TRUE(t) << error;
    GameObject& o = t->instantiate();
    EXPECT_EQ(o.get<MeshFilter>()->sharedMesh(), box);
    EXPECT_EQ(o.get<MeshRenderer>()->sharedMaterial(), red);
    EXPECT_EQ(o.get<MeshRenderer>()->lightmapIndex(), 2);
    const Camera& cam = *o.get<Camera>();
    EXPECT_FLOAT_EQ(cam.fieldOfView(), 34.0f);
    EXPECT_FLOAT_EQ(cam.farClipPlane(), 3000.0f);
    // The JSON gives the enum as its number, 2.
    EXPECT_EQ(cam.clearFlags(), ClearFlags::Depth);
    const auto& line = *o.get<LineRenderer>();
    EXPECT_EQ(line.positionCount(), 2);
    EXPECT_EQ(line.getPosition(1), vec3(1, 2, 3));
    // The widths sit in the nested "style" object of the JSON but are read back from the renderer
    // itself.
    EXPECT_FLOAT_EQ(line.endWidth(), 0.05f);
    auto& ps = *o.get<ParticleSystem>();
    // Two separate keys, rateOverTime 4 and rateOverTimeMax 8, end up as one range.
    EXPECT_EQ(ps.emissionRate(), MinMax(4, 8));
    ASSERT_EQ(ps.main().bursts.size(), 1u);
    EXPECT_EQ(ps.main().bursts[0].count, 12);
    // "playOnAwake" is false in the JSON, so instantiating leaves the system stopped.
    EXPECT_FALSE(ps.isPlaying());
    // The JSON lists no such component: it comes along with the ParticleSystem.
    EXPECT_NE(o.get<ParticleSystemRenderer>(), nullptr);
}

} // namespace
