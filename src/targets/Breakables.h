#pragma once
// Objects that come apart when hit. GeneralExplode throws prepared pieces
// away from the hit point, BreakFruit drops a prepared broken copy into the
// physics world, destruction crushes an object into chunks with an effect
// and a sound; these three are target animation players. Fracture,
// IIIDB_Destroyer, Bomb and ShootFruit act on engine events alone.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/CurveAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "src/targets/AnimationPlayer.h"

namespace engine {
class AudioSource;
class Collider;
class Renderer;
} // namespace engine

enum class ExplordeMatrix : int32_t { FullMatrix = 0, ShutterMatrix = 1 };

class GeneralExplode : public AnimationPlayer {
public:
    std::vector<engine::Ref<engine::GameObject>> goParts;
    float Force = 5.0f;
    float Torque = 50.0f;
    float Radius = 1.0f;
    ExplordeMatrix MatrixFlag = ExplordeMatrix::FullMatrix;
    std::shared_ptr<engine::CurveAsset> ForceAttenuateCurve;
    float Random_Mininum = 0.25f;
    float Random_Maxinum = 1.25f;
    float animTime = 2.75f;
    std::vector<engine::Ref<engine::GameObject>> matrixCollider;
    std::vector<engine::Ref<engine::Renderer>> matrixRenderer;

    float AnimTime() const { return animTime; }

    float hit(const engine::vec3& hitPos, const engine::vec3& hitDir) override;
    float death(const engine::vec3& hitPos, const engine::vec3& hitDir) override;
    // Detaches the object and throws the pieces within Radius of hitPos; the
    // pieces hide AnimTime seconds later.
    void explode(const engine::vec3& hitPos, const engine::vec3& hitDir);

    void serialize(engine::FieldArchive& ar) override;

private:
    void throwPieces(const engine::vec3& hitPos, const engine::vec3& hitDir, bool full);
    engine::Routine hideLater();
};

class BreakFruit : public AnimationPlayer {
public:
    engine::Ref<engine::GameObject> parts;
    engine::Ref<engine::GameObject> breakable;

    float hit(const engine::vec3& hitPos, const engine::vec3& hitDir) override;
    float death(const engine::vec3& hitPos, const engine::vec3& hitDir) override;
    // Breaks the fruit once; later calls do nothing.
    void Run();

    void onStart() override;
    void serialize(engine::FieldArchive& ar) override;
};

class destruction : public AnimationPlayer {
public:
    std::vector<engine::Ref<engine::GameObject>> Chunks;
    std::vector<engine::Ref<engine::GameObject>> HidingObjs;
    float ExplosionForce = 200.0f;
    float ChunksRotation = 20.0f;
    bool DestroyAftertime = true;
    float time = 15.0f;
    engine::Ref<engine::GameObject> FX;
    bool AutoDestroy = true;
    float AutoDestTime = 2.0f;

    engine::Ref<engine::AudioSource> mAudioSource;
    engine::Ref<engine::Collider> mainCollider;

    float hit(const engine::vec3& hitPos, const engine::vec3& hitDir) override;
    float death(const engine::vec3& hitPos, const engine::vec3& hitDir) override;
    void Crushing();
    void DestructObject();

    void onStart() override;
    void serialize(engine::FieldArchive& ar) override;

protected:
    void bindMethods() override;

private:
    bool destructScheduled_ = false;
};

class Fracture : public engine::Component {
public:
    std::shared_ptr<engine::Template> parts;
    engine::Ref<engine::GameObject> breakable;

    void onCollisionBegin(const engine::Collision& collision) override;
    void serialize(engine::FieldArchive& ar) override;
};

class IIIDB_Destroyer : public engine::Component {
public:
    bool OnCollision = true;
    bool OnMouseClick = true;
    std::shared_ptr<engine::Template> DestroyedPrefab;
    bool destroyed = false;

    void ToDestroy();
    void onCollisionBegin(const engine::Collision& collision) override;
    void onPointerPress() override;
    void serialize(engine::FieldArchive& ar) override;
};

class Bomb : public engine::Behaviour {
public:
    void onStart() override;

private:
    engine::Routine fade();
};

class ShootFruit : public engine::Behaviour {
public:
    void onUpdate() override;
};
