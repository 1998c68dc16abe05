#pragma once
// Fruit that bursts when hit: the whole fruit's look and collision switch
// off, its prepared inner pieces ("Parts inner", optionally with "Parts
// common") fly apart under physics with a splash sound and particles, and
// hide a few seconds later; the reaction state puts the fruit back together.
// Bursts of all fruits are spaced at least 0.1 s apart, so a shot through a
// row of fruit pops them one after another. PhysicalFruit adds a hit sound,
// spaced 0.15 s apart across fruits with a bounded queue.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "src/targets/AnimationPlayer.h"

namespace engine {
class AudioSource;
class Collider;
class ParticleSystem;
} // namespace engine

class ExplodingFruit : public AnimationPlayer {
public:
    static constexpr float ExplodeInterval = 0.1f;
    static constexpr const char* kPartsInner = "Parts inner";
    static constexpr const char* kPartsCommon = "Parts common";
    // Game time of the latest burst of any fruit, scheduled ones included.
    static inline float lastExplodTime = -1e9f;

    float destroyAfterSeconds = 4.0f;
    float defaultExplosionForce = 300.0f;
    engine::Ref<engine::GameObject> splashEffect;
    engine::Ref<engine::ParticleSystem> splashParticle;
    engine::Ref<engine::Collider> extra_simple_c;

    float reaction() override;
    float hit(const engine::vec3& hitPos, const engine::vec3& hitDir) override;
    float death(const engine::vec3& hitPos, const engine::vec3& hitDir) override;

    // Starts the spaced burst unless the fruit has burst already.
    void Explode(std::optional<engine::vec3> forceVector = std::nullopt);
    void Reset();
    void Deactivate();

    bool hasExploded = false;
    engine::Ref<engine::GameObject> partsInnerRoot;
    engine::Ref<engine::GameObject> partsCommonRootTransform;
    std::vector<engine::Ref<engine::AudioSource>> splashSounds;
    // Pieces and their recorded local poses, in recording order.
    std::vector<std::pair<engine::Ref<engine::GameObject>, engine::vec3>> origPositions;
    std::vector<std::pair<engine::Ref<engine::GameObject>, engine::quat>> origRotations;

    void onCreate() override;
    void serialize(engine::FieldArchive& ar) override;

protected:
    void bindMethods() override;

private:
    engine::Routine spacedBurst(std::optional<engine::vec3> forceVector);
    void explode(std::optional<engine::vec3> forceVector);
    void record(engine::GameObject* root);
    void wholeLook(bool on);
    // The recorded local pose of "Parts inner" under the fruit.
    engine::vec3 innerPos_{0.0f};
    engine::quat innerRot_ = engine::identityRotation;
    engine::vec3 innerScale_{1.0f};
};

class PhysicalFruit : public ExplodingFruit {
public:
    static constexpr float PlaySoundInterval = 0.15f;
    static constexpr int PlaySoundTimes = 3;
    static inline float lastSoundTime = -1e9f;
    static inline int soundIdx = 0;

    std::vector<std::string> HitBigSounds{"SE_HIT_FRUIT_BIG1", "SE_HIT_FRUIT_BIG2"};
    std::vector<std::string> HitSmallSounds{"SE_HIT_FRUIT_SMALL1", "SE_HIT_FRUIT_SMALL2",
                                            "SE_HIT_FRUIT_SMALL3"};

    float death(const engine::vec3& hitPos, const engine::vec3& hitDir) override;
    void serialize(engine::FieldArchive& ar) override;

private:
    engine::Routine spacedSound();
    void playHitSound();
};
