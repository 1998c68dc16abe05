/*
 * Draws each sprite with one shared unit quad, putting pixel size and flip into the model matrix
 * instead of the mesh. Setters only store values; collect carries tint and texture into the
 * renderer's own material.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/BoundsMath.h"
#include "engine/render/Primitives.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
const std::shared_ptr<Mesh>& unitQuad() {
    static const std::shared_ptr<Mesh> q = primitives::quad(1.0f, 1.0f);
    return q;
}
} // namespace

vec3 SpriteRenderer::size() const {
    if (!sprite_)
        return vec3(1.0f, 1.0f, 1.0f);
    // A 200 x 50 pixel sprite measures 2 x 0.5 units before the transform's own scale.
    return vec3(float(sprite_->width()) / pixelsPerUnit, float(sprite_->height()) / pixelsPerUnit, 1.0f);
}

mat4 SpriteRenderer::model() const {
    vec3 s = size();
    // A negative x scale mirrors the quad about its centre line and reverses its winding.
    if (flipX_)
        s.x = -s.x;
    return glm::scale(transform().localToWorldMatrix(), s);
}

Bounds SpriteRenderer::bounds() const {
    return transformBounds(unitQuad()->bounds, model());
}

void SpriteRenderer::collect(const RenderContext&, std::vector<DrawItem>& out) {
    // Setting it through material() marks the slot as owned, so the call below returns it without
    // another copy.
    if (!sharedMaterial())
        material(std::make_shared<Material>("Sprites/Default"));
    const std::shared_ptr<Material> m = material();
    if (m->color() != color_)
        m->color(color_);
    if (m->mainTexture() != sprite_)
        m->mainTexture(sprite_);
    addItems(*unitQuad(), model(), out);
}

void SpriteRenderer::serialize(FieldArchive& ar) {
    Renderer::serialize(ar);
    ar("sprite", sprite_)("color", color_)("flipX", flipX_);
}

} // namespace engine
