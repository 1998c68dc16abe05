/*
 * Connects a controller asset to a StateMachine and a PoseApplier on one object. The machine is
 * set up lazily: a new controller or loaded fields only clear built_, and the next call that goes
 * through machine() does the work.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Only the settings are copied; built_ stays false, so the copy sets up its own machine and starts
// afresh.
Animator::Animator(const Animator& other)
    : Behaviour(other), controller_(other.controller_), speed_(other.speed_) {}

Animator::~Animator() { AnimationSystem::forget(*this); }

StateMachine& Animator::machine() {
    if (!built_) {
        built_ = true;
        machine_.controller(controller_);
        machine_.speed(speed_);
        applier_.reset();
    }
    return machine_;
}

void Animator::controller(std::shared_ptr<AnimatorController> c) {
    controller_ = std::move(c);
    built_ = false;
}

// Passed on at once for a machine already in use; machine() applies speed_ again on a rebuild.
void Animator::speed(float s) {
    speed_ = s;
    machine_.speed(s);
}

bool Animator::play(std::string_view stateName, float normalizedTime) {
    return machine().play(stateName, normalizedTime);
}

bool Animator::crossFade(std::string_view stateName, float duration, float normalizedTime) {
    return machine().crossFade(stateName, duration, normalizedTime);
}

const std::string& Animator::currentState() { return machine().currentState(); }
bool Animator::isInState(std::string_view stateName) { return machine().isInState(stateName); }
float Animator::currentNormalizedTime() { return machine().currentNormalizedTime(); }

void Animator::step(float dt) {
    StateMachine& m = machine();
    if (!m.controller()) return;
    m.update(dt);
    applier_.apply(gameObject(), m.player());
    // Events are taken into a local after the pose is applied, so handlers see the new pose.
    const auto events = m.player().takeEvents();
    if (!events.empty()) PoseApplier::fire(gameObject(), events);
}

void Animator::onEnabled() { AnimationSystem::enlist(*this); }
void Animator::onDisabled() { AnimationSystem::forget(*this); }

void Animator::serialize(FieldArchive& ar) {
    ar("controller", controller_)("speed", speed_);
    // Loaded fields may differ from what the machine runs on, so it is set up again at next use.
    if (ar.loading()) built_ = false;
}

}  // namespace engine
