#pragma once
// The kinds of target that fight back, fly or explode. Here they carry the
// fields their templates hold and answer the target's calls without acting
// (a terrorist neither appears nor attacks, a physical target only reports
// that it handled its pauses, an explosion plays nothing), so templates that
// name them load and their targets score.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "src/targets/AnimationPlayer.h"
#include "src/targets/Breakables.h"
#include "src/targets/PhysicalTarget.h"

class TargetObject;

class TargetTerrorist : public engine::Component {
public:
    enum class TargetType : int32_t { Gun = 0, Bomb = 1, Hostage = 2, Boxer = 3 };

    TargetType type = TargetType::Gun;
    int32_t explodeHitScore = 0;
    engine::Ref<engine::GameObject> bullet;
    std::weak_ptr<TargetObject> targetObj;
    bool isBulletFlying = false;

    bool IsPause() const { return pause_; }
    void IsPause(bool on) { pause_ = on; }
    bool IsDead() const;

    void Appear(const std::shared_ptr<TargetObject>& target) { targetObj = target; }
    void PlaySound() {}
    float PlayWait() { return 0.0f; }
    float PlayIdle() { return 0.0f; }
    void Fire() {}
    void Hit() {}
    void Death() {}
    void ExplodeHit(const engine::vec3& /*pos*/) {}
    void Save() {}

    void serialize(engine::FieldArchive& ar) override;

private:
    bool pause_ = false;
};
