#pragma once
// An animator's state machine as content: parameters, states (each with a clip
// and a speed), and transitions with conditions on the parameters.
//
// JSON form:
//   {
//     "name": "ChallengeItem",
//     "parameters": [
//       {"name": "State",  "type": "Int",   "default": 0},
//       {"name": "IsShow", "type": "Bool",  "default": false},
//       {"name": "Level",  "type": "Float", "default": 0.5},
//       {"name": "Show",   "type": "Trigger"}
//     ],
//     "defaultState": "Idle",          // default: the first state
//     "states": [
//       {"name": "Idle", "clip": "UI/Anim/Idle.anim.json", "speed": 1},
//       {"name": "Shown", "clip": { ...an inline clip, see AnimationClip.h... }},
//       {"name": "Empty"}              // no clip: poses nothing
//     ],
//     "transitions": [
//       {"from": "Idle",               // a state name, or "Any" for every state
//        "to": "Shown",
//        "conditions": [
//          {"parameter": "Show"},                               // trigger set / bool true
//          {"parameter": "IsShow", "mode": "IfNot"},            // bool false
//          {"parameter": "State", "mode": "Equals", "value": 2} // also NotEqual, Greater, Less
//        ],
//        "hasExitTime": false,         // true: wait until the source state's
//        "exitTime": 1.0,              //   normalised time reaches exitTime
//        "duration": 0.1}              // cross-fade seconds (0: cut)
//     ]
//   }
// A clip given as text is a resource path, loaded through the caller's clip
// resolver. A condition's default mode is "If".

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Asset.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0.0f;  // bools and triggers: 0 or 1
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorStateDef {
    std::string name;
    std::shared_ptr<AnimationClip> clip;  // may be empty
    float speed = 1.0f;
};

struct AnimatorTransition {
    std::string from;  // kAnyState for every state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
};

class AnimatorController : public Asset {
public:
    static constexpr std::string_view kAnyState = "Any";
    using ClipResolver = std::function<std::shared_ptr<AnimationClip>(std::string_view path)>;

    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // "" : the first state

    // Parses the JSON form; logs an error naming `source` and returns nothing
    // on a malformed controller (unknown state names in transitions, unknown
    // parameters in conditions, a clip path the resolver cannot load...).
    static std::shared_ptr<AnimatorController> fromJson(const nlohmann::json& j, std::string_view source,
                                                        const ClipResolver& resolve);
    static std::shared_ptr<AnimatorController> parse(std::string_view text, std::string_view source,
                                                     const ClipResolver& resolve);

    const AnimatorStateDef* state(std::string_view stateName) const;
    const AnimatorParameter* parameter(std::string_view paramName) const;
    // The state the machine starts in (nullptr without states).
    const AnimatorStateDef* entryState() const;
};

}  // namespace engine
