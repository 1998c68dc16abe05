#pragma once
// The state-machine animation component: runs an AnimatorController on its
// object (see StateMachine.h for the rules), on the scaled frame time, in the
// animation stage. Clip events are sent to the object's components as
// messages, after the pose is applied.
//
// Serialised fields:
//   "controller"  the controller (resource path)
//   "speed"       playback speed of the whole machine (default 1)
// Parameters set before the controller is known are lost (with a warning).

#include <memory>
#include <string_view>

#include "engine/anim/PoseApplier.h"
#include "engine/anim/StateMachine.h"
#include "engine/scene/Component.h"

namespace engine {

class Animator : public Behaviour {
public:
    Animator() = default;
    Animator(const Animator& other);
    ~Animator() override;

    const std::shared_ptr<AnimatorController>& controller() const { return controller_; }
    void controller(std::shared_ptr<AnimatorController> c);

    float speed() const { return speed_; }
    void speed(float s);

    bool play(std::string_view stateName, float normalizedTime = 0.0f);
    bool crossFade(std::string_view stateName, float duration, float normalizedTime = 0.0f);
    const std::string& currentState();
    bool isInState(std::string_view stateName);
    float currentNormalizedTime();

    void setFloat(std::string_view name, float v) { machine().setFloat(name, v); }
    void setInteger(std::string_view name, int v) { machine().setInteger(name, v); }
    void setBool(std::string_view name, bool v) { machine().setBool(name, v); }
    void setTrigger(std::string_view name) { machine().setTrigger(name); }
    void resetTrigger(std::string_view name) { machine().resetTrigger(name); }
    float getFloat(std::string_view name) { return machine().getFloat(name); }
    int getInteger(std::string_view name) { return machine().getInteger(name); }
    bool getBool(std::string_view name) { return machine().getBool(name); }
    bool hasParameter(std::string_view name) { return machine().hasParameter(name); }

    // One animation step of dt scaled seconds (called by the animation stage).
    void step(float dt);

    void onEnabled() override;
    void onDisabled() override;
    void serialize(FieldArchive& ar) override;

private:
    StateMachine& machine();

    std::shared_ptr<AnimatorController> controller_;
    float speed_ = 1.0f;
    StateMachine machine_;
    PoseApplier applier_;
    bool built_ = false;
};

}  // namespace engine
