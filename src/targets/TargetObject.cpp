/*
 * Builds one shooting target from its config row and carries it through activation, hits, death
 * and rebirth. GetTarget instantiates the template, lets InitData set up score colliders and the
 * shatter counter, fills the effect pools, then adds clips and placement. Activate starts or
 * continues the target for a round, and hits enter through OnCollider, which lowers the counter or
 * the life, picks an animation and may ask the manager for a replacement. isDead_, isWait_ and
 * animFirstPlay carry the state between these calls. Behaviour branches on viewAttribute, not on
 * the raw row value, because shatter mode masks some bits.
 */
#include "src/targets/TargetObject.h"
#include "src/targets/Treasure.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "src/core/Core.h"
#include "src/core/MonoAsyncTask.h"
#include "src/core/VexaAnimUtility.h"
#include "src/core/VexaFacade.h"
#include "src/core/VexaUtils.h"
#include "src/data/ABVersion.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/data/TargetEffectProxy.h"
#include "src/data/TargetScoreProxy.h"
#include "src/screens/ScoreAnim.h"
#include "src/shooting/ArrowObject.h"
#include "src/shooting/DelayDisable.h"
#include "src/shooting/MagicNum.h"
#include "src/shooting/ShootData.h"
#include "src/targets/AnimationExt.h"
#include "src/targets/AnimationPlayer.h"
#include "src/targets/ExplodingFruit.h"
#include "src/targets/RoundAnimation.h"
#include "src/targets/TargetData.h"
#include "src/targets/TargetKinds.h"
#include "src/targets/TargetLook.h"
#include "src/targets/TargetManager.h"
#include "src/targets/TargetObjLoader.h"
#include "src/targets/TargetSound.h"
#include "src/targets/TargetText.h"

namespace {

using Tarvo::Data::CommonDefines;
using Tarvo::Data::DataCore;
using Tarvo::Data::DataSource;

// Bits 1, 2, 8 and 64, which viewAttribute removes while shatter mode is on: a row value of 0x4F
// then reads as 0x04.
constexpr int32_t kShatterMask = 0x4B;
// A start delay strictly inside plus or minus this value counts as none, so 0.005 starts the
// control clip at once and 0.01 still goes through a delayed call.
constexpr float kStartDelayWindow = 0.01f;
constexpr float kBulletTime = 0.5f;
constexpr float kBlinkStep = 0.1f;
constexpr float kBlinkTime = 1.3f;
const engine::vec3 kBulletAim{0.0f, 5.0f, 0.0f};

// Gives nullptr when no data core exists, so a target can be built without one; callers have to
// test the result.
template <typename T> T* localTable() {
    if (!Singleton<DataCore>::HasInstance())
        return nullptr;
    return DataCore::Instance()->getConfigProxy<T>(DataSource::FromLocal);
}

int32_t attr(TargetAttribs a) {
    return static_cast<int32_t>(a);
}

// Components found at creation are kept as Refs, which read as null once the component is
// destroyed. Code walking these lists has to expect null entries.
template <typename T> std::vector<engine::Ref<T>> refsOf(const std::vector<T*>& items) {
    return {items.begin(), items.end()};
}

// The main-thread queue of the running game (made on first use in a bare world).
Tarvo::Util::MonoAsyncTask* mainQueue() {
    return TarvoCore::Core::MonoTask ? TarvoCore::Core::MonoTask : Tarvo::Util::MonoAsyncTask::Instance();
}

// The Ref is taken by value so that the coroutine owns its copy; the shape may be destroyed during
// the wait and is tested afterwards.
Tarvo::Framework::Fiber hideLater(engine::Ref<engine::GameObject> shape, float seconds) {
    co_yield seconds;
    if (shape)
        shape->setActive(false);
}

// The unsigned char parameter matters: std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

} // namespace

TargetObject::TargetObject()
    : audioPool(std::make_unique<TargetAudioPool>()), fxPool(std::make_unique<TargetFx>()),
      animPool(std::make_unique<TargetEventAnimClip>()) {}

TargetObject::~TargetObject() = default;

std::string TargetObject::rowTag() const {
    return "targets: row " + std::to_string(m_targetData ? m_targetData->ID : 0);
}

// ---- creation ----

std::shared_ptr<TargetObject> TargetObject::GetTarget(TargetHost* mediator, const Row& cfg,
                                                      engine::GameObject* parent, const std::string& markable,
                                                      TargetManager* targetMgr, bool noParent, bool inEdit) {
    // A null result means that the row yields no target, either because there is no row or because
    // its template was not found. Callers must test for it.
    if (!cfg)
        return nullptr;
    const std::string resName = cfg->ResourceName.value_or("");
    auto tpl = TargetObjLoader::loadTargetRes(resName, cfg->ID, inEdit);
    if (!tpl) {
        const std::string problem =
            "targets: row " + std::to_string(cfg->ID) + ": no template \"" + resName + "\"";
        // With a manager the same problem text is logged once; without one it is logged on each
        // attempt.
        if (!targetMgr || targetMgr->reportOnce(problem))
            engine::log::warning(problem);
        return nullptr;
    }
    engine::GameObject& go = tpl->instantiate(parent);
    go.name(resName);

    // InitData and the later callbacks use weak_from_this and shared_from_this, which work only
    // once a shared_ptr owns the object. That is why this setup is not done in the constructor.
    auto t = std::make_shared<TargetObject>();
    t->m_targetData = cfg;
    t->m_shape.reset(go.get<TargetData>());
    t->m_terrorist.reset(go.get<TargetTerrorist>());
    t->m_objShape.reset(&go);
    t->m_trans.reset(&go);
    t->m_life = cfg->Life;
    // Reads the raw attribute on purpose of its effect: a row with Attrib 2 stays mortal even when
    // shatter mode turns its viewAttribute into 0.
    t->m_isImmortal = cfg->Attrib == 0;
    // Must be known before InitData runs, which registers no score colliders for distance marks.
    // The name is lowered first, so the match ignores case.
    t->isDistanceMark_ = lower(resName).find("cmsdistancesign") != std::string::npos;
    t->isTreasure_ = markable == "treasure";
    t->isDead_ = false;
    t->isWait_ = true;
    t->animFirstPlay = true;

    t->InitData(mediator, inEdit);
    t->loadEffData(targetMgr, parent);

    if (TargetData* shape = t->m_shape.get())
        if (AnimationPlayer* p = shape->shape.aniPlayer.get()) {
            // A player named by the template replaces the GeneralExplode that InitData may have
            // stored, so this step has to come after InitData.
            t->aniPlayer.reset(p);
            p->targetObj = t;
        }

    go.setParent(parent, engine::Reparent::KeepLocal);
    // The template's own rotation and scale are discarded; the row's single scale factor applies
    // to all three axes.
    go.transform().localRotation(engine::identityRotation);
    go.transform().localScale(engine::vec3(cfg->Scale));

    const std::string hitName = cfg->Hit.value_or("");
    // The ending of the hit clip's name selects what PlayAnimation does around a hit: "_wait" puts
    // the target back into waiting, "_stay" moves the target to where the previous hit clip left
    // its node.
    if (hitName.ends_with("_wait"))
        t->bWaitWhenHited = true;
    else if (hitName.ends_with("_stay"))
        t->bStayWhenHited = true;

    t->m_physicalTargets = refsOf(go.collectInChildren<PhysicalTarget>(true));
    t->m_aniEventCtrls = refsOf(go.collectInChildren<engine::Animation>(true));
    t->m_animExts = refsOf(go.collectInChildren<AnimationExt>(true));
    t->m_roundAnims = refsOf(go.collectInChildren<RoundAnimation>(true));

    TargetData* shape = t->m_shape.get();
    t->m_aniEventCtrl.reset(
        t->setupClip(shape ? shape->shape.EventNodeName.get() : nullptr, cfg->CtrlAniFileName, ""));
    engine::GameObject* hitNode = shape ? shape->shape.HitDeathNode.get() : nullptr;
    // Hit and death clips go onto the same node and so share one Animation, told apart by their
    // alias. PlayAnimation later looks the clip up by state name.
    engine::Animation* hitAnim = t->setupClip(hitNode, cfg->Hit, "hit");
    engine::Animation* deathAnim = t->setupClip(hitNode, cfg->Death, "death");
    t->m_aniHitDeath.reset(hitAnim ? hitAnim : deathAnim);
    if (engine::Animation* hd = t->m_aniHitDeath.get())
        t->hitOriginal = hd->gameObject().transform().localPosition();

    t->FindArrowRoot("root");

    // Outside editing the target stays hidden until Activate or Wait shows it. Distance marks are
    // the exception and are switched on below.
    go.setActive(inEdit);
    go.transform().localPosition({cfg->PosX, cfg->PosY, cfg->PosZ});
    // noParent makes the row's rotation count in world space, while the position above is local in
    // both cases.
    t->SetRotation(cfg->RX, cfg->RY, cfg->RZ, noParent);

    if (t->isDistanceMark_) {
        // Has to follow the row's placement, because placeMark takes the side of the mark from the
        // sign of the x just set.
        t->placeMark(markable);
        go.setActive(true);
    }
    return t;
}

// Returns null only when there is no node. With no clip name, or a clip that cannot be loaded, the
// Animation is still returned, so that a clip already in the template stays usable; ctrlClipName
// falls back to it.
engine::Animation* TargetObject::setupClip(engine::GameObject* node,
                                           const std::optional<std::string>& clipName,
                                           const std::string& alias) {
    if (!node)
        return nullptr;
    engine::Animation& anim = node->addIfMissing<engine::Animation>();
    anim.playAutomatically(false);
    if (CommonDefines::IsEmptyString(clipName))
        return &anim;
    auto clip = TargetObjLoader::loadAnimationClipRes(*clipName, m_targetData->ID, false);
    if (!clip) {
        engine::log::warning(rowTag() + ": no clip \"" + *clipName + "\"");
        return &anim;
    }
    anim.addClip(clip, alias);
    // Only the control clip has an empty alias, so hit and death clips never start by themselves.
    // The attribute is compared as a whole, so AutoPlay together with other remaining bits does
    // not start the clip here.
    if (alias.empty() && viewAttribute() == attr(TargetAttribs::AutoPlay)) {
        anim.clip(clip);
        anim.playAutomatically(true);
    }
    return &anim;
}

void TargetObject::placeMark(const std::string& markable) {
    const auto parts = TargetText::split(markable, '@');
    if (parts.size() < 2)
        return;
    engine::vec3 p = m_trans->transform().localPosition();
    if (auto d = TargetText::toFloat(parts[1]))
        p.x = p.x > 0.0f ? *d : -*d;
    else
        engine::log::warning(rowTag() + ": mark text \"" + markable + "\" has a bad distance; x kept");
    if (parts.size() != 3)
        p.y = 0.0f;
    else if (auto e = TargetText::toFloat(parts[2]))
        p.y = *e;
    else
        engine::log::warning(rowTag() + ": mark text \"" + markable + "\" has a bad height; y kept");
    m_trans->transform().localPosition(p);
}

// Needs m_shape, m_objShape, m_trans and isDistanceMark_ to be set already. A missing table or row
// costs the target its effects or scores but does not stop its creation.
void TargetObject::InitData(TargetHost*, bool inEdit) {
    TargetData* shape = m_shape.get();
    if (shape) {
        if (auto* effects = localTable<Tarvo::Data::TargetEffectProxy>()) {
            m_effGroupData = effects->get(shape->TargetEffectID);
            if (!m_effGroupData)
                engine::log::warning(rowTag() + ": no effect row " + std::to_string(shape->TargetEffectID));
        }
    }
    if (!isDistanceMark_) {
        std::vector<engine::Collider*> colliders;
        // Colliders listed by the template win over a search through the children.
        if (shape && !shape->colliders.empty()) {
            for (const auto& c : shape->colliders)
                if (c)
                    colliders.push_back(c.get());
        } else {
            colliders = m_objShape->collectInChildren<engine::Collider>(true);
        }
        // Only a collider whose object is named by a number counts for scoring. The stored index
        // is zero-based: the object "3" gets index 2.
        for (engine::Collider* c : colliders)
            if (auto n = TargetText::toInt(c->gameObject().name()))
                m_dicScoreColliders[c] = {engine::Ref<engine::Collider>(c), *n - 1};
    }
    transCenter_.reset(shape && shape->shape.center ? shape->shape.center.get() : m_trans.get());
    // A child called "score" makes this a real target. Others stop here, with no score table,
    // counter or gauge set up.
    isRealTarget_ = VexaUtils::FindChild(m_objShape.get(), "score") != nullptr;
    if (!isRealTarget_)
        return;
    scoreProxy = localTable<Tarvo::Data::TargetScoreProxy>();
    // The counter starts at the highest score of the group. For {10, 8, 5} it is 10, so one best
    // hit empties it, and so do two hits of 5. The empty test is needed because max_element would
    // return end, which must not be dereferenced.
    if (const std::vector<int32_t>* group = scoreGroup(); group && !group->empty())
        _shatter = m_totalShatter = *std::max_element(group->begin(), group->end());
    else
        engine::log::warning(rowTag() + ": no score group " +
                             std::to_string(shape ? shape->TargetScoreAreaGroupID : 0));
    if (!IsShowShatter())
        return;
    engine::GameObject* posNode = shape ? shape->shape.ShatterPosNode.get() : nullptr;
    VexaBounds* bounds = m_objShape->get<VexaBounds>();
    // With a dedicated position node the gauge sits at that node's origin. Otherwise the offset
    // comes from VexaBounds and applies under the event node.
    const engine::vec3 pos = posNode || !bounds ? engine::vec3(0.0f) : bounds->ShatterPos();
    engine::GameObject* parent = posNode ? posNode : (shape ? shape->shape.EventNodeName.get() : nullptr);
    // The loads can finish after the target is gone, so the callbacks hold it weakly and do
    // nothing then. The gauge is initialised with the counter as it stands at that moment, which
    // includes hits taken while it was loading.
    std::weak_ptr<TargetObject> self = weak_from_this();
    TargetObjLoader::loadTargetShatter(
        parent,
        [self](engine::GameObject& go) {
            if (auto t = self.lock()) {
                t->shatterMeshView.reset(go.findInChildren<ShatterMeshView>(true));
                if (ShatterMeshView* v = t->shatterMeshView.get())
                    v->init(t->_shatter);
            }
        },
        inEdit, pos);
    TargetObjLoader::loadTargetScore([self](engine::GameObject& go) {
        if (auto t = self.lock())
            t->scoreAnimView.reset(go.findInChildren<ScoreAnim>(true));
    });
    aniPlayer.reset(m_objShape->findInChildren<GeneralExplode>(true));
}

// Runs after InitData, which looks up the effect row; without that row the pools stay unfilled.
void TargetObject::loadEffData(TargetManager* targetMgr, engine::GameObject* parent) {
    const auto& e = m_effGroupData;
    if (!e)
        return;
    audioPool->load(targetMgr, TargetEffStatus::Active, e->ActivateSoundName.value_or(""));
    audioPool->load(targetMgr, TargetEffStatus::Death, e->DeathSoundName.value_or(""));
    audioPool->load(targetMgr, TargetEffStatus::Hit, e->HitSoundName.value_or(""));
    audioPool->load(targetMgr, TargetEffStatus::HitBase, e->HitBaseSoundName.value_or(""));
    // The pool gets the target's parent and not its shape, since the shape is switched off when
    // the target dies or its round ends.
    fxPool->parent(parent);
    fxPool->load(targetMgr, TargetEffStatus::Active, e->ActivateEffName.value_or(""));
    fxPool->load(targetMgr, TargetEffStatus::Death, e->DeathEffName.value_or(""));
    // Both hit effect names travel in one text joined by "&", ring effect first: "a" and "b"
    // become "a&b".
    fxPool->load(targetMgr, TargetEffStatus::Hit,
                 e->HitEffRing.value_or("") + "&" + e->HitEffName.value_or(""));
}

// ---- round life ----

void TargetObject::Activate() {
    if (!m_objShape)
        return;
    // The chain below first settles whether the target is alive and shown. ExistByRound and
    // ExistAlways must match the whole value, the later cases test single bits, so the order of
    // the tests decides for a row with several bits.
    const int32_t va = viewAttribute();
    if (va == attr(TargetAttribs::ExistByRound)) {
        isDead_ = true;
        m_objShape->setActive(false);
    } else if (va == attr(TargetAttribs::ExistAlways)) {
        isDead_ = false;
        m_objShape->setActive(true);
    } else if (va & attr(TargetAttribs::RebornNextRound)) {
        // A dead target, or one shown for the first time, gets its full configured life. A
        // survivor keeps the life it has left.
        if (isDead_ || animFirstPlay) {
            isDead_ = false;
            m_life = configuredLife();
            m_objShape->setActive(true);
        }
    } else if (!(va & attr(TargetAttribs::IsPenetrative))) {
        // A dead penetrative target is deliberately not hidden in this chain: hideAfter does that
        // when its death clip has run.
        m_objShape->setActive(!isDead_);
    } else if (!isDead_) {
        m_objShape->setActive(true);
    }

    if (isDead_) {
        auto next = nextTarObj.lock();
        if (m_targetData &&
            m_targetData->DieRule == static_cast<int32_t>(TargetDieAttribs::NextRoundReborn) && next) {
            // Both links are cut before the successor is activated, because Activate returns early
            // while prevTarObj is still alive. The successor also leaves its parked place for the
            // position in its own row.
            nextTarObj.reset();
            next->prevTarObj.reset();
            const auto& r = next->m_targetData;
            next->SetPos(r->PosX, r->PosY, r->PosZ, false);
            next->SetRotation(r->RX, r->RY, r->RZ, false);
            next->Activate();
        }
        return;
    }
    // A successor whose predecessor still exists starts no clips yet; it is activated through the
    // predecessor's branch above.
    if (!prevTarObj.expired())
        return;

    // Must run before animFirstPlay is cleared below, since it uses that flag to choose between
    // starting and continuing the clip.
    startControl();
    if (animFirstPlay) {
        if (isWait_)
            PlayAnimation(TargetObjAniState::idle);
        isWait_ = false;
        if (TargetTerrorist* terr = m_terrorist.get())
            terr->Appear(shared_from_this());
    } else {
        ResumeAnimation();
    }
    animFirstPlay = false;
}

// On the first activation the control clip is rewound and started, at once or after the row's
// delay. On later ones it is continued, or rewound when the target is reborn each round.
void TargetObject::startControl() {
    engine::Animation* ctrl = m_aniEventCtrl.get();
    const auto name = ctrlClipName();
    if (!ctrl || !name || name->empty())
        return;
    const float speed = m_targetData->CtrlAniSpeed;
    if (animFirstPlay) {
        VexaAnimUtility::ResetPlay(ctrl, *name);
        const float delay = m_targetData->CtrlAniStartDelay;
        if (delay > -kStartDelayWindow && delay < kStartDelayWindow) {
            animPlayed = true;
            VexaAnimUtility::SetSpeed(ctrl, *name, speed);
            return;
        }
        // Speed 0 holds the clip at its start during the delay. animPlayed is set only when the
        // delayed call fires, and ResumeAnimation gives the clip its speed only then.
        VexaAnimUtility::SetSpeed(ctrl, *name, 0.0f);
        std::weak_ptr<TargetObject> self = weak_from_this();
        // Holds the target weakly and copies the clip name, as the call may fire after both are
        // gone. Dropping the handle first keeps later pause and resume calls off a finished delay.
        m_ctrlDelayCall = engine::tweens::delayedCall(*m_objShape, delay, [self, clip = *name] {
            auto t = self.lock();
            if (!t)
                return;
            t->m_ctrlDelayCall = {};
            t->animPlayed = true;
            VexaAnimUtility::SetSpeed(t->m_aniEventCtrl.get(), clip, t->m_targetData->CtrlAniSpeed);
        });
        return;
    }
    if (viewAttribute() & attr(TargetAttribs::RebornNextRound))
        VexaAnimUtility::ResetPlay(ctrl, *name);
    // Continues a start delay that PauseAnimation stopped; a clip whose delay has not ended keeps
    // speed 0.
    m_ctrlDelayCall.resume();
    if (animPlayed)
        VexaAnimUtility::SetSpeed(ctrl, *name, speed);
}

// The row's clip name wins over the clip found in the template. Without a control Animation the
// result is nullopt; when neither source names a clip the text can be empty, so callers may have
// to check both.
std::optional<std::string> TargetObject::ctrlClipName() const {
    engine::Animation* ctrl = m_aniEventCtrl.get();
    if (!ctrl)
        return std::nullopt;
    std::string text = m_targetData ? m_targetData->CtrlAniFileName.value_or("") : "";
    if (CommonDefines::IsEmptyString(std::string_view(text)))
        text = ctrl->clip() ? ctrl->clip()->name() : "";
    return TargetText::lastPiece(text);
}

void TargetObject::PlayRoundAnimations(int32_t round) {
    for (const auto& r : m_roundAnims)
        if (r)
            r->PlayRoundAnim(round);
}

// A player that returns true has dealt with the pause itself, and nothing else is touched.
// ResumeAnimation and StopAnimation follow the same rule.
void TargetObject::PauseAnimation() {
    if (aniPlayer && aniPlayer->PauseAnimation())
        return;
    VexaAnimUtility::SafePause(m_aniEventCtrl.get());
    VexaAnimUtility::SafePause(m_aniHitDeath.get());
    if (m_terrorist)
        m_terrorist->IsPause(true);
    for (const auto& r : m_roundAnims)
        if (r)
            r->IsPause = true;
    for (const auto& a : m_animExts)
        if (a)
            a->IsPause = true;
    // The list gathered from the whole shape can include the control and hit animations, which
    // were paused above and are skipped here.
    for (const auto& a : m_aniEventCtrls)
        if (a && a != m_aniEventCtrl && a != m_aniHitDeath)
            VexaAnimUtility::SafePause(a.get());
    for (const auto& p : m_physicalTargets)
        if (p)
            p->PauseAnimation();
    // Without this the delayed start would run on and set the clip moving in the middle of a
    // pause.
    m_ctrlDelayCall.pause();
}

void TargetObject::ResumeAnimation() {
    if (aniPlayer && aniPlayer->ResumeAnimation())
        return;
    // A control clip still waiting for its delayed start stays still.
    if (engine::Animation* ctrl = m_aniEventCtrl.get()) {
        VexaAnimUtility::SafeResume(ctrl);
        if (auto name = ctrlClipName(); name && animPlayed)
            VexaAnimUtility::SetSpeed(ctrl, *name, m_targetData->CtrlAniSpeed);
    }
    VexaAnimUtility::SafeResume(m_aniHitDeath.get());
    if (m_terrorist)
        m_terrorist->IsPause(false);
    for (const auto& r : m_roundAnims)
        if (r)
            r->IsPause = false;
    for (const auto& a : m_animExts)
        if (a)
            a->IsPause = false;
    for (const auto& a : m_aniEventCtrls)
        if (a && a != m_aniEventCtrl && a != m_aniHitDeath)
            VexaAnimUtility::SafeResume(a.get());
    for (const auto& p : m_physicalTargets)
        if (p)
            p->ResumeAnimation();
}

void TargetObject::StopAnimation() {
    if (aniPlayer && aniPlayer->StopAnimation())
        return;
    VexaAnimUtility::SafeStop(m_aniHitDeath.get());
    VexaAnimUtility::SafeStop(m_aniEventCtrl.get());
    for (const auto& a : m_aniEventCtrls)
        VexaAnimUtility::SafeStop(a.get());
    for (const auto& p : m_physicalTargets)
        if (p)
            p->StopAnimation();
}

void TargetObject::UnFreezeTargets() {
    for (const auto& p : m_physicalTargets)
        if (p)
            p->UnFreeze();
}

void TargetObject::Fire() {
    engine::GameObject* b = bullet();
    if (!b)
        return;
    // The bullet is one child used again for each shot, so it is shown and put back to its local
    // origin before the flight, then hidden when the flight time is over.
    b->setActive(true);
    TargetSound::PlayCache("SE_SHOOT3");
    b->transform().localPosition(engine::vec3(0.0f));
    engine::tweens::move(b->transform(), kBulletAim, kBulletTime);
    engine::Ref<engine::GameObject> ref(b);
    engine::tweens::delayedCall(*b, kBulletTime, [ref] {
        if (ref)
            ref->setActive(false);
    });
}

// Switching on is refused for a dead target and for one without life, unless the latter is
// immortal. Switching off always goes through.
void TargetObject::ActivateCollider(bool enable) {
    if (enable && (isDead_ || (m_life <= 0 && !m_isImmortal)))
        return;
    for (auto& [key, entry] : m_dicScoreColliders)
        if (engine::Collider* c = entry.first.get())
            c->enabled(enable);
}

// Once the collider map is empty, FindCollider answers false and no ring can be found for a hit.
// Animations are stopped before their references are dropped, as they could not be reached
// afterwards.
void TargetObject::ClearAll() {
    m_dicScoreColliders.clear();
    audioPool->clearAll();
    fxPool->clearAll();
    VexaAnimUtility::SafeStop(m_aniEventCtrl.get());
    m_aniEventCtrl.reset();
    for (const auto& a : m_aniEventCtrls)
        VexaAnimUtility::SafeStop(a.get());
    m_aniEventCtrls.clear();
    VexaAnimUtility::SafeStop(m_aniHitDeath.get());
    m_aniHitDeath.reset();
    m_transArrowRoot.reset();
}

// ---- hits ----

bool TargetObject::FindCollider(const engine::Collider* c) const {
    return c && m_dicScoreColliders.count(c) != 0;
}

// Zero-based ring index, or -1 for an unknown collider. getScore accepts that -1 and returns -1 as
// well, so the two can be chained.
int32_t TargetObject::getScoreIndex(const engine::Collider* collider) const {
    if (!collider)
        return -1;
    auto it = m_dicScoreColliders.find(collider);
    return it == m_dicScoreColliders.end() ? -1 : it->second.second;
}

const std::vector<int32_t>* TargetObject::scoreGroup() const {
    if (!scoreProxy || !m_shape)
        return nullptr;
    return scoreProxy->getByGroup(m_shape->TargetScoreAreaGroupID);
}

int32_t TargetObject::getScore(int32_t index) const {
    const std::vector<int32_t>* g = scoreGroup();
    if (!g || index < 0 || index >= static_cast<int32_t>(g->size()))
        return -1;
    return (*g)[static_cast<std::size_t>(index)];
}

// Unlike the collider overload this result is one-based: in {10, 8, 5} a score of 8 gives 2, while
// getScore needs 1 to return 8. A score listed twice yields its first place.
int32_t TargetObject::getScoreIndex(int32_t score) const {
    const std::vector<int32_t>* g = scoreGroup();
    if (!g)
        return -1;
    auto it = std::find(g->begin(), g->end(), score);
    return it == g->end() ? -1 : static_cast<int32_t>(it - g->begin()) + 1;
}

void TargetObject::OnCollider(ShootData&, ShootResult& sr, int32_t sequence, ITargetLookup* lookup) {
    // The flying arrow hands over the match's lookup; a death's reload needs its manager.
    TargetManager* tm = dynamic_cast<TargetManager*>(lookup);
    if (isDead_ || (m_life <= 0 && !m_isImmortal))
        return;
    // The ring of the hit being handled (not of the shot's last hit, which
    // would give every target of a penetrating shot the last target's ring).
    const int32_t ring = sr.hitScoreIndex;
    const int32_t hurt = sr.hitScore;
    if (engine::Collider* c = sr.hitCollider.get()) {
        const int greenEye = engine::World::current().layers().toLayer("GreenEye");
        if (greenEye >= 0 && c->gameObject().layer() == greenEye)
            TargetSound::PlayCache("SE_HIT_EYE");
    }
    // Effects are looked up by one-based ring, hence the + 1: index 2 asks for ring 3.
    playEffect(TargetEffStatus::Hit, sr.hitRealPos, ring + 1, sequence);

    bool exploded = false;
    if (hurt >= 1) {
        // The counter stops at 0. Starting from 10, hits of 6 and 7 take it to 4 and then 0; the
        // second one explodes the target, and a third finds before at 0 and does not.
        const int32_t before = _shatter;
        _shatter = std::max(0, _shatter - hurt);
        if (IsShowShatter()) {
            if (ShatterMeshView* v = shatterMeshView.get())
                v->hurt(hurt);
            // The flag is true when this single hit is worth the whole counter.
            if (ScoreAnim* s = scoreAnimView.get())
                s->showScore(hurt, hurt == m_totalShatter, sr.hitRealPos);
            sr.bShatter = true;
            // Only the hit that empties the counter explodes the target.
            if (before > 0 && _shatter == 0 && aniPlayer) {
                aniPlayer->PlayAnimation(TargetObjAniState::death, sr.hitRealPos, sr.hitRay);
                VexaFacade::Instance()->SendNotification("ex", MagicNum::ExplodeTime);
                exploded = true;
            }
        }
    }

    const int32_t va = viewAttribute();
    // Life is counted only for targets with IsPenetrative or DeadNextRound. The rest play their
    // hit clip and return, and ShowRandomOne targets go back to waiting so that Idle can bring
    // them up again.
    if (!(va & attr(TargetAttribs::IsPenetrative)) && !(va & attr(TargetAttribs::DeadNextRound))) {
        if (!exploded)
            PlayAnimation(TargetObjAniState::hit, sr.hitRealPos, sr.hitRay);
        if (va & attr(TargetAttribs::ShowRandomOne))
            isWait_ = true;
        return;
    }
    // With a life of 2 the first hit leaves 1 and plays the hit clip, the second reaches 0 and
    // kills. isDead_ is already set when the manager is called. Without a TargetManager behind the
    // lookup the target still dies, but nothing is reset or reloaded.
    if (--m_life == 0) {
        isDead_ = true;
        const auto rule = static_cast<TargetDieAttribs>(m_targetData->DieRule);
        if (tm && rule == TargetDieAttribs::NextRoundReborn)
            tm->resetAnimRoundTarget(0);
        else if (tm && rule == TargetDieAttribs::NextAlways)
            tm->LoadTree(m_targetData, m_trans ? m_trans->parent() : nullptr, 0, "");
    }
    if (isDead_) {
        const float t = PlayAnimation(TargetObjAniState::death, sr.hitRealPos, sr.hitRay);
        // The death clip's length decides when the shape disappears; it is 0 when nothing was
        // played.
        if (va & attr(TargetAttribs::IsPenetrative))
            hideAfter(t);
    } else if (!exploded) {
        PlayAnimation(TargetObjAniState::hit, sr.hitRealPos, sr.hitRay);
    }
}

void TargetObject::hideAfter(float seconds) {
    mainQueue()->addCoroutine(hideLater(m_objShape, seconds));
}

// Returns the running time in seconds, or 0 when nothing plays. The terrorist part is told first,
// then the AnimationPlayer gets its chance, and the hit/death Animation is used last.
float TargetObject::PlayAnimation(TargetObjAniState anim, const engine::vec3& hitPos,
                                  const engine::vec3& hitDir) {
    if (TargetTerrorist* terr = m_terrorist.get()) {
        if (anim == TargetObjAniState::hit) {
            terr->Hit();
        } else if (anim == TargetObjAniState::death) {
            isDead_ = true;
            terr->Death();
        }
    }
    if (AnimationPlayer* p = aniPlayer.get()) {
        // In shatter mode OnCollider drives the player directly on the hit that empties the
        // counter, so ordinary hit and death requests stop here.
        if (IsShowShatter())
            return 0.0f;
        // A result of 0 means the player did not take the request, so the target's own clips are
        // tried.
        if (const float r = p->PlayAnimation(anim, hitPos, hitDir); r > 0.0f)
            return r;
    }
    engine::Animation* hd = m_aniHitDeath.get();
    if (!hd)
        return 0.0f;
    engine::Transform& node = hd->gameObject().transform();
    // Carries the shift left by the previous hit clip over to the target, so the next clip starts
    // from there. If the node rests at x 0 and the last clip left it at 1, a target at x 5 moves
    // to 6 and the node returns to 0. The first hit only records the rest position, so it shifts
    // nothing.
    if (anim == TargetObjAniState::hit && bStayWhenHited && m_trans) {
        if (!hit) {
            hitOriginal = node.localPosition();
            hit = true;
        }
        engine::Transform& self = m_trans->transform();
        self.localPosition(self.localPosition() + (node.localPosition() - hitOriginal));
        node.localPosition(hitOriginal);
    }
    VexaAnimUtility::SafeResume(hd);
    VexaAnimUtility::Reset(hd);
    const std::string name(TargetEnumNames::name(anim));
    float length = 0.0f;
    if (engine::AnimationState* s = hd->state(name)) {
        hd->play(name);
        length = s->length();
    }
    if (anim == TargetObjAniState::hit && bWaitWhenHited)
        isWait_ = true;
    return length;
}

bool TargetObject::isExplodingFruit() const {
    const TargetData* shape = m_shape.get();
    return shape && dynamic_cast<const ExplodingFruit*>(shape->shape.aniPlayer.get()) != nullptr;
}

// A Hit plays its own sounds plus the ring's HitBase sound, while HitBase adds one random Hit
// sound. Both show the ring's Hit effect; other states show their whole effect list.
void TargetObject::playEffect(TargetEffStatus status, const engine::vec3& pos, int32_t ring,
                              int32_t sequence) {
    if (const auto* clips = audioPool->getTargetEffect(status))
        for (const auto& clip : *clips)
            TargetSound::PlayClip(clip);
    if (status == TargetEffStatus::HitBase) {
        TargetSound::PlayClip(audioPool->getRandomTargetEffect(TargetEffStatus::Hit));
    } else if (status == TargetEffStatus::Hit) {
        auto clip = audioPool->getTargetEffect(TargetEffStatus::HitBase, ring);
        if (sequence == 0) {
            TargetSound::PlayClip(clip);
        } else if (clip) {
            // Ring sounds of later hits are spread out: sequence 3 waits three intervals. The clip
            // is captured by value because the lambda runs after this call has returned.
            mainQueue()->QueueOnMainThread([clip] { TargetSound::PlayClip(clip); },
                                           static_cast<float>(sequence) * MagicNum::Min_AUDIO_INVERVAL);
        }
    }
    if (status == TargetEffStatus::Hit || status == TargetEffStatus::HitBase) {
        showAt(fxPool->getFxList(TargetEffStatus::Hit, ring), pos);
    } else if (const auto* list = fxPool->getFxList(status)) {
        for (const auto& fx : *list)
            showAt(fx.get(), pos);
    }
}

void TargetObject::showAt(engine::GameObject* fx, const engine::vec3& pos) {
    if (!fx)
        return;
    // Moved before it is shown, so the effect does not appear at its previous place.
    fx->transform().position(pos);
    fx->setActive(true);
    if (DelayDisable* d = fx->get<DelayDisable>()) {
        d->enabled(true);
        d->PlayEff(pos, false);
    }
}

void TargetObject::attachArrow(ArrowObject* arrow, engine::Collider* c) {
    if (!arrow)
        return;
    // The struck collider is preferred as parent, then the "root" node, then the target itself.
    // KeepWorld leaves the arrow where it hit, and from then on it moves with that parent.
    engine::GameObject* parent = c                  ? &c->gameObject()
                                 : m_transArrowRoot ? m_transArrowRoot.get()
                                                    : m_trans.get();
    arrow->gameObject().setParent(parent, engine::Reparent::KeepWorld);
}

namespace {

// Shows the node, toggles it every 0.1 s and ends with it hidden after about 1.3 s. The node may
// be destroyed between steps, so it is tested after each wait.
engine::Routine blink(engine::Ref<engine::GameObject> node) {
    node->setActive(true);
    const float start = engine::World::current().time().time();
    for (;;) {
        co_yield engine::seconds(kBlinkStep);
        if (!node)
            co_return;
        // The small tolerance absorbs float rounding in the summed time, which could otherwise
        // fall just short of the limit and add one more step.
        if (engine::World::current().time().time() - start >= kBlinkTime - 1e-4f)
            break;
        node->setActive(!node->activeSelf());
    }
    node->setActive(false);
}

} // namespace

void TargetObject::sparkleOnCollision(ArrowObject*, int32_t hitScoreIndex) {
    if (!isRealTarget_ || !m_objShape)
        return;
    // Ring nodes are named from 1 under "score", so hit index 8 lights up node "9". The renderer
    // component runs the routine, so without an active one there is no blinking.
    engine::GameObject* score = VexaUtils::FindChild(m_objShape.get(), "score");
    engine::GameObject* ringNode = VexaUtils::FindChild(score, std::to_string(hitScoreIndex + 1));
    TargetRendererGather* gather = customerRenderer();
    if (!ringNode || !gather || !gather->isActiveAndEnabled())
        return;
    gather->startRoutine(blink(engine::Ref<engine::GameObject>(ringNode)));
}

bool TargetObject::hitTreasure() {
    TreasureTarget* treasure = m_objShape ? m_objShape->get<TreasureTarget>() : nullptr;
    if (!treasure)
        return false;
    treasure->OnHit();
    return true;
}

// An arrow flies on only through a target whose effective attributes contain IsPenetrative.
bool TargetObject::IsStopArrowMoving() const {
    return !(viewAttribute() & attr(TargetAttribs::IsPenetrative));
}

// ---- states ----

void TargetObject::Idle() {
    // Idle and PlayWait use isWait_ to act only on a change of state, so calling either twice does
    // not restart its clip.
    if (isWait_)
        PlayAnimation(TargetObjAniState::idle);
    isWait_ = false;
}

void TargetObject::PlayWait() {
    if (!isWait_)
        PlayAnimation(TargetObjAniState::wait);
    isWait_ = true;
}

// Brings a dead target back into view as waiting; m_life is not refilled here. A target already
// marked as waiting is shown without replaying the wait clip.
void TargetObject::Wait() {
    isDead_ = false;
    if (m_objShape)
        m_objShape->setActive(true);
    PlayWait();
}

void TargetObject::PlayAim() {
    if (engine::Animation* hd = m_aniHitDeath.get())
        VexaAnimUtility::SafePlay(hd, "aim");
}

// ---- placement and lookups ----

void TargetObject::SetPos(float x, float y, float z, bool world) {
    if (!m_trans)
        return;
    if (world)
        m_trans->transform().position({x, y, z});
    else
        m_trans->transform().localPosition({x, y, z});
}

void TargetObject::SetRotation(float x, float y, float z, bool world) {
    if (!m_trans)
        return;
    if (world)
        m_trans->transform().eulerAngles({x, y, z});
    else
        m_trans->transform().localEulerAngles({x, y, z});
}

engine::vec3 TargetObject::getWorldPos() const {
    return m_trans ? m_trans->transform().position() : engine::vec3(0.0f);
}

// Falls back to the target's own root for an empty or unknown name, so the result is null only
// when the target object itself is gone.
engine::GameObject* TargetObject::FindNode(std::string_view name) const {
    engine::GameObject* node = name.empty() ? nullptr : VexaUtils::FindChild(m_trans.get(), name);
    return node ? node : m_trans.get();
}

void TargetObject::FindArrowRoot(std::string_view name) {
    m_transArrowRoot.reset(VexaUtils::FindChild(m_trans.get(), name));
}

// Compares what is left of the resource name after the prefix by containment: a remainder of "10"
// matches "10@25" but also "210@25". An empty remainder matches every text.
bool TargetObject::theSpecDistance(std::string_view markable) const {
    std::string name = m_targetData ? m_targetData->ResourceName.value_or("") : "";
    if (name.starts_with(DistanceSignPrefix))
        name.erase(0, std::string_view(DistanceSignPrefix).size());
    return markable.find(name) != std::string_view::npos;
}

// ---- properties ----

int32_t TargetObject::ID() const {
    // The instance id of the scene object, not the ID of the config row; 0 once the object is
    // gone.
    return m_objShape ? static_cast<int32_t>(m_objShape->instanceId()) : 0;
}

// A chosen field id above 100 switches shatter mode off whatever the A/B variant says. Without
// player data the variant alone decides, and without a variant the mode is off.
bool TargetObject::IsShatterOn() const {
    if (Singleton<DataCore>::HasInstance())
        if (auto* player = DataCore::Instance()->getNetworkProxy<Tarvo::Data::PlayerProxy>())
            if (player->param().choosenFieldID > 100)
                return false;
    Tarvo::Data::ABVersion* ab = mGroup();
    return ab && ab->Shatter();
}

// Worked out anew on each call, so the answer changes when the chosen field or the variant turns
// shatter mode on or off.
int32_t TargetObject::viewAttribute() const {
    if (!m_targetData)
        return 0;
    return IsShatterOn() ? (m_targetData->Attrib & ~kShatterMask) : m_targetData->Attrib;
}

// Shatter mode alone is not enough: the target also needs a place for the gauge, either a position
// node or VexaBounds.
bool TargetObject::IsShowShatter() const {
    if (!IsShatterOn())
        return false;
    return (m_shape && m_shape->shape.ShatterPosNode) || (m_objShape && m_objShape->get<VexaBounds>());
}

EnvMaterials TargetObject::material() const {
    // The row's number is range-checked before the cast, so zero, negative values and anything
    // from Max upward become None.
    const int32_t m = m_targetData ? m_targetData->Material : 0;
    return m > 0 && m < static_cast<int32_t>(EnvMaterials::Max) ? static_cast<EnvMaterials>(m)
                                                                : EnvMaterials::None;
}

std::string TargetObject::Tag() const {
    return m_trans ? m_trans->tag() : std::string();
}

bool TargetObject::hasDistanceLimit() const {
    return (viewAttribute() & attr(TargetAttribs::Limit_Distance_3)) != 0;
}

TargetDistanceLimit TargetObject::distanceLimit() const {
    // Tested from the highest limit down, so a row carrying the bits of several limits gets the
    // highest-numbered one.
    const int32_t va = viewAttribute();
    if (TargetAttriExt::check(va, TargetAttribs::Limit_Distance_3))
        return TargetDistanceLimit::Short_3;
    if (va & attr(TargetAttribs::Limit_Distance_2))
        return TargetDistanceLimit::Short_2;
    if (va & attr(TargetAttribs::Limit_Distance_1))
        return TargetDistanceLimit::Short_1;
    return TargetDistanceLimit::None;
}

// Tells only that the row asks for a successor; nextTarObj may still be empty.
bool TargetObject::hasNextTarObj() const {
    return m_targetData && m_targetData->DieRule != 0 && m_targetData->ReID > 0;
}

TargetRendererGather* TargetObject::customerRenderer() const {
    return m_objShape ? m_objShape->get<TargetRendererGather>() : nullptr;
}

engine::GameObject* TargetObject::bullet() {
    // The search runs once and a miss is remembered too, so a target without a bullet is not
    // searched again on each call.
    if (!bulletLooked_) {
        bulletLooked_ = true;
        _bullet.reset(VexaUtils::FindChild(m_objShape.get(), "bullet"));
    }
    return _bullet.get();
}

void TargetObject::m_shatter(int32_t v) {
    // Keeps the counter between 0 and the starting total: with a total of 10, 12 becomes 10 and -1
    // becomes 0. std::clamp requires that the total is not negative.
    _shatter = std::clamp(v, 0, m_totalShatter);
}
