#pragma once
// Components: the behaviour attached to a scene object.
//
// Lifecycle hooks, in the order the engine calls them:
//   onCreate      once, when the component comes into being on an effectively
//                 active object (scene load, inside instantiate, inside add<T>),
//                 or at the object's first activation when it is inactive. All
//                 components of an instantiated tree exist, with their fields
//                 restored, before the first onCreate of the tree runs.
//   onEnabled     right after onCreate, and whenever the component becomes
//                 active and enabled again (object activated, enabled = true).
//   onStart       once, in the start stage of the first frame in which the
//                 component is active and enabled, before its first onUpdate.
//   onPhysicsStep once per fixed physics step, before the physics system steps.
//   onUpdate      every frame while active and enabled, in creation order.
//   onAfterUpdate every frame after every per-frame hook and routine step.
//                 (These three only once onStart ran.)
//   onAfterRender raised by the renderer on a camera's object after that camera drew.
//   onDisabled    when it stops being active and enabled (deactivation,
//                 enabled = false, and before onDestroyed).
//   onDestroyed   when destroyed (explicitly, by a scene unload or at
//                 shutdown), only if onCreate ran.
//   onAppPause(p) when the application is paused (true) or resumed (false).
//   onAppQuit     when the application quits, before the destroyed hooks of shutdown.
// Hooks that other modules raise (engine/physics, engine/ui): onCollisionBegin,
// onTriggerBegin, onPointerPress; raise them through GameObject::raise*.
//
// A component that is not a Behaviour counts as always enabled.
// Hooks may create, activate and destroy objects (their own included, even at
// once): memory is released only after the outermost hook returned.
//
// A component is copied by instantiate through its copy constructor (set up by
// GameObject::add<T>), so its fields keep their values; fields declared in
// serialize() are also read from and written to templates, and the Refs among
// them are remapped to the copy (Refs not declared there keep their target).

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine {

class GameObject;
class Transform;
class FieldArchive;
class World;
// Defined by engine/physics.
struct Collision;
class Collider;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    // False until the component is attached to an object (e.g. in its constructor).
    bool attached() const { return owner_ != nullptr; }
    Transform& transform() const;
    // The registry name of the type ("" when the type was not registered).
    std::string_view typeName() const;

    // False only for a Behaviour switched off.
    virtual bool isEnabled() const { return true; }
    // Enabled and on an effectively active object.
    bool isActiveAndEnabled() const;

    // --- lifecycle hooks (see the top of this file) ---
    virtual void onCreate() {}
    virtual void onEnabled() {}
    virtual void onStart() {}
    virtual void onPhysicsStep() {}
    virtual void onUpdate() {}
    virtual void onAfterUpdate() {}
    virtual void onAfterRender() {}
    virtual void onDisabled() {}
    virtual void onDestroyed() {}
    virtual void onAppPause(bool /*paused*/) {}
    virtual void onAppQuit() {}
    // Raised by engine/physics when a collision starts / a collider enters a trigger.
    virtual void onCollisionBegin(const Collision& /*collision*/) {}
    virtual void onTriggerBegin(Collider& /*other*/) {}
    // Raised by the event system when the pointer presses a collider of this object.
    virtual void onPointerPress() {}

    // Declares the serialised fields: ar("speed", speed)("target", target);
    // Used to read templates and scenes, write them, and remap references in copies.
    virtual void serialize(FieldArchive& /*ar*/) {}

    // --- routines (see Routine.h) ---
    // Runs the first step at once and returns a handle. Starting a routine on a
    // component of an inactive object logs an error and runs nothing.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(const RoutineHandle& handle);
    void stopAllRoutines();
    int runningRoutineCount() const;

    // --- methods by name ---
    // Makes a member callable by name (by messages and by callLater). Bind the
    // methods of a type in bindMethods(), which the engine calls once on every
    // component when it is attached to an object (add, instantiate, template
    // build), so copies get their own bindings. Binding a name twice replaces it.
    using Method = std::function<void(const std::any&)>;
    void bindMethod(std::string name, std::function<void()> fn);
    void bindMethod(std::string name, Method fn);
    bool hasMethod(std::string_view name) const;
    // Calls the method of that name; false when there is none.
    bool invokeMethod(std::string_view name, const std::any& arg = {});

    // --- delayed calls by name ---
    // Calls the bound method `name` after `delay` seconds of scaled game time
    // (0: at the next processing, i.e. next frame; infinity: never). Pending
    // calls die with the component; disabling it does not cancel them.
    void callLater(std::string name, float delay);
    // The same with an explicit action, cancellable by `name`.
    void callLater(std::string name, float delay, std::function<void()> action);
    void cancelCalls(std::string_view name);
    void cancelAllCalls();
    bool isCallPending(std::string_view name) const;

    // Destroys the component at the end of the frame / at once.
    static void destroy(Component* c);
    static void destroyImmediate(Component* c);

protected:
    Component() = default;
    // Copies of a component start fresh: no owner, no routines, no hooks run.
    Component(const Component& other);

    // Copies the fields declared in serialize() from `other` (same type).
    void copyFieldsFrom(const Component& other);

    // Binds the methods callable by name: bindMethod("StartAiming", [this] { StartAiming(); });
    virtual void bindMethods() {}

private:
    friend class GameObject;
    friend class World;
    friend struct detail::RoutineState;

    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    struct NamedMethod {
        std::string name;
        Method fn;
    };

    GameObject* owner_ = nullptr;
    Cloner cloner_ = nullptr;
    std::type_index type_{typeid(void)};
    std::vector<NamedMethod> methods_;
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
    std::size_t liveIndex_ = 0; // place in the world's creation-ordered list
    bool registered_ = false;
    bool startQueued_ = false;
    bool created_ = false;
    bool started_ = false;
    bool enabledState_ = false; // onEnabled ran without a matching onDisabled
    bool destroyed_ = false;    // onDestroyed ran / being destroyed
};

// A component that can be switched off. Switching off stops its per-frame
// hooks (onStart, onUpdate, onAfterUpdate, onPhysicsStep) only; routines and
// pending delayed calls go on.
class Behaviour : public Component {
public:
    bool isEnabled() const override { return enabled_; }
    bool enabled() const { return enabled_; }
    void enabled(bool on);

protected:
    Behaviour() = default;
    Behaviour(const Behaviour&) = default;

private:
    bool enabled_ = true;
};

} // namespace engine
