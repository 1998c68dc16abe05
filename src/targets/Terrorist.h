#pragma once
// Targets that fight back in terrorist waves. A TargetTerrorist on a target's
// root is a gun man (bullets), a bomber (bombs on an arc), a boxer (punches)
// or a hostage (must not be hit). The TerroristController on the object it
// hangs under keeps it out of view until its delay, plays the appearance and
// then runs the attack cycle until the target dies. An attack that reaches
// the player sends "BulletHit"; a hurt hostage sends "HitHostage".

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "src/targets/BaseField.h"

class TargetObject;
class TerroristController;

class TargetTerrorist : public engine::Component {
public:
    enum class TargetType : int32_t { Gun = 0, Bomb = 1, Hostage = 2, Boxer = 3 };

    static constexpr float kBombFlightTime = 3.0f;
    static constexpr float kBombArcHeight = 2.0f;
    static constexpr float kBulletFlightTime = 0.5f;
    static constexpr float kFlashFade = 0.3f;
    static constexpr float kPunchDelay = 1.17f;

    TargetType type = TargetType::Gun;
    int32_t explodeHitScore = 0;
    engine::Ref<engine::GameObject> bullet;
    std::weak_ptr<TargetObject> targetObj;
    bool isBulletFlying = false;

    bool IsPause() const { return pause_; }
    void IsPause(bool on) { pause_ = on; }
    bool IsDead() const;

    // Stores the target and starts the controller above, if there is one.
    void Appear(const std::shared_ptr<TargetObject>& target);
    void PlaySound();
    float PlayWait();
    float PlayIdle();
    void Fire();
    void Hit();
    void Death();
    void ExplodeHit(const engine::vec3& pos);
    void Save();

    void serialize(engine::FieldArchive& ar) override;

private:
    engine::Routine punch();
    engine::Routine bulletLands();
    engine::Routine bombFlight(engine::vec3 to, float duration);
    engine::Routine hideAfter(float seconds);
    void hurtHostage();
    bool pause_ = false;
};

class TerroristController : public engine::Behaviour {
public:
    static constexpr float kHiddenHeight = -100.0f;

    float appearDelay = 0.0f;
    float fireInterval = 0.0f;
    bool isUseSelfPos = false;
    engine::Ref<TargetTerrorist> terrorist;

    // Sets the local height (y), keeping local x and z.
    void setPositionZ(float posZ);
    void Appear(TargetTerrorist* t);
    // The appearance after `delay`, then the attack cycle.
    void DelayPlayAppear(float delay);

    void onCreate() override;
    void serialize(engine::FieldArchive& ar) override;

private:
    engine::Routine cycle(float delay);
    engine::Routine pausableWait(float seconds);
};

// Wave layouts as scene data; nothing reads them.
class TerroristWave : public engine::Component {
public:
    float delayTime = 0.0f;
    std::vector<engine::Ref<TerroristController>> targets;
    void serialize(engine::FieldArchive& ar) override;
};

class TerroristChallenge : public BaseChallenge {
public:
    std::vector<engine::Ref<TerroristWave>> targetWaves;
    void serialize(engine::FieldArchive& ar) override;
};

class TerroristConfig {};
class TerroristWaveConfig {};
class TerroristChallengeConfig {
public:
    std::vector<TerroristWaveConfig> waves;
};
