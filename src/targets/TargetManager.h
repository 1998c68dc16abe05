#pragma once
// Every target of one match in the shooting scene, filed by round. Loading a
// field row reads its round-factor rows, picks a target group per round with
// the match's seeded generator, creates each group's targets with their
// children, reborn successors and per-round children, adds the distance
// marks (round -1) and the treasure (round -2), post-processes renderers and
// reborn chains and shuffles the random pools. During the match it shows
// each round, releases waiting targets, tells when a round is cleared,
// carries survivors, fires on time-up, applies bomb blasts and answers the
// shooting side's lookups. One manager per shooting scene, reached through
// Instance; it is released when the scene that built it unloads.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "src/data/proto/ProConfigRows.h"
#include "src/shooting/TargetLookup.h"
#include "src/targets/CachedManager.h"
#include "src/targets/TargetObject.h"
#include "src/targets/Treasure.h"

class IBaseField;
class MissCollider;
class PlayerInfo;
class RandomGenerator;
class TargetHost;

class TargetManager : public CachedManager, public ITargetLookup {
public:
    using Target = std::shared_ptr<TargetObject>;
    using TargetList = std::vector<Target>;
    using Row = std::shared_ptr<Tarvo::Protobuf::ProTargetDataCfg>;
    using RoundRows = std::vector<std::shared_ptr<Tarvo::Protobuf::ProRoundFactorGCfg>>;
    using GroupRows = std::vector<std::shared_ptr<Tarvo::Protobuf::ProTargetGroupCfg>>;

    static constexpr int32_t MarkRound = -1;
    static constexpr int32_t TreasureRound = -2;
    // Where a parked reborn successor waits for its turn.
    static constexpr float ParkedY = -10.0f, ParkedZ = -10.0f;

    explicit TargetManager(TargetHost* mediator);
    ~TargetManager() override;

    // With a host: a new manager for it, kept as the current one and released
    // when the active scene unloads. With none: the current one, or none.
    static TargetManager* Instance(TargetHost* mediator);
    // Forgets the current manager when it is `m` (its scene has unloaded).
    static void releaseInstance(const TargetManager* m);

    // Builds every target of the field row (the challenge is not read).
    void load(const Tarvo::Protobuf::ProChallengeData* challenge,
              const Tarvo::Protobuf::ProFieldDataCfg& field, IBaseField* env, TreasureManager* treasure);

    // --- rounds ---
    void showRoundTarget(int32_t round);
    bool checkRoundTarget(int32_t round) const;
    void roundToNextRound(int32_t round);
    void PlayRoundAnimations(int32_t round);
    void PauseRoundAnim(int32_t round);
    void ResumeRoundAnim(int32_t round);
    void StopRoundAnim(int32_t round);
    bool isInteractive(int32_t round) const;
    void roundInteractiveCollision(int32_t round, bool enable);
    void roundCollision(int32_t /*round*/, bool /*enable*/) override {}
    int32_t roundFire(int32_t round);
    void resetAnimRoundTarget(int32_t round);
    void UnFreezeTargets() override;

    // --- lookups ---
    TargetObject* foundTarget(int32_t round, const engine::Collider* collider) override;
    TargetObject* FindObject(int32_t round, int32_t id) override;
    std::optional<TargetList> foundRealTarget(int32_t round) const;
    // foundRealTarget as the aim asks for it.
    std::vector<IShotTarget*> realTargets(int32_t round) override;
    void BumbExplode(float x, float y, float z, float distance, PlayerInfo* info) override;
    void switchRoundTarget(int32_t startRound, int32_t endRound, TreasureType type);
    void switchRoundTarget(const Target& target, int32_t round);
    void getScoreRange(int32_t scoreGroupId, int32_t& min, int32_t& max) const;
    void ClearAll();

    // --- loading steps ---
    Target LoadTree(const Row& row, engine::GameObject* parent, int32_t round, const std::string& mark);
    void smartLoadTree(Row row, engine::GameObject* parent, int32_t round, const std::string& mark);
    void LoadMarkTargets(const std::optional<std::string>& mark);
    void loadTreasureTargets(TreasureType type);
    const GroupRows* GetTargetIDs(const std::optional<std::string>& text, RandomGenerator* random,
                                  int32_t index);
    engine::GameObject* parentTransNode(const Row& row, const Target& target, std::size_t j);
    void postProcessIfLoadFinished(const std::optional<std::string>& mark, IBaseField* env);
    void sortRandomTargets();

    // --- depths ---
    float Max_Target_Z() const { return maxTargetZ_; }
    void Max_Target_Z(float z) { maxTargetZ_ = z; }
    float Min_Target_Z() const override { return minTargetZ_; }
    void Min_Target_Z(float z) {
        minTargetZ_ = z;
        hasMinTargetZ_ = true;
    }
    // Whether a real target has set Min_Target_Z yet.
    bool hasMin_Target_Z() const { return hasMinTargetZ_; }
    // True the first time a problem text is reported during this manager's
    // life, so a row loaded in several rounds logs its problem once.
    bool reportOnce(const std::string& problem);

    // The farthest depth the following camera tracks to.
    float MaxTrackZ() const { return maxTargetZ_ + 20.0f; }
    float get_Max_Tractor_Z() const override { return MaxTrackZ(); }

    TargetList targets;
    std::map<int32_t, TargetList> roundTargets;
    std::map<int32_t, TargetList> roundRandomTargets;
    TargetList waitTargets;
    std::map<TreasureType, Target> treasureTargets;
    int32_t mCurRandomIdx = 0;
    RoundRows mRoundGroup;
    TargetHost* mediator = nullptr;
    engine::Ref<MissCollider> missColl;
    RandomGenerator* globalRandom = nullptr;

private:
    const TargetList* round(int32_t r) const;
    void file(const Target& target, int32_t round);
    void noteDepth(const Target& target, const Row& row, engine::GameObject* parent);
    void loadChildren(const Row& row, const Target& target, int32_t round, const std::string& mark);
    void loadRoundChildren(const Target& target, int32_t round, const std::string& mark);
    void linkSuccessor(const Target& target);
    void greyMark(const Target& target);
    void widenBounds(const Target& target);
    engine::GameObject* targetRoot() const;

    static inline std::unique_ptr<TargetManager> _tm;
    std::set<std::string> reported_;
    float maxTargetZ_ = 0.0f;
    float minTargetZ_ = 0.0f;
    bool hasMinTargetZ_ = false;
};
