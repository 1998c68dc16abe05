/*
 * Casts one ray to find the ground for a shadow card, then reuses that hit to move the card each
 * frame; a second behaviour holds a rotation fixed. ShadowPlane does nothing per frame until
 * Initialize has stored a hit, a card and an object to follow.
 */
#include "src/targets/Shadows.h"

#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Template.h"
#include "src/core/ResLoaderMgr.h"

namespace {
constexpr float kCastHeight = 100.0f;
constexpr float kCastAhead = 4.0f;
constexpr float kCastReach = 10000.0f;
constexpr float kPlacedAbove = 0.01f;
constexpr float kFollowAbove = 0.02f;
} // namespace

void ShadowPlane::Initialize() {
    const engine::vec3 from = gameObject().transform().position() + engine::vec3(0.0f, kCastHeight, 0.0f) +
                              engine::vec3(0.0f, 0.0f, kCastAhead);
    m_rayhit = engine::Physics::raycast(from, engine::vec3(0.0f, -1.0f, 0.0f), kCastReach,
                                        engine::Physics::allLayers);
    // A miss also clears the hit of an earlier call, so onAfterUpdate stops moving a card that
    // already exists.
    if (!m_rayhit) {
        return;
    }
    // A card from an earlier call is reused; only the first successful call instantiates one.
    if (!m_obShadow) {
        auto tpl = std::dynamic_pointer_cast<engine::Template>(
            Tarvo::Loader::ResLoaderMgr::Instance()->Load(kCard, "", Tarvo::Loader::ResCacheMode::Prefab));
        if (!tpl) {
            engine::log::warning(std::string("shadow plane: no \"") + kCard + "\"");
            return;
        }
        m_obShadow.reset(&tpl->instantiate());
    }
    auto* anim = gameObject().findInChildren<engine::Animation>(true);
    m_obTransform.reset(anim ? &anim->gameObject() : &gameObject());
    engine::GameObject& card = *m_obShadow;
    card.setParent(m_obTransform.get());
    card.transform().position(m_rayhit->point + engine::vec3(0.0f, kPlacedAbove, 0.0f));
    card.name("ShadowPlane");
}

void ShadowPlane::onAfterUpdate() {
    engine::GameObject* card = m_obShadow.get();
    engine::GameObject* followed = m_obTransform.get();
    if (!card || !followed || !m_rayhit)
        return;
    const engine::vec3 p = followed->transform().position();
    // Height comes from the stored hit, not from the followed object: ground at y = 2 keeps the
    // card at 2.02. The card is that object's child, so its rotation is overwritten to cancel the
    // parent's turn.
    card->transform().setPositionAndRotation({p.x, m_rayhit->point.y + kFollowAbove, p.z},
                                             engine::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void TargetShadow::onStart() {
    original_Rot = gameObject().transform().rotation();
}

void TargetShadow::onAfterUpdate() {
    gameObject().transform().rotation(original_Rot);
}
