#pragma once
// The running state machine of an animator, on plain values: parameter
// values, the current state, transitions, and a clip player for the poses.
//
// Each update(dt):
//  1. the current state plays on by dt × speed × its state speed (a state's
//     clip that would stop at its end holds its last pose instead);
//  2. the first transition that applies fires: transitions from "Any" first
//     (never into the state already current), then the current state's, each
//     list in content order. A transition applies when every condition holds
//     and, with an exit time, the state has played that many passes
//     (normalised time, counted across loops). Firing consumes the triggers
//     its conditions tested and cross-fades into the target state from its
//     start. At most one transition fires per update.
// The owner applies `player().pose()` and fires `player().takeEvents()`.
//
// Setting an unknown parameter, or one of another type, logs a warning and
// changes nothing; reading one gives 0 / false.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayer.h"

namespace engine {

class StateMachine {
public:
    StateMachine() = default;
    explicit StateMachine(std::shared_ptr<AnimatorController> controller);

    // Replaces the controller: parameters back to their defaults, the entry
    // state playing from its start.
    void controller(std::shared_ptr<AnimatorController> controller);
    const std::shared_ptr<AnimatorController>& controller() const { return controller_; }

    void update(float dt);

    // Jumps to a state (no fade) at a normalised time; false for an unknown name.
    bool play(std::string_view stateName, float normalizedTime = 0.0f);
    // Cross-fades to a state over `duration` seconds; false for an unknown name.
    bool crossFade(std::string_view stateName, float duration, float normalizedTime = 0.0f);

    float speed() const { return speed_; }
    void speed(float s) { speed_ = s; }

    // The current state's name ("" without a controller or states).
    const std::string& currentState() const { return current_; }
    // Normalised time of the current state, counted across loops.
    float currentNormalizedTime() const { return normalized_; }
    bool isInState(std::string_view stateName) const { return current_ == stateName; }

    void setFloat(std::string_view name, float v);
    void setInteger(std::string_view name, int v);
    void setBool(std::string_view name, bool v);
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    float getFloat(std::string_view name) const;
    int getInteger(std::string_view name) const;
    bool getBool(std::string_view name) const;
    bool hasParameter(std::string_view name) const;

    ClipPlayer& player() { return player_; }
    const ClipPlayer& player() const { return player_; }

private:
    struct Value {
        const AnimatorParameter* def;
        float value;
    };

    Value* find(std::string_view name) const;
    void set(std::string_view name, AnimatorParameterType type, float v);
    bool holds(const AnimatorCondition& c) const;
    bool applies(const AnimatorTransition& t) const;
    const AnimatorTransition* pickTransition() const;
    void fire(const AnimatorTransition& t);
    bool enter(std::string_view stateName, float duration, float normalizedTime);

    std::shared_ptr<AnimatorController> controller_;
    ClipPlayer player_;
    mutable std::vector<Value> values_;
    std::string current_;
    float normalized_ = 0.0f;
    float speed_ = 1.0f;
};

}  // namespace engine
