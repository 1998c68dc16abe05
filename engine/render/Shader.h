#pragma once
// Shaders by name. The game's content names its shaders freely; each name is
// mapped onto one of our own GLSL programs plus a blend mode and a render
// queue, while the name itself is kept exactly as given. `find` returns the
// same object for the same name every time.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Asset.h"

namespace engine {

// Our own programs (see GlPrograms.cpp for their GLSL).
enum class ShaderProgram : std::uint8_t {
    Unlit,        // texture x colour
    LitDiffuse,   // Lambert from the sun plus ambient
    LitSpecular,  // Lambert plus Blinn-Phong highlight
    PlanarShadow, // unlit, plus a flattened shadow pass onto the ground plane
    VertexColor,  // unlit vertex colour x colour (lines, particles, trails)
    Projector,    // projector shadows (multiplied onto what lies below)
    Skybox,
    Ui, // screen-space quads
};

enum class BlendMode : std::uint8_t { Opaque, Cutout, Alpha, Additive, Multiply };

namespace renderqueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
} // namespace renderqueue

class Shader : public Asset {
public:
    // The shader for a name (created on first use); nullptr for an empty name.
    static std::shared_ptr<Shader> find(std::string_view name);
    // How a name maps, without registering it.
    static ShaderProgram programFor(std::string_view name);
    static BlendMode blendFor(std::string_view name);

    Shader(std::string name, ShaderProgram program, BlendMode blend);

    const std::string& name() const { return name_; }
    ShaderProgram program() const { return program_; }
    BlendMode blend() const { return blend_; }
    int renderQueue() const { return queue_; }
    bool depthWrite() const { return blend_ == BlendMode::Opaque || blend_ == BlendMode::Cutout; }
    // The planar shadow shaders also draw their flattened shadow.
    bool castsPlanarShadow() const { return program_ == ShaderProgram::PlanarShadow; }

    // Tags such as "RenderType" ("Opaque", "TransparentCutout", "Transparent").
    std::string tag(std::string_view key, std::string_view fallback = {}) const;

private:
    std::string name_;
    ShaderProgram program_;
    BlendMode blend_;
    int queue_;
    std::map<std::string, std::string, std::less<>> tags_;
};

} // namespace engine
