/*
 * Draws sorted items, sky, planar shadows, projected textures, lines and interface quads with
 * OpenGL. Meshes, textures and render targets get their GL objects on first use, looked up by id
 * and refreshed when the version or size differs. Each lookup stamps the current frame number,
 * which beginFrame advances and endFrame compares to drop entries left unused. While drawing
 * items, the current program, material and lightmap are remembered so that repeated state is not
 * set again; drawView resets that memory first, because other passes change GL state too.
 */
#include "engine/render/GlBackend.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Must match both the attributes in vertexLayout and the values pushVertex appends. The stride is
// 14 * 4 = 56 bytes.
constexpr int kFloatsPerVertex = 14; // position 3, normal 3, uv 2, colour 4, lightmap uv 2
// The age must exceed this number: an entry last used in frame 100 survives the end of frame 400
// and goes at the end of frame 401.
constexpr std::uint64_t kEvictAfterFrames = 300;

// Records the attributes in the bound vertex array, reading from the buffer bound to
// GL_ARRAY_BUFFER, so both must be bound before the call. Offsets count floats: the lightmap uv
// starts at float 12, which is byte 48.
void vertexLayout() {
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    auto attrib = [stride](GLuint slot, GLint size, int offset) {
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(std::uintptr_t(offset) * sizeof(float)));
    };
    attrib(gl::Position, 3, 0);
    attrib(gl::Normal, 3, 3);
    attrib(gl::TexCoord, 2, 6);
    attrib(gl::VertexColor, 4, 8);
    attrib(gl::LightmapCoord, 2, 12);
}

void pushVertex(std::vector<float>& out, const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv,
                const glm::vec4& c, const glm::vec2& uv2 = glm::vec2(0.0f)) {
    out.insert(out.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a, uv2.x, uv2.y});
}

// Packs the separate streams into one array. A stream that is missing or too short is filled up
// per vertex: normals point up, uvs are zero and colours are white, so meshes without normals,
// such as particle quads, still have a full layout.
void interleave(const Mesh& m, std::vector<float>& out) {
    out.clear();
    out.reserve(m.positions.size() * kFloatsPerVertex);
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
        const glm::vec3 n = i < m.normals.size() ? m.normals[i] : glm::vec3(0, 1, 0);
        const glm::vec2 uv = i < m.uvs.size() ? m.uvs[i] : glm::vec2(0);
        const glm::vec4 c = i < m.colors.size() ? m.colors[i] : glm::vec4(1);
        // Lightmaps use the second uv set, or the first when there is none.
        const glm::vec2 uv2 = i < m.uvs2.size() ? m.uvs2[i] : uv;
        pushVertex(out, m.positions[i], n, uv, c, uv2);
    }
}

// Trilinear also maps to linear here; the mipmap part is chosen in texture().
GLint filterOf(FilterMode f) {
    return f == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
}

// Property defaults the game's planar shadow shaders assume.
glm::vec4 shadowLightDir(const Material& m, const Lighting& lighting) {
    // A direction set on the material wins over the sun's.
    if (m.hasProperty("_LightDir"))
        return m.getVector("_LightDir");
    return glm::vec4(lighting.sunDirection, 0.0f);
}

} // namespace

// Needs a current GL context, since it builds the programs and creates GL objects straight away.
// Returns null when the programs do not build, so callers must check the result.
std::unique_ptr<GlBackend> GlBackend::create() {
    std::unique_ptr<GlBackend> b(new GlBackend());
    if (!b->programs_.build())
        return nullptr;
    b->lines_ = makeStream();
    b->quads_ = makeStream();
    b->skyVao_ = gl::makeVertexArray();
    // One white pixel that texture() hands out when there is no texture or it has no pixels.
    // Sampling it gives 1 in every channel, which leaves a colour multiplied by it unchanged.
    b->white_ = gl::makeTexture();
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glBindTexture(GL_TEXTURE_2D, b->white_.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return b;
}

// The attribute pointers keep referring to this buffer object, so drawLines and drawQuads can
// replace its contents on each call without describing the layout again.
GlBackend::Stream GlBackend::makeStream() {
    Stream s{gl::makeVertexArray(), gl::makeBuffer()};
    glBindVertexArray(s.vao.id());
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo.id());
    vertexLayout();
    glBindVertexArray(0);
    return s;
}

void GlBackend::beginFrame(int width, int height) {
    stats_ = {};
    ++frame_;
    // A window of zero size still gives a viewport of at least one pixel, and drawQuads can divide
    // by the size in its projection.
    screenWidth_ = std::max(width, 1);
    screenHeight_ = std::max(height, 1);
    currentProgram_ = 0;
    currentMaterial_ = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenWidth_, screenHeight_);
    // glClear obeys the scissor box and the depth write mask. Either one left over from an earlier
    // pass would leave part of the old frame in place.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Returns the GPU copy of a mesh, uploading it when it is new or its version has changed. An
// upload leaves the mesh's vertex array bound, so callers bind the one they want afterwards, and
// they must check usable before drawing.
GlBackend::GpuMesh& GlBackend::mesh(const Mesh& m) {
    GpuMesh& g = meshes_[m.id()];
    g.lastFrame = frame_;
    if (g.version == m.version() && g.vao)
        return g;
    if (!g.vao) {
        g.vao = gl::makeVertexArray();
        g.vbo = gl::makeBuffer();
        g.ibo = gl::makeBuffer();
        glBindVertexArray(g.vao.id());
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo.id());
        vertexLayout();
        // Bound while the vertex array is bound, so the array remembers it and a draw only has to
        // bind the vertex array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo.id());
    } else {
        // The vertex array restores its index buffer but not the GL_ARRAY_BUFFER binding, so the
        // vertex buffer has to be bound separately or the upload would go into another buffer.
        glBindVertexArray(g.vao.id());
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo.id());
    }
    // Stored before the validity check, so a broken mesh is reported once per version and not on
    // every draw.
    g.version = m.version();
    // Indices past the vertices would make the driver read outside its buffers.
    g.usable = m.valid();
    if (!g.usable) {
        log::error("render: mesh '" + m.name + "' has indices or streams that do not match its " +
                   std::to_string(m.positions.size()) + " vertices; it is not drawn");
        return g;
    }
    interleave(m, scratch_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(scratch_.size() * sizeof(float)), scratch_.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.indices.size() * sizeof(std::uint32_t)),
                 m.indices.data(), GL_STATIC_DRAW);
    ++stats_.meshUploads;
    return g;
}

// Returns the framebuffer of a render texture, building it on first use and again when the size
// changes. A rebuilt target starts without the earlier picture, as its storage is allocated with
// no data.
GlBackend::GpuTarget& GlBackend::target(const RenderTexture& rt) {
    GpuTarget& g = targets_[rt.id()];
    g.lastFrame = frame_;
    if (g.framebuffer && g.width == rt.width() && g.height == rt.height())
        return g;
    GLint previous = 0; // creating a target must not change what is being drawn into
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    // The last value records whether a shared_ptr owned the texture at this moment. Without one
    // the weak pointer is expired from the start, and endFrame must not read that as a texture
    // that has died.
    g = GpuTarget{gl::makeFramebuffer(),
                  gl::makeTexture(),
                  {},
                  rt.width(),
                  rt.height(),
                  frame_,
                  rt.weak_from_this(),
                  !rt.weak_from_this().expired()};
    glBindTexture(GL_TEXTURE_2D, g.color.id());
    const bool half = rt.format() == TextureFormat::RGBAHalf;
    glTexImage2D(GL_TEXTURE_2D, 0, half ? GL_RGBA16F : GL_RGBA8, rt.width(), rt.height(), 0, GL_RGBA,
                 half ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filterOf(rt.filterMode));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filterOf(rt.filterMode));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, g.framebuffer.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.color.id(), 0);
    // Any positive depth request gets 24 bits of depth with 8 of stencil, because the shadow
    // passes need the stencil part.
    if (rt.depthBits() > 0) {
        g.depth = gl::makeRenderbuffer();
        glBindRenderbuffer(GL_RENDERBUFFER, g.depth.id());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, rt.width(), rt.height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, g.depth.id());
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        log::error("render: render texture '" + rt.name + "' is not a complete framebuffer");
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    return g;
}

// Returns a texture name that the caller still has to bind. An upload binds to whichever unit is
// active, so callers select their unit before calling; otherwise the upload would replace the
// texture bound to another unit.
GLuint GlBackend::texture(const Texture* t) {
    if (!t)
        return white_.id();
    // Render textures have no pixels to upload: their colour attachment is sampled directly, and
    // it is created here if nothing has been drawn into it yet.
    if (t->isRenderTexture())
        return target(static_cast<const RenderTexture&>(*t)).color.id();
    if (t->pixels().empty())
        return white_.id();
    GpuTexture& g = textures_[t->id()];
    g.lastFrame = frame_;
    if (g.texture && g.version == t->version())
        return g.texture.id();
    if (!g.texture)
        g.texture = gl::makeTexture();
    glBindTexture(GL_TEXTURE_2D, g.texture.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width(), t->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t->pixels().data());
    // The mipmap filter below needs the whole chain of smaller levels. Without it GL treats the
    // texture as incomplete, so the levels are generated after every upload.
    const bool mips = t->filterMode == FilterMode::Trilinear;
    if (mips)
        glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mips ? GL_LINEAR_MIPMAP_LINEAR : filterOf(t->filterMode));
    // Magnification has no mipmap modes, so trilinear falls back to linear here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filterOf(t->filterMode));
    const GLint wrap = t->wrapMode == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    g.version = t->version();
    return g.texture.id();
}

// Null stands for the window's framebuffer.
void GlBackend::bindTarget(const RenderTexture* rt) {
    glBindFramebuffer(GL_FRAMEBUFFER, rt ? target(*rt).framebuffer.id() : 0);
}

// Sets blending and depth writes together. Blended surfaces test depth but do not write it, so one
// of them cannot hide another drawn later; opaque and cutout surfaces turn the writes back on.
void GlBackend::applyBlend(BlendMode blend) {
    switch (blend) {
    case BlendMode::Opaque:
    case BlendMode::Cutout:
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        return;
    case BlendMode::Alpha:
        // A source alpha of 0.25 gives a quarter of the new colour and three quarters of the old.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Additive:
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        break;
    case BlendMode::Multiply:
        // The result is source times destination: 0.5 drawn over 0.8 leaves 0.4, and white changes
        // nothing.
        glBlendFunc(GL_DST_COLOR, GL_ZERO);
        break;
    }
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
}

// Draws one view: clear, sky, opaque items, planar shadows, then transparent items. The items must
// come sorted by queue, as DrawQueue delivers them, because the first transparent one marks the
// moment for the shadows.
void GlBackend::drawView(const ViewSetup& view, const Lighting& lighting,
                         std::span<const DrawItem* const> items) {
    ++stats_.views;
    bindTarget(view.target);
    const GLint x = GLint(view.viewport.x), y = GLint(view.viewport.y);
    const GLsizei w = GLsizei(view.viewport.width), h = GLsizei(view.viewport.height);
    glViewport(x, y, w, h);
    // The viewport does not limit glClear, so the scissor box keeps the clear from wiping other
    // views on the same target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    // A blended draw in an earlier view may have left depth writes off, and the depth clear would
    // then do nothing.
    glDepthMask(GL_TRUE);
    const Color& bg = view.background;
    glClearColor(bg.r, bg.g, bg.b, bg.a);
    switch (view.clearFlags) {
    // A skybox view clears its colour as well, so the background shows when no sky material is
    // set.
    case ClearFlags::Skybox:
    case ClearFlags::SolidColor:
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        break;
    case ClearFlags::Depth:
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        break;
    case ClearFlags::Nothing:
        break;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    if (view.clearFlags == ClearFlags::Skybox && view.skybox)
        drawSky(view, *view.skybox);
    const glm::mat4 viewProj = view.projection * view.view;
    // The sky and earlier passes have bound other programs and textures, and uniforms may hold
    // another view's values, so the first item must set everything.
    currentProgram_ = 0;
    currentMaterial_ = 0;
    currentLightmap_ = nullptr;
    lightmapProgram_ = 0;
    // Planar shadows are drawn together once the opaque queues are done,
    // before anything transparent blends over the ground.
    shadowCasters_.clear();
    bool shadowsDrawn = false;
    for (const DrawItem* item : items) {
        if (!shadowsDrawn && item->material->renderQueue() >= renderqueue::Transparent) {
            drawShadowPasses(viewProj, lighting);
            shadowsDrawn = true;
        }
        drawItem(view, lighting, *item, viewProj);
    }
    // A view without transparent items never reaches the trigger inside the loop, so its shadows
    // are drawn here.
    if (!shadowsDrawn)
        drawShadowPasses(viewProj, lighting);
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
}

void GlBackend::drawItem(const ViewSetup& view, const Lighting& lighting, const DrawItem& item,
                         const glm::mat4& viewProj) {
    const Material& mat = *item.material;
    // A replacement shader decides the program and blend mode for all items of the view, while
    // textures, colours and other properties still come from each item's own material.
    const Shader& shader = view.replacementShader ? *view.replacementShader : *mat.shader();
    const SubMesh sm = item.mesh->subMesh(item.subMesh);
    if (sm.indexCount == 0)
        return;
    const ShaderProgram program = view.replacementShader ? shader.program() : mat.program();
    const gl::Program& prog = programs_.surface(program);
    if (prog.id() != currentProgram_) {
        glUseProgram(prog.id());
        currentProgram_ = prog.id();
        // Uniform values belong to a program, so a new program needs the material values again
        // even when the material stays the same.
        currentMaterial_ = 0;
        ++stats_.programSwitches;
        prog.set(gl::Uniform::ViewProj, viewProj);
        prog.set(gl::Uniform::SunDir, lighting.sunDirection);
        // Without a sun the light is black, so no colour from an absent sun is passed on.
        prog.set(gl::Uniform::SunColor, lighting.hasSun ? lighting.sunColor : Color(0, 0, 0, 1));
        prog.set(gl::Uniform::Ambient, lighting.ambient);
        prog.set(gl::Uniform::CameraPos, view.cameraPosition);
    }
    if (mat.id() != currentMaterial_) {
        currentMaterial_ = mat.id();
        ++stats_.materialSwitches;
        applyBlend(shader.blend());
        // Vertex-colour geometry is drawn from both sides.
        const bool cull = shader.program() != ShaderProgram::VertexColor;
        if (cull)
            glEnable(GL_CULL_FACE);
        else
            glDisable(GL_CULL_FACE);
        const auto tex = mat.mainTexture();
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture(tex.get()));
        prog.set(gl::Uniform::HasTex, tex ? 1 : 0);
        const glm::vec2 st = mat.getTextureScale("_MainTex"), off = mat.getTextureOffset("_MainTex");
        // Scale goes in x and y, offset in z and w; (1, 1, 0, 0) leaves the uv as it is.
        prog.set(gl::Uniform::UvST, glm::vec4(st, off));
        prog.set(gl::Uniform::Color,
                 mat.hasProperty("_TintColor") ? mat.getColor("_TintColor") : mat.color());
        const float cutoff = mat.hasProperty("_Cutoff") ? mat.getFloat("_Cutoff") : 0.5f;
        // No alpha between 0 and 1 lies below -1, so a comparison with it rejects nothing for the
        // other blend modes.
        prog.set(gl::Uniform::Cutoff, shader.blend() == BlendMode::Cutout ? cutoff : -1.0f);
        prog.set(gl::Uniform::Gray, mat.isKeywordEnabled("GRAY_ON") ? 1 : 0);
        prog.set(gl::Uniform::Intensity, mat.hasProperty("_Intensity") ? mat.getFloat("_Intensity") : 1.0f);
        // The highlight takes "_LightColor" where the game sets it (glossy equipment), else the sun's.
        prog.set(gl::Uniform::Specular,
                 mat.hasProperty("_LightColor") ? mat.getColor("_LightColor") : lighting.sunColor);
    }
    // Tracked apart from the material, since items that share a material can have different
    // lightmaps. The program is compared too, because HasLightmap must be set once in each
    // program.
    if (item.lightmap != currentLightmap_ || prog.id() != lightmapProgram_) {
        currentLightmap_ = item.lightmap;
        lightmapProgram_ = prog.id();
        // Unit 1 is selected before texture() runs, as a first upload would otherwise displace the
        // material's texture on unit 0.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, texture(item.lightmap));
        glActiveTexture(GL_TEXTURE0);
        prog.set(gl::Uniform::HasLightmap, item.lightmap ? 1 : 0);
    }
    // Set for each item, because items that share one lightmap can use different regions of it.
    if (item.lightmap)
        prog.set(gl::Uniform::LightmapST, item.lightmapScaleOffset);
    // Front faces are clockwise. A mirrored transform, such as a scale of (-1, 1, 1), reverses the
    // winding on screen, and without the switch culling would remove the wrong side.
    glFrontFace(item.mirrored ? GL_CCW : GL_CW);
    prog.set(gl::Uniform::Model, item.model);
    // The inverse transpose keeps normals perpendicular under uneven scale: with a scale of (2, 1,
    // 1) their x is multiplied by 0.5.
    prog.set(gl::Uniform::NormalMatrix, glm::mat3(glm::transpose(glm::inverse(item.model))));
    GpuMesh& g = mesh(*item.mesh);
    if (!g.usable)
        return;
    glBindVertexArray(g.vao.id());
    const GLenum mode = sm.topology == MeshTopology::Lines ? GL_LINES : GL_TRIANGLES;
    // GL wants a byte offset into the index buffer, so a submesh starting at index 6 begins at
    // byte 24.
    glDrawElements(mode, GLsizei(sm.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(std::uintptr_t(sm.indexStart) * sizeof(std::uint32_t)));
    ++stats_.drawCalls;
    // Only items that were actually drawn get here. The list keeps pointers to the caller's items,
    // which is enough because the shadows are drawn within the same drawView call.
    if (shader.castsPlanarShadow() && !view.replacementShader)
        shadowCasters_.push_back(&item);
}

// Runs after the clear and before the items. It writes no depth, so the depth buffer keeps its
// cleared value and the scene draws over the sky at any distance.
void GlBackend::drawSky(const ViewSetup& view, const Material& sky) {
    const gl::Program& prog = programs_.sky();
    glUseProgram(prog.id());
    ++stats_.drawCalls;
    // The inverse leads from clip space back to world space.
    prog.set(gl::Uniform::InvViewProj, glm::inverse(view.projection * view.view));
    prog.set(gl::Uniform::CameraPos, view.cameraPosition);
    prog.set(gl::Uniform::Rotation, glm::radians(sky.getFloat("_Rotation") + view.skyTurn));
    prog.set(gl::Uniform::Color, sky.hasProperty("_Tint") ? sky.getColor("_Tint") : sky.color());
    prog.set(gl::Uniform::SkyColor,
             sky.hasProperty("_SkyColor") ? sky.getColor("_SkyColor") : Color(0.45f, 0.62f, 0.85f, 1));
    prog.set(gl::Uniform::GroundColor,
             sky.hasProperty("_GroundColor") ? sky.getColor("_GroundColor") : Color(0.35f, 0.33f, 0.3f, 1));
    const auto tex = sky.mainTexture();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture(tex.get()));
    prog.set(gl::Uniform::HasTex, tex ? 1 : 0);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    // The three vertices have no buffer behind them, but a core profile still requires a bound
    // vertex array.
    glBindVertexArray(skyVao_.id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

// Draws the collected casters again with the planar shadow program, then empties the list and
// forgets the current program and material.
void GlBackend::drawShadowPasses(const glm::mat4& viewProj, const Lighting& lighting) {
    if (shadowCasters_.empty())
        return;
    const gl::Program& prog = programs_.planarShadow();
    glUseProgram(prog.id());
    ++stats_.programSwitches;
    prog.set(gl::Uniform::ViewProj, viewProj);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Each shadow pixel is blended once, however many faces flatten onto it.
    glEnable(GL_STENCIL_TEST);
    // Only pixels whose stencil is 0 pass, and a drawn pixel is raised to 1, so later faces fail
    // there. Two overlapping faces at alpha 0.5 leave half of the ground colour, not a quarter.
    // This counts on the stencil clear in drawView.
    glStencilFunc(GL_EQUAL, 0, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    for (const DrawItem* item : shadowCasters_) {
        const Material& mat = *item->material;
        prog.set(gl::Uniform::Model, item->model);
        // Light direction, colour and falloff are read from each caster's material, so casters in
        // one view may differ.
        prog.set(gl::Uniform::LightDir, shadowLightDir(mat, lighting));
        prog.set(gl::Uniform::ShadowColor,
                 mat.hasProperty("_ShadowColor") ? mat.getColor("_ShadowColor") : Color(0, 0, 0, 0.5f));
        prog.set(gl::Uniform::ShadowFalloff, mat.getFloat("_ShadowFalloff"));
        prog.set(gl::Uniform::FadeByHeight, mat.isKeywordEnabled("_FadeByHeight") ? 1 : 0);
        prog.set(gl::Uniform::UpperGround, mat.isKeywordEnabled("_UpperGround") ? 1 : 0);
        const GpuMesh& g = mesh(*item->mesh);
        if (!g.usable)
            continue;
        glBindVertexArray(g.vao.id());
        const SubMesh sm = item->mesh->subMesh(item->subMesh);
        glDrawElements(GL_TRIANGLES, GLsizei(sm.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(std::uintptr_t(sm.indexStart) * sizeof(std::uint32_t)));
        ++stats_.drawCalls;
    }
    glDisable(GL_STENCIL_TEST);
    shadowCasters_.clear();
    // The next item sets its program and material state again.
    currentProgram_ = 0;
    currentMaterial_ = 0;
}

// Draws world-space vertices in pairs, one line per pair, over what the target already holds. It
// clears nothing.
void GlBackend::drawLines(const ViewSetup& view, std::span<const LineVertex> vertices,
                          const Material& material, bool depthTest) {
    if (vertices.size() < 2)
        return;
    bindTarget(view.target);
    glViewport(GLint(view.viewport.x), GLint(view.viewport.y), GLsizei(view.viewport.width),
               GLsizei(view.viewport.height));
    scratch_.clear();
    const Color tint = material.color();
    // The material colour is multiplied into each vertex, which is why the Color uniform below
    // stays at 1.
    for (const LineVertex& v : vertices)
        pushVertex(scratch_, v.position, {0, 1, 0}, {0, 0}, v.color * tint);
    const gl::Program& prog = programs_.surface(ShaderProgram::VertexColor);
    glUseProgram(prog.id());
    currentProgram_ = prog.id();
    // The uniforms set below overwrite those of any material that used this program.
    currentMaterial_ = 0;
    prog.set(gl::Uniform::ViewProj, view.projection * view.view);
    prog.set(gl::Uniform::Model, glm::mat4(1.0f));
    prog.set(gl::Uniform::NormalMatrix, glm::mat3(1.0f));
    prog.set(gl::Uniform::UvST, glm::vec4(1, 1, 0, 0));
    prog.set(gl::Uniform::Color, Color(1));
    prog.set(gl::Uniform::HasTex, 0);
    prog.set(gl::Uniform::Cutoff, -1.0f);
    prog.set(gl::Uniform::Gray, 0);
    prog.set(gl::Uniform::Intensity, 1.0f);
    applyBlend(BlendMode::Alpha);
    if (depthTest)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Lines are often placed exactly on the near plane: clamp depth instead of clipping them away.
    glEnable(GL_DEPTH_CLAMP);
    glBindVertexArray(lines_.vao.id());
    glBindBuffer(GL_ARRAY_BUFFER, lines_.vbo.id());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(scratch_.size() * sizeof(float)), scratch_.data(),
                 GL_STREAM_DRAW);
    // Clearing the lowest bit drops a vertex without a partner: 5 vertices draw 2 lines.
    glDrawArrays(GL_LINES, 0, GLsizei(vertices.size() & ~std::size_t(1)));
    glBindVertexArray(0);
    glDisable(GL_DEPTH_CLAMP);
    glEnable(GL_DEPTH_TEST);
    stats_.lineVertices += int(vertices.size());
    ++stats_.drawCalls;
}

// Draws the given items a second time, multiplying the projected texture onto what is already
// there. The items supply only geometry and transform; the look comes from the one material passed
// in. Depth is tested but not written.
void GlBackend::drawProjected(const ViewSetup& view, std::span<const DrawItem* const> items,
                              const glm::mat4& projector, const Material& material) {
    if (items.empty())
        return;
    bindTarget(view.target);
    glViewport(GLint(view.viewport.x), GLint(view.viewport.y), GLsizei(view.viewport.width),
               GLsizei(view.viewport.height));
    const gl::Program& prog = programs_.surface(ShaderProgram::Projector);
    glUseProgram(prog.id());
    currentProgram_ = prog.id();
    currentMaterial_ = 0;
    ++stats_.programSwitches;
    prog.set(gl::Uniform::ViewProj, view.projection * view.view);
    prog.set(gl::Uniform::Projector, projector);
    prog.set(gl::Uniform::Intensity,
             material.hasProperty("_shadowfactor") ? material.getFloat("_shadowfactor") : 0.5f);
    const auto tex = material.getTexture("_ShadowTex");
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture(tex.get()));
    prog.set(gl::Uniform::HasTex, tex ? 1 : 0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    applyBlend(BlendMode::Multiply);
    // The same surfaces are already in the depth buffer. The negative offset pulls this second
    // copy slightly towards the viewer, so rounding does not make it fail the depth test in
    // patches.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -1.0f);
    for (const DrawItem* item : items) {
        const SubMesh sm = item->mesh->subMesh(item->subMesh);
        // Line submeshes have no faces to project onto.
        if (sm.indexCount == 0 || sm.topology != MeshTopology::Triangles)
            continue;
        prog.set(gl::Uniform::Model, item->model);
        const GpuMesh& g = mesh(*item->mesh);
        if (!g.usable)
            continue;
        glBindVertexArray(g.vao.id());
        glDrawElements(GL_TRIANGLES, GLsizei(sm.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(std::uintptr_t(sm.indexStart) * sizeof(std::uint32_t)));
        ++stats_.drawCalls;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
}

// Draws interface quads to the window, in pixels with the origin at the bottom left. Only
// neighbouring quads are merged, so the list order stays the painting order: textures A, A, B, A
// take three draws.
void GlBackend::drawQuads(std::span<const UiQuad> quads) {
    if (quads.empty())
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenWidth_, screenHeight_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    applyBlend(BlendMode::Alpha);
    const gl::Program& prog = programs_.ui();
    glUseProgram(prog.id());
    currentProgram_ = prog.id();
    // Maps x from 0 to the screen width onto -1 to 1, and y likewise.
    prog.set(gl::Uniform::ViewProj,
             glm::orthoLH_NO(0.0f, float(screenWidth_), 0.0f, float(screenHeight_), -1.0f, 1.0f));
    glBindVertexArray(quads_.vao.id());
    glBindBuffer(GL_ARRAY_BUFFER, quads_.vbo.id());
    glActiveTexture(GL_TEXTURE0);
    // One draw per run of quads that share a texture and a clip rectangle.
    std::size_t start = 0;
    while (start < quads.size()) {
        const UiQuad& first = quads[start];
        std::size_t end = start;
        scratch_.clear();
        while (end < quads.size() && quads[end].texture == first.texture &&
               quads[end].depthTest == first.depthTest && quads[end].clip.width == first.clip.width &&
               quads[end].clip.x == first.clip.x && quads[end].clip.y == first.clip.y &&
               quads[end].clip.height == first.clip.height) {
            const UiQuad& q = quads[end];
            const glm::vec3 n{0, 0, -1};
            // Two triangles over the corners as given: a turned quad stays turned.
            // The projection keeps z, so a world-space quad's depth meets the scene's.
            for (int i : {0, 3, 2, 0, 2, 1})
                pushVertex(scratch_, glm::vec3(q.corners[i], q.depthTest ? q.depth[i] : 0.0f), n, q.uv[i],
                           q.color);
            ++end;
        }
        // Such quads can be hidden by the scene, but they write no depth, so among themselves the
        // list order still decides.
        if (first.depthTest) {
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
        // A clip width of zero or less means the run is not clipped.
        if (first.clip.width > 0) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(GLint(first.clip.x), GLint(first.clip.y), GLsizei(first.clip.width),
                      GLsizei(first.clip.height));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, texture(first.texture));
        prog.set(gl::Uniform::HasTex, first.texture ? 1 : 0);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(scratch_.size() * sizeof(float)), scratch_.data(),
                     GL_STREAM_DRAW);
        // Each quad was expanded to six vertices.
        glDrawArrays(GL_TRIANGLES, 0, GLsizei((end - start) * 6));
        ++stats_.drawCalls;
        start = end;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    stats_.uiQuads += int(quads.size());
}

// Drops GPU copies that have gone unused for too long. An evicted mesh or texture is simply
// uploaded again at its next use, since its data still lives on the CPU side.
void GlBackend::endFrame() {
    auto evict = [this](auto& map) {
        std::erase_if(map,
                      [this](const auto& kv) { return frame_ - kv.second.lastFrame > kEvictAfterFrames; });
    };
    evict(meshes_);
    evict(textures_);
    // Render targets keep what was drawn into them while their texture lives.
    std::erase_if(targets_, [this](const auto& kv) {
        const GpuTarget& t = kv.second;
        // A target whose texture had a shared owner stays until that texture is gone, however long
        // it sits idle, because its picture exists only on the GPU. The others follow the frame
        // limit.
        return t.owned ? t.owner.expired() : frame_ - t.lastFrame > kEvictAfterFrames;
    });
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Reads a render texture, or the window when rt is null, into 8-bit RGBA. Rows come in GL order,
// so the first row of the image is the bottom one. Half-float targets are clamped to 0 to 1 in the
// conversion. Afterwards the window's framebuffer is bound, whatever was bound before.
bool GlBackend::readPixels(const RenderTexture* rt, Image& out) {
    const int w = rt ? rt->width() : screenWidth_, h = rt ? rt->height() : screenHeight_;
    bindTarget(rt);
    out.width = w;
    out.height = h;
    out.rgba.assign(std::size_t(w) * std::size_t(h) * 4, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return glGetError() == GL_NO_ERROR;
}

} // namespace engine
