#pragma once
// One thing placed in a match: a scoring target with rings, a decoration or
// obstacle, a terrorist-wave figure, a physical or breakable object, a
// treasure or a distance mark. A plain object owned by the target manager;
// it owns one scene object instantiated from the row's template and holds
// the row, the ring colliders, lives and shatter points, the animation
// components, the effect and sound pools and its links in a reborn chain.
// Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "src/data/CommonDefines.h"
#include "src/data/proto/ProConfigRows.h"
#include "src/services/ABGroup.h"
#include "src/shooting/TargetLookup.h"
#include "src/targets/TargetEffectPools.h"
#include "src/targets/TargetEnums.h"
#include "src/targets/TargetEventAnimClip.h"

namespace Tarvo::Data {
class TargetScoreProxy;
class ABVersion;
} // namespace Tarvo::Data
class AnimationPlayer;
class AnimationExt;
class ArrowObject;
class PhysicalTarget;
class RoundAnimation;
class ScoreAnim;
class ShatterMeshView;
class ShootData;
class ShootResult;
class TargetData;
class TargetHost;
class TargetManager;
class TargetRendererGather;
class TargetTerrorist;

class TargetObject : public IShotTarget, public ABGroup, public std::enable_shared_from_this<TargetObject> {
public:
    using Row = std::shared_ptr<Tarvo::Protobuf::ProTargetDataCfg>;
    static constexpr float radius = 1.8f;
    static constexpr const char* DistanceSignPrefix = "cmsdistancesign@";

    TargetObject();
    ~TargetObject() override;
    TargetObject(const TargetObject&) = delete;
    TargetObject& operator=(const TargetObject&) = delete;

    // --- creation (by the manager) ---
    // Builds a target of row `cfg` under `parent`; none (with a log line
    // naming the row) when the row or its template is missing.
    static std::shared_ptr<TargetObject> GetTarget(TargetHost* mediator, const Row& cfg,
                                                   engine::GameObject* parent, const std::string& markable,
                                                   TargetManager* targetMgr, bool noParent, bool inEdit);
    void InitData(TargetHost* mediator, bool inEdit);
    void loadEffData(TargetManager* targetMgr, engine::GameObject* parent);

    // --- round life ---
    void Activate();
    void PlayRoundAnimations(int32_t round);
    void StopAnimation();
    void PauseAnimation();
    void ResumeAnimation();
    void UnFreezeTargets();
    void Fire();
    void ActivateCollider(bool enable);
    void ClearAll();

    // --- hits ---
    bool FindCollider(const engine::Collider* c) const;
    int32_t getScoreIndex(const engine::Collider* collider) const override;
    int32_t getScore(int32_t index) const override;
    // 1-based position of the first equal score of the group; -1 when absent.
    int32_t getScoreIndex(int32_t score) const;
    void OnCollider(ShootData& sd, ShootResult& sr, int32_t sequence, ITargetLookup* tm) override;
    float PlayAnimation(TargetObjAniState anim, const engine::vec3& hitPos = engine::vec3(0.0f),
                        const engine::vec3& hitDir = engine::vec3(0.0f));
    void playEffect(TargetEffStatus status, const engine::vec3& pos, int32_t ring, int32_t sequence);
    void attachArrow(ArrowObject* arrow, engine::Collider* c) override;
    void sparkleOnCollision(ArrowObject* arrow, int32_t hitScoreIndex) override;
    bool IsStopArrowMoving() const override;
    // OnHit of the treasure on the shape object; false when the shape carries none.
    bool hitTreasure() override;

    // --- states ---
    void Idle();
    void PlayWait();
    void Wait();
    void PlayAim();

    // --- placement and lookups ---
    void SetPos(float x, float y, float z, bool world);
    void SetRotation(float x, float y, float z, bool world);
    engine::vec3 getWorldPos() const;
    // The named node, or the target's own node for an empty name or one no node bears.
    engine::GameObject* FindNode(std::string_view name) const;
    void FindArrowRoot(std::string_view name);
    // Whether markable contains this mark's distance (its resource name
    // without the "cmsdistancesign@" prefix).
    bool theSpecDistance(std::string_view markable) const;

    // --- properties ---
    int32_t ID() const override;
    int32_t viewAttribute() const override;
    // Whether the shape data names a bursting fruit as its reaction player.
    bool isExplodingFruit() const override;
    bool IsWait() const { return isWait_; }
    void IsWait(bool on) { isWait_ = on; }
    bool IsDead() const { return isDead_; }
    void IsDead(bool on) { isDead_ = on; }
    bool IsActivated() const { return !isDead_ && (m_life > 0 || m_isImmortal); }
    bool IsShatterOn() const;
    bool IsShowShatter() const;
    engine::GameObject* transCenter() const { return transCenter_.get(); }
    EnvMaterials material() const;
    std::string Tag() const;
    bool hasDistanceLimit() const;
    TargetDistanceLimit distanceLimit() const;
    bool hasNextTarObj() const;
    bool isRealTarget() const { return isRealTarget_; }
    bool isDistanceMark() const { return isDistanceMark_; }
    bool isTreasure() const { return isTreasure_; }
    TargetRendererGather* customerRenderer() const;
    engine::GameObject* bullet();
    int32_t m_shatter() const { return _shatter; }
    void m_shatter(int32_t v);
    // The configured lives, 0 without a row.
    int32_t configuredLife() const { return m_targetData ? m_targetData->Life : 0; }
    // The control clip's name: CtrlAniFileName (else the default clip's
    // name), its last piece after '@' and '#'; none without control component.
    std::optional<std::string> ctrlClipName() const;

    // --- fields ---
    engine::Ref<AnimationPlayer> aniPlayer;
    Row m_targetData;
    engine::Ref<TargetData> m_shape;
    engine::Ref<TargetTerrorist> m_terrorist;
    engine::Ref<engine::GameObject> m_objShape;
    engine::Ref<engine::GameObject> m_trans;
    engine::Ref<engine::GameObject> m_transArrowRoot;
    bool hit = false;
    engine::vec3 hitOriginal{0.0f};
    int32_t m_life = 0;
    int32_t _shatter = 0;
    int32_t m_totalShatter = 0;
    bool m_isImmortal = false;
    bool bWaitWhenHited = false;
    bool bStayWhenHited = false;
    bool animFirstPlay = true;
    bool animPlayed = false;
    std::shared_ptr<Tarvo::Protobuf::ProTargetEffectCfg> m_effGroupData;
    engine::Ref<engine::Animation> m_aniEventCtrl;
    std::vector<engine::Ref<engine::Animation>> m_aniEventCtrls;
    std::vector<engine::Ref<AnimationExt>> m_animExts;
    std::vector<engine::Ref<RoundAnimation>> m_roundAnims;
    std::vector<engine::Ref<PhysicalTarget>> m_physicalTargets;
    engine::TweenHandle m_ctrlDelayCall;
    engine::Ref<engine::Animation> m_aniHitDeath;
    std::map<const engine::Collider*, std::pair<engine::Ref<engine::Collider>, int32_t>> m_dicScoreColliders;
    Tarvo::Data::TargetScoreProxy* scoreProxy = nullptr;
    std::unique_ptr<TargetAudioPool> audioPool;
    std::unique_ptr<TargetFx> fxPool;
    std::unique_ptr<TargetEventAnimClip> animPool;
    engine::Ref<ShatterMeshView> shatterMeshView;
    engine::Ref<ScoreAnim> scoreAnimView;
    std::weak_ptr<TargetObject> nextTarObj;
    std::weak_ptr<TargetObject> prevTarObj;

private:
    // Sets up the clip of `alias` (its own name when empty) on the node's
    // animation component, added when missing; none without a node.
    engine::Animation* setupClip(engine::GameObject* node, const std::optional<std::string>& clipName,
                                 const std::string& alias);
    void placeMark(const std::string& markable);
    void startControl();
    void showAt(engine::GameObject* fx, const engine::vec3& pos);
    void hideAfter(float seconds);
    const std::vector<int32_t>* scoreGroup() const;
    std::string rowTag() const;

    engine::Ref<engine::GameObject> transCenter_;
    engine::Ref<engine::GameObject> _bullet;
    bool bulletLooked_ = false;
    bool isWait_ = true;
    bool isDead_ = false;
    bool isRealTarget_ = false;
    bool isDistanceMark_ = false;
    bool isTreasure_ = false;
};
