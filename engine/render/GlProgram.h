#pragma once
// Our GLSL programs (#version 330 core), compiled once per context. One
// surface source is compiled with different defines for the unlit, lit,
// specular and vertex-colour programs; the planar shadow pass, the projector
// and the UI have their own sources.

#include <epoxy/gl.h>

#include <array>
#include <optional>
#include <string>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/GlObjects.h"
#include "engine/render/Shader.h"

namespace engine::gl {

// Uniforms every program may use; a program that lacks one has location -1.
enum class Uniform {
    Model,
    ViewProj,
    NormalMatrix,
    UvST,
    Color,
    MainTex,
    HasTex,
    Cutoff,
    Gray,
    SunDir,
    SunColor,
    Ambient,
    CameraPos,
    Specular,
    LightDir,
    ShadowColor,
    ShadowFalloff,
    FadeByHeight,
    Intensity,
    Projector,
    Lightmap,
    HasLightmap,
    LightmapST,
    InvViewProj,
    Rotation,
    SkyColor,
    GroundColor,
    UpperGround,
    Count
};

// Vertex attribute slots shared by every program.
enum Attribute : GLuint { Position = 0, Normal = 1, TexCoord = 2, VertexColor = 3, LightmapCoord = 4 };

class Program {
public:
    // nullopt, with `error` filled, when compiling or linking fails.
    static std::optional<Program> build(const std::string& vertex, const std::string& fragment,
                                        std::string& error);

    GLuint id() const { return program_.id(); }
    GLint location(Uniform u) const { return locations_[std::size_t(u)]; }

    void set(Uniform u, const glm::mat4& m) const;
    void set(Uniform u, const glm::mat3& m) const;
    void set(Uniform u, const glm::vec3& v) const;
    void set(Uniform u, const glm::vec4& v) const;
    void set(Uniform u, float f) const;
    void set(Uniform u, int i) const;

private:
    Object program_;
    std::array<GLint, std::size_t(Uniform::Count)> locations_{};
};

// The set of programs of one context.
class ProgramSet {
public:
    // False, with the reason logged, when any program fails to build.
    bool build();
    const Program& surface(ShaderProgram p) const;
    const Program& planarShadow() const { return *shadow_; }
    const Program& ui() const { return *ui_; }
    const Program& sky() const { return *sky_; }

private:
    std::optional<Program> unlit_, lit_, specular_, vertexColor_, projector_, shadow_, ui_, sky_;
};

} // namespace engine::gl
