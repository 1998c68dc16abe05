/*
 * Holds the GLSL sources and turns them into linked programs with their uniform locations looked
 * up in advance. ProgramSet::build puts the version line and the defines before each source,
 * Program::build compiles, links and fills the location table, and the set overloads write
 * uniforms through that table. The set calls act on whichever program is bound, so the caller must
 * bind the program first. The accessors of ProgramSet dereference optionals, so they may be used
 * only after its build returned true.
 */
#include "engine/render/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/base/Log.h"

namespace engine::gl {

namespace {

// Indexed by Uniform, so the order must match the enum exactly. The assertion below compares only
// the number of entries; two swapped names would still compile and send values to the wrong
// uniforms.
const char* const kUniformNames[] = {
    "uModel",     "uViewProj",  "uNormalMatrix", "uUvST",        "uColor",         "uMainTex",
    "uHasTex",    "uCutoff",    "uGray",         "uSunDir",      "uSunColor",      "uAmbient",
    "uCameraPos", "uSpecular",  "uLightDir",     "uShadowColor", "uShadowFalloff", "uFadeByHeight",
    "uIntensity", "uProjector", "uLightmap",     "uHasLightmap", "uLightmapST",    "uInvViewProj",
    "uRotation",  "uSkyColor",  "uGroundColor",  "uUpperGround"};
static_assert(std::size(kUniformNames) == std::size_t(Uniform::Count));

// The locations repeat the Attribute slots of the header. The ST vectors hold a scale in xy and an
// offset in zw: a coordinate of 0.5 with scale 2 and offset 0.25 becomes 1.25. The normal is left
// unnormalized here because interpolation would change its length anyway; the lit fragment code
// normalizes it.
const char* const kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aTexCoord;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aLightmapCoord;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec4 uLightmapST;
uniform vec4 uUvST;
uniform mat4 uProjector;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vProjected;
out vec2 vLightmapUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vProjected = uProjector * world;
    vLightmapUv = aLightmapCoord * uLightmapST.xy + uLightmapST.zw;
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aTexCoord * uUvST.xy + uUvST.zw;
    vColor = aColor;
    gl_Position = uViewProj * world;
}
)";

// The PROJECTOR branch returns before any surface shading. It divides by w and maps -1..1 to 0..1,
// dropping points behind the projector (w <= 0), which the divide would otherwise mirror into
// range. A texture alpha of 0.8 at intensity 0.5 gives 1 - 0.4 = 0.6. In the other variants the
// cutoff is tested on the unlit alpha, and light, intensity and gray then change only rgb. uSunDir
// is the way the light travels, hence the negation.
const char* const kSurfaceFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vProjected;
in vec2 vLightmapUv;
uniform vec4 uColor;
uniform sampler2D uLightmap;
uniform int uHasLightmap;
uniform sampler2D uMainTex;
uniform int uHasTex;
uniform float uCutoff;
uniform int uGray;
uniform vec3 uSunDir;
uniform vec4 uSunColor;
uniform vec4 uAmbient;
uniform vec3 uCameraPos;
uniform float uIntensity;
uniform vec4 uSpecular;
out vec4 fragColor;
void main() {
#if defined(PROJECTOR)
    // Multiplied onto what lies below: 1 outside the projector, darker where its texture has alpha.
    vec3 p = vProjected.xyz / vProjected.w * 0.5 + 0.5;
    if (vProjected.w <= 0.0 || any(lessThan(p, vec3(0.0))) || any(greaterThan(p, vec3(1.0)))) discard;
    float shade = uHasTex != 0 ? texture(uMainTex, p.xy).a : 0.0;
    fragColor = vec4(vec3(1.0 - shade * uIntensity), 1.0);
    return;
#endif
    vec4 c = uColor * vColor;
    if (uHasTex != 0) c *= texture(uMainTex, vUv);
    if (c.a < uCutoff) discard;
#if defined(LIT)
    vec3 n = normalize(vNormal);
    vec3 toLight = -normalize(uSunDir);
    // A baked lightmap replaces the sun and the ambient light.
    vec3 light = uHasLightmap != 0 ? texture(uLightmap, vLightmapUv).rgb
                                   : uAmbient.rgb + uSunColor.rgb * max(dot(n, toLight), 0.0);
#if defined(SPECULAR)
    vec3 toEye = normalize(uCameraPos - vWorld);
    float highlight = pow(max(dot(n, normalize(toLight + toEye)), 0.0), 32.0);
    c.rgb = c.rgb * light + uSpecular.rgb * highlight * 0.5;
#else
    c.rgb *= light;
#endif
#else
    if (uHasLightmap != 0) c.rgb *= texture(uLightmap, vLightmapUv).rgb;
#endif
    c.rgb *= uIntensity;
    if (uGray != 0) c.rgb = vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114)));
    fragColor = c;
}
)";

// Flattens the mesh onto the plane y = uLightDir.w along the light direction.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform vec4 uLightDir;
out vec3 vShadow;
out vec3 vOrigin;
out float vHeight;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vHeight = world.y - uLightDir.w;
    vec3 l = normalize(uLightDir.xyz);
    float ly = abs(l.y) < 0.05 ? -0.05 : l.y;
    float t = (world.y - uLightDir.w) / ly;
    vec3 p = world.xyz - l * t;
    p.y = uLightDir.w + 0.002;
    vShadow = p;
    vOrigin = vec3(uModel[3].x, uLightDir.w, uModel[3].z);
    gl_Position = uViewProj * vec4(p, 1.0);
}
)";

const char* const kShadowFragment = R"(
in vec3 vShadow;
in vec3 vOrigin;
in float vHeight;
uniform vec4 uShadowColor;
uniform float uShadowFalloff;
uniform int uFadeByHeight;
uniform int uUpperGround;
out vec4 fragColor;
void main() {
    // With "_UpperGround" only the parts above the ground plane cast a shadow.
    if (uUpperGround != 0 && vHeight < 0.0) discard;
    float fade = clamp(1.0 - distance(vShadow, vOrigin) * uShadowFalloff, 0.0, 1.0);
    // Soft shadows fade where they come from parts high above the ground.
    if (uFadeByHeight != 0) fade *= clamp(1.0 - max(vHeight, 0.0) * 0.2, 0.0, 1.0);
    fragColor = vec4(uShadowColor.rgb, uShadowColor.a * fade);
}
)";

// Takes no normal, so slot 1 stays unused while the other slots keep their shared numbers.
const char* const kUiVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aTexCoord;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aTexCoord;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Without a texture a quad shows its plain vertex colour.
const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uMainTex;
uniform int uHasTex;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
    if (uHasTex != 0) c *= texture(uMainTex, vUv);
    fragColor = c;
}
)";

// The sky: a triangle over the whole view at the far plane; each pixel looks
// up its view direction in a panorama (equirectangular) texture turned about
// y, or else in a sky-to-ground gradient.
const char* const kSkyVertex = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Unprojecting a far-plane point and subtracting the camera position gives the view direction.
// With no rotation, +z lands at u = 0.5 and +x at 0.25 + 0.5 = 0.75; the horizon is v = 0.5 and
// straight up is 1. The clamp keeps asin defined when rounding pushes d.y just past 1. In the
// gradient, d.y = 0.15 lies midway between the two edges and mixes both colours equally.
const char* const kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uCameraPos;
uniform float uRotation;
uniform vec4 uColor;
uniform vec4 uSkyColor;
uniform vec4 uGroundColor;
uniform sampler2D uMainTex;
uniform int uHasTex;
out vec4 fragColor;
void main() {
    vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 d = normalize(far.xyz / far.w - uCameraPos);
    float s = sin(uRotation), c = cos(uRotation);
    d = vec3(c * d.x - s * d.z, d.y, s * d.x + c * d.z);
    vec4 sky;
    if (uHasTex != 0) {
        vec2 uv = vec2(atan(d.x, d.z) / 6.2831853 + 0.5, asin(clamp(d.y, -1.0, 1.0)) / 3.1415927 + 0.5);
        sky = texture(uMainTex, uv);
    } else {
        sky = mix(uGroundColor, uSkyColor, smoothstep(-0.05, 0.35, d.y));
    }
    fragColor = vec4(sky.rgb * uColor.rgb, 1.0);
}
)";

// GLSL wants the version directive before everything but comments and white space, so the defines
// come after it. Each define must end in its own newline.
std::string withHeader(const char* defines, const char* body) {
    return std::string("#version 330 core\n") + defines + body;
}

// The log buffer is zeroed, so it reads as an empty string if the driver writes nothing; longer
// logs are cut to fit.
bool compile(Object& shader, const std::string& source, std::string& error) {
    const char* src = source.c_str();
    glShaderSource(shader.id(), 1, &src, nullptr);
    glCompileShader(shader.id());
    GLint ok = 0;
    glGetShaderiv(shader.id(), GL_COMPILE_STATUS, &ok);
    if (ok)
        return true;
    char log[2048] = {};
    glGetShaderInfoLog(shader.id(), sizeof log, nullptr, log);
    error = std::string("shader compile failed: ") + log;
    return false;
}

} // namespace

std::optional<Program> Program::build(const std::string& vertex, const std::string& fragment,
                                      std::string& error) {
    // Both shaders are deleted on every return path. Once attached, OpenGL keeps them alive for as
    // long as the program needs them.
    Object vs = makeShader(GL_VERTEX_SHADER), fs = makeShader(GL_FRAGMENT_SHADER);
    if (!compile(vs, vertex, error) || !compile(fs, fragment, error))
        return std::nullopt;
    Program p;
    p.program_ = makeProgram();
    glAttachShader(p.id(), vs.id());
    glAttachShader(p.id(), fs.id());
    glLinkProgram(p.id());
    GLint ok = 0;
    glGetProgramiv(p.id(), GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p.id(), sizeof log, nullptr, log);
        error = std::string("program link failed: ") + log;
        return std::nullopt;
    }
    // Uniforms that the linker dropped as unused get -1 here, just like those the source never
    // declares.
    for (std::size_t i = 0; i < p.locations_.size(); ++i)
        p.locations_[i] = glGetUniformLocation(p.id(), kUniformNames[i]);
    // glUniform1i writes to the bound program, so it has to be bound first, and it stays bound on
    // return. The texture units are fixed once here: the main texture belongs on unit 0 and the
    // lightmap on unit 1.
    glUseProgram(p.id());
    glUniform1i(p.location(Uniform::MainTex), 0);
    glUniform1i(p.location(Uniform::Lightmap), 1);
    return p;
}

// Skips uniforms this program lacks, so callers can set the same values on every variant. glm
// stores matrices by column as OpenGL expects, hence no transpose.
void Program::set(Uniform u, const glm::mat4& m) const {
    if (GLint l = location(u); l >= 0)
        glUniformMatrix4fv(l, 1, GL_FALSE, glm::value_ptr(m));
}
void Program::set(Uniform u, const glm::mat3& m) const {
    if (GLint l = location(u); l >= 0)
        glUniformMatrix3fv(l, 1, GL_FALSE, glm::value_ptr(m));
}
void Program::set(Uniform u, const glm::vec3& v) const {
    if (GLint l = location(u); l >= 0)
        glUniform3fv(l, 1, glm::value_ptr(v));
}
void Program::set(Uniform u, const glm::vec4& v) const {
    if (GLint l = location(u); l >= 0)
        glUniform4fv(l, 1, glm::value_ptr(v));
}
void Program::set(Uniform u, float f) const {
    if (GLint l = location(u); l >= 0)
        glUniform1f(l, f);
}
void Program::set(Uniform u, int i) const {
    if (GLint l = location(u); l >= 0)
        glUniform1i(l, i);
}

bool ProgramSet::build() {
    std::string error;
    // Both stages get the same defines, and a failure is logged under the variant's name.
    auto surface = [&](const char* defines, std::optional<Program>& out, const char* what) {
        out =
            Program::build(withHeader(defines, kSurfaceVertex), withHeader(defines, kSurfaceFragment), error);
        if (!out)
            log::error(std::string("render: the ") + what + " program: " + error);
        return out.has_value();
    };
    bool ok = surface("", unlit_, "unlit");
    // The call stands before "&& ok" so that it runs even after an earlier failure; the other way
    // round, short-circuiting would skip the remaining variants and their log messages.
    ok = surface("#define LIT\n", lit_, "lit") && ok;
    ok = surface("#define LIT\n#define SPECULAR\n", specular_, "specular") && ok;
    ok = surface("#define VERTEX_COLOR\n", vertexColor_, "vertex colour") && ok;
    ok = surface("#define PROJECTOR\n", projector_, "projector") && ok;
    shadow_ = Program::build(withHeader("", kShadowVertex), withHeader("", kShadowFragment), error);
    if (!shadow_)
        log::error("render: the planar shadow program: " + error);
    ui_ = Program::build(withHeader("", kUiVertex), withHeader("", kUiFragment), error);
    if (!ui_)
        log::error("render: the UI program: " + error);
    sky_ = Program::build(withHeader("", kSkyVertex), withHeader("", kSkyFragment), error);
    if (!sky_)
        log::error("render: the sky program: " + error);
    return ok && shadow_ && ui_ && sky_;
}

// Values without a case of their own fall back to the unlit program.
const Program& ProgramSet::surface(ShaderProgram p) const {
    switch (p) {
    case ShaderProgram::LitDiffuse:
        return *lit_;
    case ShaderProgram::LitSpecular:
        return *specular_;
    case ShaderProgram::VertexColor:
        return *vertexColor_;
    case ShaderProgram::Projector:
        return *projector_;
    default:
        return *unlit_;
    }
}

} // namespace engine::gl
