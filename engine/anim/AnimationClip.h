#pragma once
// An animation clip: float curves bound to properties of nodes below the
// animated object, events at given times, a length and a wrap mode.
//
// Clip JSON format (one clip per file, ".anim.json" by convention):
//   {
//     "name": "pull",                 // required, the state name by default
//     "length": 0.5,                  // seconds; default: the latest key or event time
//     "wrapMode": "Once",             // "Once" (default), "Loop" or "ClampForever"
//     "curves": [
//       { "path": "Bow/String",       // node path relative to the animated object
//                                     // ("" or absent: the object itself)
//         "property": "localPosition.z",
//         "keys": [[0, 0], [0.5, -0.3, 0, 0]] }   // see AnimationCurve
//     ],
//     "events": [
//       { "time": 0.5, "function": "Anim_OnIdle" },            // no argument
//       { "time": 0.2, "function": "PlaySound", "arg": "se_pull" }  // number or text
//     ]
//   }
// Properties: "localPosition.x|y|z", "localRotation.x|y|z|w" (a quaternion;
// the blended result is normalised), "localEulerAngles.x|y|z" (degrees),
// "localScale.x|y|z", "active" (the node is active while the value is above
// 0.5; write its keys with null tangents to make it stepped),
// "<Component>.<field>" for a float field of a component on the node, and
// "<Component>.<field>.<r|g|b|a>" (or x|y|z|w) for one channel of a colour
// or vector field ("Image.color.a" fades an image); fields are set through
// the component's serialised fields.
//
// Clips are assets (a component field names one by resource path), immutable
// once built and shared between players.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/scene/Asset.h"

namespace engine {

enum class WrapMode {
    Default,       // a state's Default takes its clip's mode
    Once,          // stops at the end (the end pose stays applied) and rewinds
    Loop,          // starts again from the beginning
    ClampForever,  // holds the end pose and keeps playing
};

std::optional<WrapMode> wrapModeFromName(std::string_view name);
const char* wrapModeName(WrapMode mode);

using AnimationEventArg = std::variant<std::monostate, float, int, std::string>;

struct AnimationEvent {
    float time = 0.0f;
    std::string function;
    AnimationEventArg arg;
};

struct CurveBinding {
    std::string path;
    std::string property;
    AnimationCurve curve;
};

class AnimationClip : public Asset {
public:
    AnimationClip(std::string name, float length, WrapMode wrapMode, std::vector<CurveBinding> curves,
                  std::vector<AnimationEvent> events);

    // Parses the JSON form; on a malformed clip logs an error naming `source`
    // and the fault, and returns nothing.
    static std::shared_ptr<AnimationClip> fromJson(const nlohmann::json& j, std::string_view source);
    static std::shared_ptr<AnimationClip> parse(std::string_view text, std::string_view source);
    static std::shared_ptr<AnimationClip> loadFile(const std::string& path);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    WrapMode wrapMode() const { return wrapMode_; }
    const std::vector<CurveBinding>& curves() const { return curves_; }
    // Sorted by time (stable for equal times).
    const std::vector<AnimationEvent>& events() const { return events_; }

private:
    std::string name_;
    float length_;
    WrapMode wrapMode_;
    std::vector<CurveBinding> curves_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
