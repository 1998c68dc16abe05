#pragma once
// The OpenGL 3.3 core backend. Needs a current context (see Window) for its
// whole life. Meshes, textures and render targets are uploaded on first use
// and refreshed when their version moves on; copies unused for a while are
// dropped.

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/GlObjects.h"
#include "engine/render/GlProgram.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class GlBackend final : public RenderBackend {
public:
    // nullptr, with the reason logged, when the programs do not build.
    static std::unique_ptr<GlBackend> create();

    bool drawsPixels() const override { return true; }
    void beginFrame(int width, int height) override;
    void drawView(const ViewSetup& view, const Lighting& lighting,
                  std::span<const DrawItem* const> items) override;
    void drawLines(const ViewSetup& view, std::span<const LineVertex> vertices, const Material& material,
                   bool depthTest = true) override;
    void drawProjected(const ViewSetup& view, std::span<const DrawItem* const> items,
                       const glm::mat4& projector, const Material& material) override;
    void drawQuads(std::span<const UiQuad> quads) override;
    void endFrame() override;
    bool readPixels(const RenderTexture* target, Image& out) override;

private:
    struct GpuMesh {
        gl::Object vao, vbo, ibo;
        std::uint64_t version = 0;
        std::uint64_t lastFrame = 0;
        bool usable = false; // false for a malformed mesh, which is never drawn
    };
    struct GpuTexture {
        gl::Object texture;
        std::uint64_t version = 0;
        std::uint64_t lastFrame = 0;
    };
    struct GpuTarget {
        gl::Object framebuffer, color, depth;
        int width = 0, height = 0;
        std::uint64_t lastFrame = 0;
        // A target owned by a shared_ptr keeps its pixels for as long as it lives.
        std::weak_ptr<const Texture> owner;
        bool owned = false;
    };
    struct Stream {
        gl::Object vao, vbo;
    };

    GlBackend() = default;
    GpuMesh& mesh(const Mesh& m);
    GLuint texture(const Texture* t);
    GpuTarget& target(const RenderTexture& rt);
    void bindTarget(const RenderTexture* rt);
    void applyBlend(BlendMode blend);
    void drawItem(const ViewSetup& view, const Lighting& lighting, const DrawItem& item,
                  const glm::mat4& viewProj);
    void drawSky(const ViewSetup& view, const Material& sky);
    void drawShadowPasses(const glm::mat4& viewProj, const Lighting& lighting);
    static Stream makeStream();

    gl::ProgramSet programs_;
    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    std::unordered_map<std::uint64_t, GpuTexture> textures_;
    std::unordered_map<std::uint64_t, GpuTarget> targets_;
    Stream lines_, quads_;
    gl::Object skyVao_;
    gl::Object white_;
    std::vector<float> scratch_;
    std::vector<const DrawItem*> shadowCasters_;
    int screenWidth_ = 1, screenHeight_ = 1;
    std::uint64_t frame_ = 0;
    GLuint currentProgram_ = 0;
    GLuint lightmapProgram_ = 0;
    const Texture* currentLightmap_ = nullptr;
    std::uint64_t currentMaterial_ = 0;
};

} // namespace engine
