/*
 * Runs an animator controller: each parameter is kept as a float beside its definition, transition
 * conditions are tested against those floats, and the outcome decides which state the clip player
 * runs. Setting a controller builds the values and one player state per controller state, then
 * enters the entry state. States are entered through enter(), which keeps the player, current_ and
 * normalized_ in step. The values point into the controller's parameter list, so that list must
 * not be resized while the machine uses it.
 */
#include "engine/anim/StateMachine.h"

#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

const char* typeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        default: return "trigger";
    }
}

// A state with no clip still has a (silent) clip, so the player can name it.
std::shared_ptr<AnimationClip> silentClip(const std::string& name) {
    return std::make_shared<AnimationClip>(name, 0.0f, WrapMode::ClampForever, std::vector<CurveBinding>{},
                                           std::vector<AnimationEvent>{});
}

}  // namespace

// The parameter hides the method of the same name, so the call needs this->.
StateMachine::StateMachine(std::shared_ptr<AnimatorController> controller) { this->controller(std::move(controller)); }

void StateMachine::controller(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    // Cleared before the null check, so a null controller leaves an empty machine on which
    // update() does nothing. speed_ is kept.
    player_ = ClipPlayer();
    values_.clear();
    current_.clear();
    normalized_ = 0.0f;
    if (!controller_) return;
    for (const auto& p : controller_->parameters) values_.push_back({&p, p.defaultValue});
    for (const auto& s : controller_->states) {
        AnimationState* st = player_.addClip(s.clip ? s.clip : silentClip(s.name), s.name);
        // An animator state holds its last pose rather than stopping.
        if (st->effectiveWrapMode() == WrapMode::Once) st->wrapMode(WrapMode::ClampForever);
    }
    if (const AnimatorStateDef* entry = controller_->entryState()) enter(entry->name, 0.0f, 0.0f);
}

// An unknown name changes nothing and gives false. The player's states were added under the
// controller's state names, so a state found there also has a definition to read the speed from. A
// duration of zero or less switches without a fade.
bool StateMachine::enter(std::string_view stateName, float duration, float normalizedTime) {
    AnimationState* st = player_.state(stateName);
    if (!controller_ || !st) return false;
    st->speed(controller_->state(stateName)->speed);
    st->normalizedTime(normalizedTime);
    if (duration > 0.0f)
        player_.crossFade(stateName, duration);
    else
        player_.play(stateName);
    // The copy is made before the assignment, so stateName may be a view of current_ itself.
    current_ = std::string(stateName);
    normalized_ = normalizedTime;
    return true;
}

bool StateMachine::play(std::string_view stateName, float normalizedTime) {
    if (enter(stateName, 0.0f, normalizedTime)) return true;
    log::warning("animator: no state \"" + std::string(stateName) + "\"");
    return false;
}

bool StateMachine::crossFade(std::string_view stateName, float duration, float normalizedTime) {
    if (enter(stateName, duration, normalizedTime)) return true;
    log::warning("animator: no state \"" + std::string(stateName) + "\"");
    return false;
}

void StateMachine::update(float dt) {
    if (!controller_ || current_.empty()) return;
    const float step = dt * speed_;
    AnimationState* st = player_.state(current_);
    // State speeds live on the player's states; the machine's speed scales dt.
    player_.update(step);
    const float len = st->length();
    // Counts passes, not seconds, and runs on past 1 in a loop. With a 2 s clip at speed 1 and
    // steps of 0.5 s it goes 0.25, 0.5, 0.75, 1.0, so an exit time of 0.9 is reached on the fourth
    // update. A clip of zero length counts as one finished pass, which also avoids a division by
    // zero.
    normalized_ = len > 0.0f ? normalized_ + step * st->speed() / len : 1.0f;
    if (const AnimatorTransition* t = pickTransition()) fire(*t);
}

bool StateMachine::holds(const AnimatorCondition& c) const {
    const Value* v = find(c.parameter);
    // A condition on a parameter the controller lacks fails in every mode, IfNot and NotEqual
    // included, so its transition cannot apply.
    if (!v) return false;
    const bool isInt = v->def->type == AnimatorParameterType::Int;
    switch (c.mode) {
        case ConditionMode::If: return v->value != 0.0f;
        case ConditionMode::IfNot: return v->value == 0.0f;
        case ConditionMode::Greater: return v->value > c.threshold;
        case ConditionMode::Less: return v->value < c.threshold;
        // An Int parameter is compared with the rounded threshold: 2.6 is tested as 3, since a
        // whole number could never equal 2.6.
        case ConditionMode::Equals: return isInt ? v->value == std::round(c.threshold) : v->value == c.threshold;
        case ConditionMode::NotEqual: return isInt ? v->value != std::round(c.threshold) : v->value != c.threshold;
    }
    return false;
}

bool StateMachine::applies(const AnimatorTransition& t) const {
    if (t.hasExitTime && normalized_ < t.exitTime) return false;
    for (const auto& c : t.conditions)
        if (!holds(c)) return false;
    // A transition with neither conditions nor exit time would fire every frame.
    return t.hasExitTime || !t.conditions.empty();
}

// Only the first pass skips the current state: an "Any" condition that stays true would otherwise
// restart it on each update. A state's own transition back to itself is allowed.
const AnimatorTransition* StateMachine::pickTransition() const {
    for (const auto& t : controller_->transitions)
        if (t.from == AnimatorController::kAnyState && t.to != current_ && applies(t)) return &t;
    for (const auto& t : controller_->transitions)
        if (t.from == current_ && applies(t)) return &t;
    return nullptr;
}

void StateMachine::fire(const AnimatorTransition& t) {
    // Clears just the triggers this transition tested; other set triggers keep waiting for a later
    // update.
    for (const auto& c : t.conditions) {
        Value* v = find(c.parameter);
        if (v && v->def->type == AnimatorParameterType::Trigger) v->value = 0.0f;
    }
    enter(t.to, t.duration, 0.0f);
}

// Const so that the getters can share it with set() and fire(), which write through the result;
// this is why values_ is mutable.
StateMachine::Value* StateMachine::find(std::string_view name) const {
    for (auto& v : values_)
        if (v.def->name == name) return &v;
    return nullptr;
}

void StateMachine::set(std::string_view name, AnimatorParameterType type, float value) {
    Value* v = find(name);
    if (!v) {
        log::warning("animator: no parameter \"" + std::string(name) + "\"");
        return;
    }
    if (v->def->type != type) {
        log::warning("animator: parameter \"" + std::string(name) + "\" is a " + typeName(v->def->type) +
                     ", not a " + typeName(type));
        return;
    }
    v->value = value;
}

void StateMachine::setFloat(std::string_view name, float v) { set(name, AnimatorParameterType::Float, v); }
void StateMachine::setInteger(std::string_view name, int v) {
    set(name, AnimatorParameterType::Int, static_cast<float>(v));
}
void StateMachine::setBool(std::string_view name, bool v) { set(name, AnimatorParameterType::Bool, v ? 1.0f : 0.0f); }
// The 1 stays set across updates until a transition that tests it fires or resetTrigger() clears
// it.
void StateMachine::setTrigger(std::string_view name) { set(name, AnimatorParameterType::Trigger, 1.0f); }
void StateMachine::resetTrigger(std::string_view name) { set(name, AnimatorParameterType::Trigger, 0.0f); }

float StateMachine::getFloat(std::string_view name) const {
    const Value* v = find(name);
    return v ? v->value : 0.0f;
}

int StateMachine::getInteger(std::string_view name) const {
    const Value* v = find(name);
    return v ? static_cast<int>(std::lround(v->value)) : 0;
}

bool StateMachine::getBool(std::string_view name) const {
    const Value* v = find(name);
    return v && v->value != 0.0f;
}

bool StateMachine::hasParameter(std::string_view name) const { return find(name); }

}  // namespace engine
