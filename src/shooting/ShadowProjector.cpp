/*
 * Fits an orthographic camera around the shadow casters, renders them to a texture and projects
 * that texture with matching settings. onStart builds the camera, texture and material;
 * trackMoving then records where the target lies in this object's space and schedules
 * AdjustLightCamera through the name bound in bindMethods. onAfterUpdate moves the object so that
 * the recorded point stays on the target. The fit moves the object as well, so both share
 * m_localTargetPosition.
 */
#include "src/shooting/ShadowProjector.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/World.h"

namespace {
constexpr const char* kAdjust = "AdjustLightCamera";
// Before the cameras that show the scene, so they read this frame's casters.
constexpr float kLightCameraDepth = -100.0f;
} // namespace

std::vector<engine::vec4>& ShadowUtils::corners() {
    // One list serves every projector; each fit overwrites all eight entries, so nothing carries
    // over between them.
    static std::vector<engine::vec4> list(8);
    return list;
}

void ShadowUtils::SetLightCamera(const engine::Bounds& b, engine::Camera& camera) {
    engine::Transform& t = camera.gameObject().transform();
    // The move must come before the corners are measured, since worldToLocal depends on the
    // camera's position.
    t.position(b.center);
    const engine::vec3 lo = b.min(), hi = b.max();
    std::vector<engine::vec4>& local = corners();
    float X = 0.0f, Y = 0.0f;
    float zmin = std::numeric_limits<float>::max(), zmax = std::numeric_limits<float>::lowest();
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick the high or low side per axis: i = 5 (binary 101) takes
        // hi.x, lo.y, hi.z.
        const engine::vec3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
        const engine::vec3 p = t.worldToLocal(corner);
        local[i] = engine::vec4(p, 1.0f);
        X = std::max(X, std::abs(p.x));
        Y = std::max(Y, std::abs(p.y));
        zmin = std::min(zmin, p.z);
        zmax = std::max(zmax, p.z);
    }
    Y = std::max(Y, kMinHalfHeight);
    // From the centre, part of the box lies behind the camera. With depths -3 to 3 the camera
    // steps back by 3 and zmax becomes 6, so the near plane can stay at 0.
    if (zmin < 0.0f) {
        t.position(t.position() - glm::normalize(t.forward()) * std::abs(zmin));
        zmax -= zmin;
    }
    camera.orthographic(true);
    // Y is at least kMinHalfHeight here, which keeps a flat box from dividing by zero. X = 2 and Y
    // = 0.5 give aspect 4.
    camera.aspect(X / Y);
    camera.orthographicSize(Y);
    camera.nearClipPlane(0.0f);
    camera.farClipPlane(std::abs(zmax));
}

// Copies the settings only. The camera, projector, texture and follow state keep their defaults,
// so a copy does not share the source's render target and makes its own in onStart.
ShadowProjector::ShadowProjector(const ShadowProjector& o)
    : engine::Behaviour(o), CasterTarget(o.CasterTarget), m_target(o.m_target), boundsOffset(o.boundsOffset),
      shadowReplaceShader(o.shadowReplaceShader) {}

void ShadowProjector::serialize(engine::FieldArchive& ar) {
    ar("_lightCamera", _lightCamera)("CasterTarget", CasterTarget)("m_target", m_target)(
        "boundsOffset", boundsOffset)("shadowReplaceShader", shadowReplaceShader);
}

void ShadowProjector::bindMethods() {
    bindMethod(kAdjust, [this] { AdjustLightCamera(); });
}

void ShadowProjector::onStart() {
    _projector.reset(gameObject().get<engine::Projector>());
    // A light camera that is already assigned is kept as it is, and the texture and material setup
    // below is skipped.
    if (_lightCamera)
        return;
    const int layer = engine::World::current().layers().toLayer(kCasterLayer);
    // An unknown layer has a negative index, which must not be used as a shift count; the mask is
    // then 0 and the camera draws no layer.
    const std::uint32_t casterMask = layer >= 0 ? 1u << layer : 0u;
    auto& cam = gameObject().add<engine::Camera>();
    cam.orthographic(true);
    cam.cullingMask(casterMask);
    cam.clearFlags(engine::ClearFlags::SolidColor);
    // Zero alpha marks the texels that no caster covers.
    cam.backgroundColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    cam.depth(kLightCameraDepth);
    _shadowTex = std::make_shared<engine::RenderTexture>(kTextureSize, kTextureSize, 0,
                                                         engine::TextureFormat::RGBAHalf);
    _shadowTex->filterMode = engine::FilterMode::Bilinear;
    cam.targetTexture(_shadowTex);
    cam.setReplacementShader(shadowReplaceShader, "RenderType");
    _lightCamera.reset(&cam);
    if (engine::Projector* p = _projector.get()) {
        auto m = std::make_shared<engine::Material>(kShader);
        m->setFloat("_shadowfactor", kShadowFactor);
        m->setTexture("_ShadowTex", _shadowTex);
        p->material = std::move(m);
        // The mask is added to the layers already ignored, so earlier exclusions survive.
        p->ignoreLayers |= casterMask;
    }
}

void ShadowProjector::AdjustLightCamera() {
    engine::Bounds b;
    bool any = false;
    int missing = 0;
    for (const auto& ref : CasterTarget) {
        engine::Renderer* r = ref.get();
        if (!r) {
            ++missing;
            continue;
        }
        // The first live renderer replaces the default box instead of joining it, so that box
        // cannot stretch the union.
        if (any)
            b.encapsulate(r->bounds());
        else
            b = r->bounds();
        any = true;
    }
    if (missing > 0)
        engine::log::warning("shadow projector \"" + gameObject().name() + "\": " + std::to_string(missing) +
                             " shadow caster(s) missing");
    // The offset applies on both sides of each axis: 1 makes the box 2 units larger across.
    b.size += engine::vec3(2.0f * boundsOffset);
    engine::Camera* cam = _lightCamera.get();
    if (!cam)
        return;
    ShadowUtils::SetLightCamera(b, *cam);
    // The fit moved this object; the follow keeps the new offset, not the
    // one recorded before, or the fitted view would be undone next frame.
    if (m_followTarget && m_target)
        m_localTargetPosition = gameObject().transform().worldToLocal(m_target->transform().position());
    if (engine::Projector* p = _projector.get()) {
        p->orthographic = true;
        p->aspectRatio = cam->aspect();
        p->orthographicSize = cam->orthographicSize();
        p->nearClipPlane = cam->nearClipPlane();
        p->farClipPlane = cam->farClipPlane();
    }
}

void ShadowProjector::trackMoving() {
    engine::GameObject* target = m_target.get();
    if (!target)
        return;
    callLater(kAdjust, kFitDelay);
    gameObject().setActive(true);
    m_localTargetPosition = gameObject().transform().worldToLocal(target->transform().position());
    m_followTarget = true;
}

void ShadowProjector::addShadowCaster(engine::GameObject* t) {
    if (!t)
        return;
    // An object without a skinned renderer adds no caster but is still followed. Earlier casters
    // stay listed; only the target is replaced.
    if (auto* skinned = t->get<engine::SkinnedMeshRenderer>())
        CasterTarget.emplace_back(skinned);
    m_target.reset(t);
}

void ShadowProjector::onAfterUpdate() {
    engine::GameObject* target = m_target.get();
    if (!m_followTarget || !target)
        return;
    engine::Transform& t = gameObject().transform();
    // Shifts by the gap between the target and the recorded point's present world position: 12
    // against 10 on x moves the object by 2.
    t.position(t.position() + (target->transform().position() - t.localToWorld(m_localTargetPosition)));
}
