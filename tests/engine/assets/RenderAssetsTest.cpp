/*
 * Feeds generated glTF, PNG, material, shader and scene files to Resources and to a bundle, and
 * checks the meshes, textures, materials and lighting that come out. Resource files are written
 * first, then open() is called and assets are loaded by path without extension; primitives need no
 * file, as their path carries the parameters. References run from scene or template to mesh and
 * material, and from material to texture. RenderSettings is reached through static calls, so the
 * tests that load lit scenes reset it at the end.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "AssetsFixture.h"
#include "engine/assets/BundleWriter.h"
#include "engine/base/Log.h"
#include "engine/io/Base64.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

namespace engine::test {
namespace {

// A glTF text file with one triangle (positions, uvs, 16-bit indices) in a
// data-URI buffer.
std::string triangleGltf(std::size_t indexCount = 3, std::uint16_t lastIndex = 2) {
    const float positions[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const float uvs[6] = {0, 0, 1, 0, 0, 1};
    // The fourth index is padding that brings the data to 8 bytes; the accessor normally reads
    // three. A lastIndex above 2 points past the three vertices.
    const std::uint16_t indices[4] = {0, 1, lastIndex, 0};
    // Nine floats take 36 bytes, six take 24 and four 16-bit indices take 8, 68 in all. The
    // offsets 36 and 60 below and the byteLength values in the JSON repeat these sizes and must
    // change with them.
    io::Bytes buffer(36 + 24 + 8);
    std::memcpy(buffer.data(), positions, 36);
    std::memcpy(buffer.data() + 36, uvs, 24);
    std::memcpy(buffer.data() + 60, indices, 8);
    // indexCount goes into the accessor only; the buffer keeps its four indices. A larger count
    // therefore gives a file that promises more data than it has.
    return R"({ "asset": { "version": "2.0" },
      "buffers": [ { "byteLength": 68, "uri": "data:application/octet-stream;base64,)" +
           io::Base64Encode(buffer) + R"(" } ],
      "bufferViews": [ { "buffer": 0, "byteOffset": 0, "byteLength": 36 },
                       { "buffer": 0, "byteOffset": 36, "byteLength": 24 },
                       { "buffer": 0, "byteOffset": 60, "byteLength": 8 } ],
      "accessors": [ { "bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3",
                       "min": [0, 0, 0], "max": [1, 1, 0] },
                     { "bufferView": 1, "componentType": 5126, "count": 3, "type": "VEC2" },
                     { "bufferView": 2, "componentType": 5123, "count": )" +
           std::to_string(indexCount) + R"(, "type": "SCALAR" } ],
      "meshes": [ { "name": "Tri", "primitives": [ { "attributes": { "POSITION": 0, "TEXCOORD_0": 1 }, "indices": 2 } ] } ] })";
}

class RenderAssetsTest : public AssetsTest {
protected:
    // Component types are registered in the constructor, so they are known before a test body
    // parses a template or scene that uses them.
    RenderAssetsTest() { render::registerComponents(world.components()); }
    // Writes a w by h image whose first pixel is opaque red and whose other pixels are transparent
    // black. One marked corner is enough to notice rows that come back upside down. The file goes
    // under the resource root, and its folder is created first.
    void png(const std::string& file, int w, int h) {
        Image img;
        img.width = w;
        img.height = h;
        img.rgba.assign(std::size_t(w * h * 4), 0);
        img.rgba[0] = 255; // bottom-left red
        img.rgba[3] = 255;
        ASSERT_TRUE(io::CreateDirectories((root / "resources" / file).parent_path()));
        ASSERT_TRUE(img.savePng((root / "resources" / file).string()));
    }
};

// The triangle has no symmetry in x or v, so a forgotten conversion changes the numbers: vertex 1
// goes from x = 1 to -1, and uv 2 from v = 1 to 1 - 1 = 0.
TEST_F(RenderAssetsTest, GltfMeshesLoadMirroredIntoOurAxes) {
    resource("Models/Tri.gltf", triangleGltf());
    auto mesh = open().resources().load<Mesh>("Models/Tri");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->name, "Tri");
    ASSERT_EQ(mesh->vertexCount(), 3u);
    EXPECT_FLOAT_EQ(mesh->positions[1].x, -1.0f); // x mirrored
    EXPECT_FLOAT_EQ(mesh->uvs[2].y, 0.0f);        // v flipped
    // Mirroring a single axis already reverses the winding, so the indices keep their order.
    // Swapping them as well would turn the faces around again.
    EXPECT_EQ(mesh->indices, (std::vector<std::uint32_t>{0, 1, 2}));
    // The file has no NORMAL attribute, yet the mesh needs one normal per vertex.
    EXPECT_EQ(mesh->normals.size(), 3u); // made from the triangles
    EXPECT_TRUE(mesh->valid());
    EXPECT_FLOAT_EQ(mesh->bounds.size.y, 1.0f);
}

TEST_F(RenderAssetsTest, BadGltfFilesGiveNothingAndNameTheFile) {
    resource("Models/NotJson.gltf", "{ nope");
    // Index 7 in a mesh of three vertices.
    resource("Models/BadIndex.gltf", triangleGltf(3, 7));
    // 40 indices of 2 bytes need 80 bytes, but the view has 8 and the whole buffer 68.
    resource("Models/PastEnd.gltf", triangleGltf(40));
    // The buffer is a file outside the resource folder; it must not be followed.
    resource("Models/External.gltf", R"({ "asset": { "version": "2.0" },
        "buffers": [ { "byteLength": 4, "uri": "../../secret.bin" } ], "meshes": [] })");
    Resources& res = open().resources();
    for (const char* name : {"NotJson", "BadIndex", "PastEnd", "External"}) {
        log::Capture logs;
        EXPECT_FALSE(res.load<Mesh>(std::string("Models/") + name)) << name;
        EXPECT_TRUE(logs.contains(std::string(name) + ".gltf")) << name;
    }
}

TEST_F(RenderAssetsTest, PrimitivesByPathWithParameters) {
    Resources& res = open().resources();
    // Parameters follow "?" and are joined by "&"; those left out take defaults, as the plain
    // "Primitives/Box" shows. Vectors are written with commas.
    for (const char* ok :
         {"Primitives/Box", "Primitives/Box?size=1,2,3", "Primitives/Sphere?radius=2&segments=8",
          "Primitives/Cylinder", "Primitives/Capsule?height=3", "Primitives/Plane",
          "Primitives/Quad?width=2&height=1", "Primitives/Disc?segments=12",
          "Primitives/Ring?inner=0.2&outer=0.5&segments=48"}) {
        auto m = res.load<Mesh>(ok);
        ASSERT_TRUE(m) << ok;
        EXPECT_TRUE(m->valid()) << ok;
    }
    // The third value of size is the depth, so size=1,2,3 gives bounds 3 deep in z.
    EXPECT_FLOAT_EQ(res.load<Mesh>("Primitives/Box?size=1,2,3")->bounds.size.z, 3.0f);
    log::Capture logs;
    // In turn: an unknown shape, too few segments, two values where three are needed, a negative
    // radius, a parameter the shape does not have, and an inner radius larger than the outer one.
    // An unknown parameter is refused rather than ignored, so a misspelt name is noticed.
    for (const char* bad :
         {"Primitives/Cone", "Primitives/Ring?segments=2", "Primitives/Box?size=1,2",
          "Primitives/Disc?radius=-1", "Primitives/Quad?depth=2", "Primitives/Ring?inner=1&outer=0.5"})
        EXPECT_FALSE(res.load<Mesh>(bad)) << bad;
    // Six bad paths, six errors: a refused path is not silent, and it is not reported twice.
    EXPECT_EQ(logs.count(log::Level::Error), 6);
    EXPECT_FALSE(res.load<Template>("Primitives/Box")); // a mesh only
}

TEST_F(RenderAssetsTest, TexturesMaterialsAndShadersByPath) {
    // The width and height differ so that swapped dimensions would show.
    png("Textures/Wood.png", 4, 2);
    resource("Materials/Wood.material",
             R"({ "shader": "Tarvo/Diffuse", "renderQueue": 2450,
        "floats": { "_Cutoff": 0.25 }, "colors": { "_Color": [1, 0, 0] },
        "textures": { "_MainTex": "Textures/Wood", "_MaskTex": { "texture": "Textures/Wood", "scale": [2, 3] } },
        "keywords": ["GRAY_ON"] })");
    // A .shader file only names a shader that the engine already knows; the load is expected to
    // give the same object as Shader::find.
    resource("Shaders/Lines.shader", R"({ "name": "Lines/Colored_Blended" })");
    Resources& res = open().resources();

    auto tex = res.load<Texture>("Textures/Wood");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 4);
    EXPECT_EQ(tex->height(), 2);
    // The first byte is the red of the bottom-left pixel, set in png(). It survives only if saving
    // and loading agree on the row order.
    EXPECT_EQ(tex->pixels()[0], 255); // rows stay bottom to top

    auto mat = res.load<Material>("Materials/Wood");
    ASSERT_TRUE(mat);
    EXPECT_EQ(mat->shader()->name(), "Tarvo/Diffuse");
    EXPECT_EQ(mat->renderQueue(), 2450);
    EXPECT_FLOAT_EQ(mat->getFloat("_Cutoff"), 0.25f);
    // The file gives three colour values, so alpha takes its default of 1.
    EXPECT_FLOAT_EQ(mat->color().a, 1.0f);
    // The texture is still held in "tex", so both slots share that object instead of decoding the
    // image again.
    EXPECT_EQ(mat->mainTexture(), tex);
    EXPECT_EQ(mat->getTexture("_MaskTex"), tex);
    // A texture slot is either a plain path or an object with "texture" and "scale"; [2, 3] puts 3
    // in y.
    EXPECT_FLOAT_EQ(mat->getTextureScale("_MaskTex").y, 3.0f);
    EXPECT_TRUE(mat->isKeywordEnabled("GRAY_ON"));
    EXPECT_FALSE(res.load<Material>("Textures/Wood")); // not a material

    auto shader = res.load<Shader>("Shaders/Lines");
    EXPECT_EQ(shader, Shader::find("Lines/Colored_Blended"));
}

TEST_F(RenderAssetsTest, BadImagesAndMaterialsGiveNothing) {
    // Begins like a PNG but has no image data, so checking the signature alone would not catch it.
    resource("Textures/Broken.png", "\x89PNG not really");
    resource("Materials/NoShader.material", R"({ "floats": {} })");
    // A string where a number belongs rejects the whole material; it does not fall back to the
    // shader's default.
    resource("Materials/BadFloat.material",
             R"({ "shader": "Unlit/Tinted", "floats": { "_Cutoff": "high" } })");
    Resources& res = open().resources();
    log::Capture logs;
    EXPECT_FALSE(res.load<Texture>("Textures/Broken"));
    EXPECT_TRUE(logs.contains("Broken.png"));
    EXPECT_FALSE(res.load<Material>("Materials/NoShader"));
    EXPECT_TRUE(logs.contains("NoShader.material"));
    EXPECT_FALSE(res.load<Material>("Materials/BadFloat"));
    EXPECT_TRUE(logs.contains("BadFloat.material"));
}

TEST_F(RenderAssetsTest, TemplatesAndScenesCarryMeshesMaterialsAndLighting) {
    resource("Models/Tri.gltf", triangleGltf());
    resource("Materials/Sky.material", R"({ "shader": "Tarvo/Sky" })");
    resource("Materials/Plain.material", R"({ "shader": "Unlit/Plain" })");
    // "sun" is an object path inside this scene, while "skybox" and the mesh and material fields
    // are resource paths.
    resource("Scenes/Field.scene", R"({
      "settings": { "ambient": [0.5, 0.4, 0.3, 1], "sun": "Lights/Sun", "skybox": "Materials/Sky" },
      "children": [
        { "name": "Lights", "children": [ { "name": "Sun", "components": [ { "type": "Light" } ] } ] },
        { "name": "Target", "components": [
            { "type": "MeshFilter", "fields": { "mesh": "Models/Tri" } },
            { "type": "MeshRenderer", "fields": { "materials": ["Materials/Plain"] } } ] },
        { "name": "Post", "components": [ { "type": "MeshFilter", "fields": { "mesh": "Primitives/Cylinder?segments=8" } } ] } ] })");
    open();
    ASSERT_TRUE(world.scenes().load("Field"));
    Scene* scene = world.scenes().activeScene();
    GameObject* target = scene->findRoot("Target");
    ASSERT_TRUE(target);
    ASSERT_TRUE(target->get<MeshFilter>()->sharedMesh());
    EXPECT_EQ(target->get<MeshFilter>()->sharedMesh()->name, "Tri");
    ASSERT_TRUE(target->get<MeshRenderer>()->sharedMaterial());
    EXPECT_EQ(target->get<MeshRenderer>()->sharedMaterial()->shader()->name(), "Unlit/Plain");
    EXPECT_TRUE(scene->findRoot("Post")->get<MeshFilter>()->sharedMesh());
    EXPECT_FLOAT_EQ(RenderSettings::ambientLight().g, 0.4f);
    ASSERT_TRUE(RenderSettings::skybox());
    EXPECT_EQ(RenderSettings::skybox()->shader()->name(), "Tarvo/Sky");
    // The setting names an object, but what RenderSettings hands out is the Light component on it.
    EXPECT_EQ(RenderSettings::sun(), scene->findRoot("Lights")->findPath("Sun")->get<Light>());
    // The settings outlive this test's scene, so they are cleared before another test can read
    // them.
    RenderSettings::reset();
}

// Reads the sun and sky in its created hook, as a field's lighting component does.
class SunReader : public Behaviour {
public:
    // A plain pointer into the scene: it is valid only while that scene is loaded.
    Light* sunSeen = nullptr;
    std::shared_ptr<Material> skySeen;
    // Records what is set at the moment of the hook. Reading RenderSettings after the load could
    // not tell whether it was filled before or after the hooks ran.
    void onCreate() override {
        sunSeen = RenderSettings::sun();
        skySeen = RenderSettings::skybox();
    }
};

// Two scenes are loaded in turn. If the settings were applied after the hooks, the reader in
// Second would still see the sun and sky of First.
TEST_F(RenderAssetsTest, CreatedHooksSeeTheSunAndSkyOfTheirOwnScene) {
    world.components().add<SunReader>("SunReader");
    resource("Materials/SkyA.material", R"({ "shader": "Tarvo/Sky" })");
    resource("Materials/SkyB.material", R"({ "shader": "Tarvo/Sky" })");
    const auto scene = [](const char* sky) {
        // The order of the children matters. Lamp is an ordinary light placed first, so taking the
        // first light found would give the wrong one. Sun comes after Reader, so the hook sees it
        // only if the objects are all built before hooks run.
        return std::string(R"({ "settings": { "sun": "Sun", "skybox": "Materials/)") + sky + R"(" },
          "children": [ { "name": "Lamp", "components": [ { "type": "Light" } ] },
                        { "name": "Reader", "components": [ { "type": "SunReader" } ] },
                        { "name": "Sun", "components": [ { "type": "Light" } ] } ] })";
    };
    resource("Scenes/First.scene", scene("SkyA"));
    resource("Scenes/Second.scene", scene("SkyB"));
    open();
    for (const char* name : {"First", "Second"}) {
        ASSERT_TRUE(world.scenes().load(name));
        Scene* s = world.scenes().activeScene();
        SunReader* reader = s->findRoot("Reader")->get<SunReader>();
        EXPECT_EQ(reader->sunSeen, s->findRoot("Sun")->get<Light>()) << name;
        ASSERT_TRUE(reader->skySeen) << name;
        // SkyA and SkyB use the same shader, so only comparing the objects themselves tells them
        // apart.
        EXPECT_EQ(reader->skySeen, RenderSettings::skybox()) << name;
    }
    RenderSettings::reset();
}

TEST_F(RenderAssetsTest, BundleMeshesAndTexturesResolveInsideTheBundle) {
    png("Textures/Wood.png", 2, 2);
    open();
    BundleWriter w;
    w.addAsset("Deer", "Targets/Deer.template",
               R"({ "name": "Deer", "components": [
        { "type": "MeshFilter", "fields": { "mesh": "Targets/DeerMesh" } },
        { "type": "MeshRenderer", "fields": { "materials": ["Targets/DeerSkin"] } } ] })");
    // The mesh and the material are added as plain files without an asset name; the template
    // reaches them by their path in the archive.
    w.addFile("Targets/DeerMesh.gltf", io::ToBytes(triangleGltf()));
    w.addFile("Targets/DeerSkin.material",
              io::ToBytes(R"({ "shader": "Unlit/Tinted", "textures": { "_MainTex": "Textures/Wood" } })"));
    const io::Path path = *assets->bundles().pathFor("Target/Deer");
    ASSERT_TRUE(w.write(path));
    auto bundle = assets->bundles().open(path);
    ASSERT_TRUE(bundle);
    auto deer = bundle->load<Template>("Deer");
    ASSERT_TRUE(deer);
    // Closed before the copy is made: the template has to own its mesh and material by now, as the
    // archive can no longer supply them.
    bundle->close();
    GameObject& copy = deer->instantiate();
    ASSERT_TRUE(copy.get<MeshFilter>()->sharedMesh());
    EXPECT_EQ(copy.get<MeshFilter>()->sharedMesh()->vertexCount(), 3u);
    auto skin = copy.get<MeshRenderer>()->sharedMaterial();
    ASSERT_TRUE(skin && skin->mainTexture());
    // Wood is not in the bundle, so the lookup falls back to the built-in resources and gives the
    // same shared texture as a direct load.
    EXPECT_EQ(skin->mainTexture(), assets->resources().load<Texture>("Textures/Wood")); // from the built-ins
}

} // namespace
} // namespace engine::test
