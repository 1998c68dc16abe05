/*
 * Runs the life of a treasure target, from registration through appearance and hits to the payout.
 * The manager ties a target to itself and stores it by kind; the target then keeps its own clips,
 * lives and start flag. That flag marks the treasure as out, and pausing and resuming depend on
 * it. It is cleared either by the delayed end call or by the last hit, which also reports the
 * reward back to the manager. The manager checks the count for that kind before adding gold to the
 * player.
 */
#include "src/targets/Treasure.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/FieldArchive.h"
#include "src/core/RandomGenerator.h"
#include "src/core/VexaAnimUtility.h"
#include "src/data/ABVersion.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/shooting/ArrowObject.h"
#include "src/targets/TargetData.h"
#include "src/targets/TargetObject.h"

namespace {
constexpr const char* kOnEnd = "onEnd";

void playParticles(engine::GameObject* go) {
    if (!go)
        return;
    if (auto* ps = go->get<engine::ParticleSystem>())
        ps->play();
    // Only the first child whose subtree holds a particle system is played; the break leaves the
    // later children alone.
    for (engine::GameObject* child : go->children())
        if (auto* ps = child->findInChildren<engine::ParticleSystem>(true)) {
            ps->play();
            break;
        }
}
} // namespace

// ---- TreasureTarget ----

TreasureTarget::TreasureTarget(const TreasureTarget& o)
    : engine::Behaviour(o), tType(o.tType), reward(o.reward), gExplorePs(o.gExplorePs),
      rootTrans(o.rootTrans) {}

// Only the authored fields are listed. The target link, clips, lives and start flag are set by
// init, and the manager pointer by TreasureManager::init.
void TreasureTarget::serialize(engine::FieldArchive& ar) {
    ar("tType", tType)("reward", reward)("gExplorePs", gExplorePs)("rootTrans", rootTrans);
}

void TreasureTarget::bindMethods() {
    bindMethod(kOnEnd, [this] { onEnd(); });
}

void TreasureTarget::init(const std::shared_ptr<TargetObject>& to) {
    tarObj = to;
    // Cleared first, so a second init with a target that has no event node does not keep the
    // earlier clips.
    anim.reset();
    if (to && to->m_shape && to->m_shape->shape.EventNodeName)
        anim.reset(to->m_shape->shape.EventNodeName->get<engine::Animation>());
    start = false;
    curHp = to && to->m_targetData ? to->m_targetData->Life : 0;
}

void TreasureTarget::pause() {
    if (start)
        VexaAnimUtility::SafePause(anim.get());
}

void TreasureTarget::resume() {
    if (start)
        VexaAnimUtility::SafeResume(anim.get());
}

bool TreasureTarget::appear(int32_t minZ, int32_t maxZ, RandomGenerator* nRandom) {
    // A treasure already out keeps its place and its pending end call; only its clips are resumed.
    if (start) {
        VexaAnimUtility::SafeResume(anim.get());
        return true;
    }
    start = true;
    int32_t z = 0, x = 0;
    if (nRandom) {
        // The bounds may come in either order: 30 and 20 give a range from 30 to 40 after the
        // shift. Without a generator the treasure stands at x 0, z 0.
        z = nRandom->GetRange(std::min(minZ, maxZ) + 10, std::max(minZ, maxZ) + 10);
        x = nRandom->GetRange(-8, 8);
    }
    gameObject().transform().position(engine::vec3(static_cast<float>(x), 0.0f, static_cast<float>(z)));
    if (rootTrans)
        rootTrans->setActive(true);
    if (auto to = tarObj.lock())
        to->Activate();
    const float length = VexaAnimUtility::SafePlayFirst(anim.get());
    callLater(kOnEnd, length);
    return false;
}

void TreasureTarget::OnHit() {
    // With 3 lives, the first two hits leave 2 and 1 and return; the third leaves 0 and goes on to
    // the payout.
    if (--curHp >= 1)
        return;
    VexaAnimUtility::SafeStop(anim.get());
    if (gExplorePs) {
        gExplorePs->setActive(true);
        playParticles(gExplorePs.get());
    }
    if (rootTrans)
        if (auto* arrow = rootTrans->findInChildren<ArrowObject>(false)) {
            // Detached before rootTrans is switched off below, so the arrow no longer shares the
            // treasure's hierarchy.
            arrow->gameObject().setParent(nullptr);
            arrow->gameObject().setActive(false);
        }
    if (treasureMgr)
        treasureMgr->gainTreasure(tType, reward);
    // A leftover end call would otherwise clear start in the middle of a later appearance.
    cancelCalls(kOnEnd);
    start = false;
    if (rootTrans)
        rootTrans->setActive(false);
}

// ---- TreasureManager ----

const std::map<TreasureType, int32_t> TreasureManager::MAX_TIMES{{TreasureType::Treasure_Gold, 2},
                                                                 {TreasureType::Treasure_Cash, 1}};

TreasureManager::TreasureManager() {
    player();
    TreasureControl::Instance(this);
}

// The data hub is replaced between test worlds, so the player is read again
// each time rather than kept from the first construction.
Tarvo::Data::PlayerProxy* TreasureManager::player() {
    // Without a hub the stored pointer becomes null too, so it does not keep pointing at a player
    // of an earlier hub.
    pProxy = Singleton<Tarvo::Data::DataCore>::HasInstance()
                 ? Tarvo::Data::DataCore::Instance()->getNetworkProxy<Tarvo::Data::PlayerProxy>()
                 : nullptr;
    return pProxy;
}

bool TreasureManager::enable() const {
    Tarvo::Data::ABVersion* ab = mGroup();
    return ab && ab->Capital();
}

TreasureTarget* TreasureManager::registered(TreasureType type) const {
    auto it = vexaTreasureObjects.find(type);
    return it == vexaTreasureObjects.end() ? nullptr : it->second.get();
}

void TreasureManager::init(const std::shared_ptr<TargetObject>& goTreasure) {
    if (!goTreasure || !goTreasure->m_objShape)
        return;
    TreasureTarget* t = goTreasure->m_objShape->findInChildren<TreasureTarget>(true);
    if (!t)
        return;
    // OnHit pays only through this pointer, so a target that was never registered here gives no
    // reward.
    t->treasureMgr = this;
    t->init(goTreasure);
    vexaTreasureObjects[t->tType] = engine::Ref<TreasureTarget>(t);
}

void TreasureManager::initData(int32_t nearZ, int32_t farZ, RandomGenerator* globalRandom) {
    // Only the payment counts start over; registered targets and the gold total carry on.
    receivedTimes.clear();
    for (TreasureType type : {TreasureType::Treasure_Gold, TreasureType::Treasure_Cash})
        receivedTimes[type] = 0;
    minZ = nearZ;
    maxZ = farZ;
    random = globalRandom;
}

void TreasureManager::pauseTreasure() {
    if (!enable())
        return;
    if (TreasureTarget* gold = registered(TreasureType::Treasure_Gold))
        gold->pause();
}

void TreasureManager::resumeTreasure() {
    if (!enable())
        return;
    if (TreasureTarget* gold = registered(TreasureType::Treasure_Gold))
        gold->resume();
}

void TreasureManager::gainTreasure(TreasureType treasureType, int32_t val) {
    const int32_t n = receivedTimes[treasureType];
    auto limit = MAX_TIMES.find(treasureType);
    // Gold has a limit of 2, so counts 0 and 1 pay and count 2 returns. A kind absent from the
    // table is refused.
    if (limit == MAX_TIMES.end() || n >= limit->second)
        return;
    if (treasureType == TreasureType::Treasure_Gold) {
        if (Tarvo::Data::PlayerProxy* p = player())
            p->addGold(val);
        _gainGod += val;
    }
    receivedTimes[treasureType] = n + 1;
}
