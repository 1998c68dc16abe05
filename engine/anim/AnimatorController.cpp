/*
 * Reads a state-machine description from JSON and checks its cross-references while loading, so
 * that names in an accepted controller resolve. Parameters are read first, then states, then
 * transitions, because transitions and their conditions are checked against the two earlier lists.
 * The helpers throw at the first fault; fromJson catches, logs one line with the source name and
 * returns null, dropping the partly filled controller. The lookups at the end serve both this
 * checking and later users of the finished controller.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace engine {
namespace {

struct ControllerError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr std::array<std::pair<std::string_view, AnimatorParameterType>, 4> kTypes{{
    {"Float", AnimatorParameterType::Float},
    {"Int", AnimatorParameterType::Int},
    {"Bool", AnimatorParameterType::Bool},
    {"Trigger", AnimatorParameterType::Trigger},
}};

constexpr std::array<std::pair<std::string_view, ConditionMode>, 6> kModes{{
    {"If", ConditionMode::If},
    {"IfNot", ConditionMode::IfNot},
    {"Greater", ConditionMode::Greater},
    {"Less", ConditionMode::Less},
    {"Equals", ConditionMode::Equals},
    {"NotEqual", ConditionMode::NotEqual},
}};

// Matches are exact and case-sensitive. A value that is not text skips the search and ends in the
// same error, which quotes it as JSON.
template <typename T, std::size_t N>
T lookup(const std::array<std::pair<std::string_view, T>, N>& table, const nlohmann::json& j,
         const std::string& where) {
    if (j.is_string())
        for (const auto& [n, v] : table)
            if (n == j.get<std::string>()) return v;
    throw ControllerError(where + ": unknown value " + j.dump());
}

// An optional text may be absent or empty, a required one neither. The value must be text in both
// cases.
std::string text(const nlohmann::json& j, const char* key, const std::string& where, bool required) {
    if (!j.contains(key)) {
        if (required) throw ControllerError(where + ": \"" + key + "\" is missing");
        return {};
    }
    if (!j[key].is_string() || (required && j[key].get<std::string>().empty()))
        throw ControllerError(where + ": \"" + key + "\" must be a non-empty text");
    return j[key].get<std::string>();
}

// Booleans count as 1 and 0, so a Bool parameter can be written with "default": true and is stored
// as 1.0.
float number(const nlohmann::json& j, const char* key, float fallback, const std::string& where) {
    if (!j.contains(key)) return fallback;
    const auto& v = j[key];
    if (v.is_boolean()) return v.get<bool>() ? 1.0f : 0.0f;
    if (!v.is_number() || !std::isfinite(v.get<float>()))
        throw ControllerError(where + ": \"" + key + "\" must be a number");
    return v.get<float>();
}

const nlohmann::json& list(const nlohmann::json& j, const char* key) {
    // Returned by reference, so the empty result has to be static; a local array would be gone
    // before the caller's loop. Otherwise the reference points into j, which must outlive its use.
    static const nlohmann::json empty = nlohmann::json::array();
    if (!j.contains(key)) return empty;
    if (!j[key].is_array()) throw ControllerError(std::string("\"") + key + "\" must be an array");
    return j[key];
}

std::shared_ptr<AnimationClip> readClip(const nlohmann::json& s, const std::string& where, std::string_view source,
                                        const AnimatorController::ClipResolver& resolve) {
    // A state may go without a clip; an absent or null "clip" is no error.
    if (!s.contains("clip") || s["clip"].is_null()) return nullptr;
    const auto& c = s["clip"];
    std::shared_ptr<AnimationClip> clip;
    if (c.is_string()) {
        // Text is a clip name for the caller's resolver. With no resolver, a clip given by name
        // makes the whole controller fail.
        clip = resolve ? resolve(c.get<std::string>()) : nullptr;
        if (!clip) throw ControllerError(where + ": cannot load clip " + c.dump());
    } else {
        // An inline clip that is malformed is logged twice: in detail by AnimationClip::fromJson,
        // then by this controller's own error.
        clip = AnimationClip::fromJson(c, std::string(source) + " " + where);
        if (!clip) throw ControllerError(where + ": its inline clip is malformed");
    }
    return clip;
}

void readParameters(const nlohmann::json& j, AnimatorController& ctl) {
    const auto& ps = list(j, "parameters");
    for (std::size_t i = 0; i < ps.size(); ++i) {
        const std::string where = "parameter " + std::to_string(i);
        AnimatorParameter p;
        p.name = text(ps[i], "name", where, true);
        // Each parameter is appended before the next is read, so searching the controller itself
        // finds duplicates.
        if (ctl.parameter(p.name)) throw ControllerError(where + ": \"" + p.name + "\" is declared twice");
        p.type = lookup(kTypes, ps[i].value("type", nlohmann::json("Float")), where);
        p.defaultValue = number(ps[i], "default", 0.0f, where);
        ctl.parameters.push_back(std::move(p));
    }
}

void readStates(const nlohmann::json& j, std::string_view source, const AnimatorController::ClipResolver& resolve,
                AnimatorController& ctl) {
    const auto& ss = list(j, "states");
    for (std::size_t i = 0; i < ss.size(); ++i) {
        const std::string where = "state " + std::to_string(i);
        AnimatorStateDef s;
        s.name = text(ss[i], "name", where, true);
        // kAnyState is reserved because a transition uses it in "from" to mean no particular
        // state; a real state of that name could not be told apart.
        if (s.name == AnimatorController::kAnyState || ctl.state(s.name))
            throw ControllerError(where + ": the name \"" + s.name + "\" is taken");
        s.clip = readClip(ss[i], where, source, resolve);
        s.speed = number(ss[i], "speed", 1.0f, where);
        ctl.states.push_back(std::move(s));
    }
}

// Needs the parameters to be loaded already, as the parameter's type decides which modes are
// allowed.
AnimatorCondition readCondition(const nlohmann::json& c, const AnimatorController& ctl, const std::string& where) {
    AnimatorCondition cond;
    cond.parameter = text(c, "parameter", where, true);
    const AnimatorParameter* p = ctl.parameter(cond.parameter);
    if (!p) throw ControllerError(where + ": unknown parameter \"" + cond.parameter + "\"");
    // The fallback "If" suits only Bool and Trigger, so a condition on a Float or Int has to name
    // its mode.
    cond.mode = lookup(kModes, c.value("mode", nlohmann::json("If")), where);
    cond.threshold = number(c, "value", 0.0f, where);
    // Both sides must agree: If and IfNot go with Bool and Trigger, the comparing modes with Float
    // and Int. Greater on a Bool gives flag true and flagMode false and is refused.
    const bool flag = p->type == AnimatorParameterType::Bool || p->type == AnimatorParameterType::Trigger;
    const bool flagMode = cond.mode == ConditionMode::If || cond.mode == ConditionMode::IfNot;
    if (flag != flagMode)
        throw ControllerError(where + ": mode does not suit the type of \"" + cond.parameter + "\"");
    if (p->type == AnimatorParameterType::Trigger && cond.mode == ConditionMode::IfNot)
        throw ControllerError(where + ": a trigger can only be tested with \"If\"");
    return cond;
}

void readTransitions(const nlohmann::json& j, AnimatorController& ctl) {
    const auto& ts = list(j, "transitions");
    for (std::size_t i = 0; i < ts.size(); ++i) {
        const std::string where = "transition " + std::to_string(i);
        AnimatorTransition t;
        t.from = text(ts[i], "from", where, true);
        t.to = text(ts[i], "to", where, true);
        // All states are loaded by now, so a transition may name states in whatever order the file
        // lists them. Only "from" accepts kAnyState; "to" must be a real state.
        if (t.from != AnimatorController::kAnyState && !ctl.state(t.from))
            throw ControllerError(where + ": unknown state \"" + t.from + "\"");
        if (!ctl.state(t.to)) throw ControllerError(where + ": unknown state \"" + t.to + "\"");
        const auto& cs = list(ts[i], "conditions");
        for (std::size_t k = 0; k < cs.size(); ++k)
            t.conditions.push_back(readCondition(cs[k], ctl, where + " condition " + std::to_string(k)));
        // A value of the wrong type makes the JSON library throw here, which fromJson reports like
        // the other faults.
        t.hasExitTime = ts[i].value("hasExitTime", false);
        t.exitTime = number(ts[i], "exitTime", 1.0f, where);
        // A negative duration is accepted and becomes 0.
        t.duration = std::max(0.0f, number(ts[i], "duration", 0.0f, where));
        ctl.transitions.push_back(std::move(t));
    }
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::fromJson(const nlohmann::json& j, std::string_view source,
                                                                 const ClipResolver& resolve) {
    try {
        if (!j.is_object()) throw ControllerError("a controller must be a JSON object");
        auto ctl = std::make_shared<AnimatorController>();
        ctl->name = text(j, "name", "controller", false);
        readParameters(j, *ctl);
        readStates(j, source, resolve, *ctl);
        readTransitions(j, *ctl);
        // Checked last, since it needs the states. It may be left out; entryState then picks the
        // first state.
        ctl->defaultState = text(j, "defaultState", "controller", false);
        if (!ctl->defaultState.empty() && !ctl->state(ctl->defaultState))
            throw ControllerError("unknown default state \"" + ctl->defaultState + "\"");
        return ctl;
    } catch (const std::exception& e) {
        log::error("animator controller " + std::string(source) + ": " + e.what());
        return nullptr;
    }
}

std::shared_ptr<AnimatorController> AnimatorController::parse(std::string_view text, std::string_view source,
                                                              const ClipResolver& resolve) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        log::error("animator controller " + std::string(source) + ": not valid JSON");
        return nullptr;
    }
    return fromJson(j, source, resolve);
}

// The pointer refers into the states vector, so adding or removing states can invalidate it. Null
// means no state has that name.
const AnimatorStateDef* AnimatorController::state(std::string_view stateName) const {
    for (const auto& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

const AnimatorParameter* AnimatorController::parameter(std::string_view paramName) const {
    for (const auto& p : parameters)
        if (p.name == paramName) return &p;
    return nullptr;
}

// Null when there are no states, or when defaultState was set in code to a name that does not
// exist.
const AnimatorStateDef* AnimatorController::entryState() const {
    if (!defaultState.empty()) return state(defaultState);
    return states.empty() ? nullptr : &states.front();
}

}  // namespace engine
