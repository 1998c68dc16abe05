#pragma once
// Thrown targets. A PhysicalTarget carries its object (the scoring target
// hangs under it as its first child) along a repeating throw: a straight
// flight to a destination, a slow-motion window near it, a fall under
// gravity, then back to the start and thrown again. TargetRigidbody is the
// small body that moves and spins the object every frame; its kinematic flag
// is the frozen and paused state.

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

class TargetObject;

class TargetRigidbody : public engine::Behaviour {
public:
    bool useGravity = true;
    bool isKinematic = false;
    float timeScale = 1.0f;
    engine::vec3 angularVelocity{0.0f}; // degrees per second about the local axes
    engine::vec3 velocity{0.0f};        // world units per second

    void onUpdate() override;
    void serialize(engine::FieldArchive& ar) override;
};

class PhysicalTarget : public engine::Behaviour {
public:
    static constexpr float startDelayTime = 1.0f;
    static constexpr float normalTimeScale = 1.0f;
    static constexpr float kSoundSpacing = 0.05f;
    // Game time of the latest throw sound of any physical target.
    static inline float lastSoundTime = -1e9f;

    engine::vec2 destPosition{0.0f};
    float destTime = 0.0f;
    float fireDelayTime = 0.0f;
    float angularVelocityRatio = 360.0f;
    float freezeTimeScale = 0.0f;
    float freezeResumeTime = 0.0f;
    float freezeEndTime = 0.0f;

    engine::Ref<TargetRigidbody> mTargetRigidbody;
    engine::vec3 originalPos{0.0f};
    engine::vec3 destPos{0.0f};
    engine::vec3 angularVelocity{0.0f};
    float freezeDuration = 0.0f;
    std::weak_ptr<TargetObject> targetObj;

    // Whether the scoring target under this object is alive.
    bool IsValid();
    // Throws the target from where it is and runs the flight.
    void addForce();
    // Plays a sound effect unless another physical target played one within 0.05 s.
    void playSound(const std::string& name);
    // Ends the slow window's second part and releases the body.
    void UnFreeze();
    bool StopAnimation();
    bool PauseAnimation();
    bool ResumeAnimation();

    // The straight flight's length, destTime - fireDelayTime.
    float flightTime() const { return destTime - fireDelayTime; }

    void onStart() override;
    void serialize(engine::FieldArchive& ar) override;

private:
    engine::Routine firstThrow();
    engine::Routine flight();
    engine::Routine bodyWait(float seconds);
    bool canThrow();
    bool warnedFlightTime_ = false;
};
