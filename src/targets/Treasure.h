#pragma once
// Treasure: bonus objects of a field that pay gold when shot down. The
// manager switches the feature on from the configuration, registers the
// treasure targets of each match, pauses and resumes the gold one with the
// shots, pays rewards within a per-kind limit and adds up the gold won. A
// round start places no treasure in this version, so none ever shows.

#include <cstdint>
#include <map>
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "src/core/Singleton.h"
#include "src/services/ABGroup.h"
#include "src/shooting/FieldManager.h"

class RandomGenerator;
class TargetObject;
class TreasureManager;

namespace Tarvo::Data {
class PlayerProxy;
}

enum class TreasureType : uint8_t { Treasure_Gold = 1, Treasure_Cash = 2 };

class TreasureTarget : public engine::Behaviour {
public:
    TreasureType tType = TreasureType::Treasure_Gold;
    int32_t reward = 2000;
    bool start = false;
    TreasureManager* treasureMgr = nullptr;
    std::weak_ptr<TargetObject> tarObj;
    engine::Ref<engine::GameObject> gExplorePs;
    engine::Ref<engine::GameObject> rootTrans;
    engine::Ref<engine::Animation> anim;
    int32_t curHp = 0;

    TreasureTarget() = default;
    TreasureTarget(const TreasureTarget& o);

    bool Exist() const { return start; }
    // Takes the owning target, its event node's clips and its lives.
    void init(const std::shared_ptr<TargetObject>& to);
    // Freeze and thaw the clips, only while out.
    void pause();
    void resume();
    // Brings the treasure out at a drawn place; answers whether it was already out.
    bool appear(int32_t minZ, int32_t maxZ, RandomGenerator* nRandom);
    // One hit: the last one blows it up and pays its reward.
    void OnHit();
    void onEnd() { start = false; }

    void serialize(engine::FieldArchive& ar) override;

protected:
    void bindMethods() override;
};

// The shooter reaches it through its pause and resume (TreasureControl);
// the manager registers itself there when it is made.
class TreasureManager : public ABGroup, public TreasureControl {
public:
    static TreasureManager* Instance() { return Singleton<TreasureManager>::Instance(); }

    // Rewards paid per kind in one match.
    static const std::map<TreasureType, int32_t> MAX_TIMES;

    // The gold economy of the running variant is on.
    bool enable() const;
    // Registers one treasure target of the match (a later one of a kind replaces the earlier).
    void init(const std::shared_ptr<TargetObject>& goTreasure);
    // Resets the match: counters, depth range and generator.
    void initData(int32_t nearZ, int32_t farZ, RandomGenerator* globalRandom);
    // Places no treasure in this version.
    bool createTreasure() { return false; }
    // The gold treasure only, while the feature is on.
    void pauseTreasure() override;
    void resumeTreasure() override;
    // Pays a shot-down treasure within its kind's limit; cash pays nothing.
    void gainTreasure(TreasureType treasureType, int32_t val);
    // Nothing is ever cached in this version.
    void saveCache() {}

    ~TreasureManager() override {
        if (TreasureControl::Instance() == this)
            TreasureControl::Instance(nullptr);
    }

    int32_t totalGain() const { return _gainGod; }
    void totalGain(int32_t v) { _gainGod = v; }

    // The registered object of a kind, none when it is gone.
    TreasureTarget* registered(TreasureType type) const;

    RandomGenerator* random = nullptr;
    std::map<TreasureType, int32_t> receivedTimes;
    std::map<TreasureType, engine::Ref<TreasureTarget>> vexaTreasureObjects;
    Tarvo::Data::PlayerProxy* pProxy = nullptr;
    int32_t minZ = 0;
    int32_t maxZ = 0;

private:
    friend class ::Singleton<TreasureManager>;
    // Takes the player from the data hub and registers itself as the shooter's treasure control.
    TreasureManager();
    Tarvo::Data::PlayerProxy* player();
    int32_t _gainGod = 0;
};
