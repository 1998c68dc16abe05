#pragma once
// Treasure: bonus objects of a field that pay gold when shot down. The
// manager switches the feature on from the configuration, registers the
// treasure targets of each match and adds up the gold won; in this version
// a round start places no treasure, so none ever shows.

#include <cstdint>
#include <map>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "src/core/Singleton.h"
#include "src/services/ABGroup.h"
#include "src/shooting/FieldManager.h"

class RandomGenerator;
class TargetObject;

enum class TreasureType : uint8_t { Treasure_Gold = 1, Treasure_Cash = 2 };

class TreasureTarget : public engine::Component {
public:
    TreasureType tType = TreasureType::Treasure_Gold;
    int32_t reward = 2000;
    bool start = false;
    std::weak_ptr<TargetObject> tarObj;
    engine::Ref<engine::GameObject> gExplorePs;
    engine::Ref<engine::GameObject> rootTrans;
    int32_t curHp = 0;

    bool Exist() const { return start; }
    void OnHit() {}

    void serialize(engine::FieldArchive& ar) override;
};

// The shooter reaches it through its pause and resume (TreasureControl);
// the manager registers itself there when it is made.
class TreasureManager : public ABGroup, public TreasureControl {
public:
    static TreasureManager* Instance() { return Singleton<TreasureManager>::Instance(); }

    // The gold economy of the running variant is on.
    bool enable() const;
    // Registers one treasure target of the match.
    void init(const std::shared_ptr<TargetObject>& goTreasure);
    // Resets the match.
    void initData(int32_t nearZ, int32_t farZ, RandomGenerator* globalRandom);
    // Places no treasure in this version.
    bool createTreasure() { return false; }
    void pauseTreasure() override {}
    void resumeTreasure() override {}
    void gainTreasure(TreasureType /*treasureType*/, int32_t /*val*/) {}
    // Nothing is ever cached in this version.
    void saveCache() {}

    ~TreasureManager() override {
        if (TreasureControl::Instance() == this)
            TreasureControl::Instance(nullptr);
    }

    int32_t totalGain() const { return _gainGod; }
    void totalGain(int32_t v) { _gainGod = v; }

    std::map<TreasureType, int32_t> receivedTimes;
    std::map<TreasureType, engine::Ref<TreasureTarget>> vexaTreasureObjects;
    int32_t minZ = 0;
    int32_t maxZ = 0;
    RandomGenerator* random = nullptr;

private:
    friend class ::Singleton<TreasureManager>;
    TreasureManager() { TreasureControl::Instance(this); }
    int32_t _gainGod = 0;
};
