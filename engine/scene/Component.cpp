/*
 * Gives components their routines, methods callable by name, delayed calls and field copying. The
 * owner object leads to the world, which keeps the delayed calls and carries out destruction and
 * enable changes; a routine's state is held by the component and also handed to the world. Methods
 * bound by name stay in the component, and callLater without an action checks that the name is
 * bound before it queues anything.
 */
#include "engine/scene/Component.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineState.h"
#include "engine/scene/World.h"

namespace engine {

// Only the base is copied. The members of Component itself take their defaults, so `type_`,
// `cloner_` and the bound methods are unset in the copy too.
Component::Component(const Component& other) : Object(other) {}

Component::~Component() {
    // Normally stopped by the world before; this covers prototypes and shutdown paths.
    auto rs = std::move(routines_);
    // Handles or the world may share a state and outlive the component, so each one must lose its
    // pointer back here.
    for (auto& r : rs)
        r->host.reset();
}

Transform& Component::transform() const {
    return owner_->transform();
}

std::string_view Component::typeName() const {
    if (!owner_ || !owner_->world())
        return {};
    return owner_->world()->components().nameOf(type_);
}

bool Component::isActiveAndEnabled() const {
    return owner_ && !destroyed_ && isEnabled() && !owner_->isPrototype() && owner_->activeInHierarchy();
}

// ---- routines ----

RoutineHandle Component::startRoutine(Routine routine) {
    if (!routine.valid())
        return {};
    if (!owner_ || owner_->isPrototype() || !owner_->activeInHierarchy() || destroyed_ ||
        owner_->destroying_) {
        log::error("startRoutine: \"" + (owner_ ? owner_->name() : std::string()) +
                   "\" is inactive or destroyed; the routine does not run");
        return {};
    }
    World& w = *owner_->world();
    auto state = std::make_shared<detail::RoutineState>();
    // The state takes over the coroutine, and the promise gets a plain pointer back to it. Both
    // links must be in place before the first resume.
    state->coro = routine.release();
    state->coro.promise().state = state.get();
    state->host = this;
    state->world = &w;
    // Listed here and in the world before the first step, because that step runs game code at once
    // and may already call stopAllRoutines.
    routines_.push_back(state);
    w.addRoutine(state);
    RoutineHandle handle{state};
    // The first step may destroy this component. The scope makes it count as a hook, so memory is
    // not released until the outermost one has returned.
    World::HookScope scope(w);
    state->resume();
    return handle;
}

void Component::stopRoutine(const RoutineHandle& handle) {
    // The lock gives null once the state is gone, so an old handle is harmless; a handle from
    // another component is ignored.
    auto s = handle.state().lock();
    if (s && s->host.get() == this)
        s->stop();
}

void Component::stopAllRoutines() {
    auto rs = routines_; // stopping edits the list
    for (auto& r : rs)
        r->stop();
}

int Component::runningRoutineCount() const {
    int n = 0;
    // Finished routines can still be in the list, so its size would count too many.
    for (const auto& r : routines_)
        if (!r->finished)
            ++n;
    return n;
}

// ---- methods by name ----

void Component::bindMethod(std::string name, std::function<void()> fn) {
    bindMethod(std::move(name), Method([f = std::move(fn)](const std::any&) { f(); }));
}

void Component::bindMethod(std::string name, Method fn) {
    // Replacing in place keeps names unique, which lets the lookups below stop at the first match.
    for (auto& m : methods_)
        if (m.name == name) {
            m.fn = std::move(fn);
            return;
        }
    methods_.push_back({std::move(name), std::move(fn)});
}

bool Component::hasMethod(std::string_view name) const {
    for (const auto& m : methods_)
        if (m.name == name)
            return true;
    return false;
}

bool Component::invokeMethod(std::string_view name, const std::any& arg) {
    for (const auto& m : methods_)
        if (m.name == name) {
            Method fn = m.fn; // survives a rebind inside the call
            fn(arg);
            // Leave the loop at once: the call may have bound a new name, and growing `methods_`
            // would invalidate `m`.
            return true;
        }
    return false;
}

// ---- delayed calls ----

void Component::callLater(std::string name, float delay) {
    if (!hasMethod(name)) {
        log::error("callLater: \"" + std::string(typeName()) + "\" has no method named \"" + name + "\"");
        return;
    }
    callLater(std::move(name), delay, nullptr);
}

void Component::callLater(std::string name, float delay, std::function<void()> action) {
    if (!owner_ || !owner_->world() || owner_->isPrototype())
        return;
    World& w = *owner_->world();
    // At time 12.5 a delay of 2 is due at 14.5; a negative delay counts as 0 and is due at 12.5.
    // Infinity is kept as it is, so the call never falls due.
    const double due = std::isinf(delay) && delay > 0
                           ? INFINITY
                           : w.time().timeAsDouble() + std::max(0.0, static_cast<double>(delay));
    w.addCall({Ref<Component>(this), std::move(name), due, w.time().frameCount(), 0, std::move(action)});
}

void Component::cancelCalls(std::string_view name) {
    if (owner_ && owner_->world())
        owner_->world()->cancelCalls(*this, name, false);
}

void Component::cancelAllCalls() {
    if (owner_ && owner_->world())
        owner_->world()->cancelCalls(*this, {}, true);
}

bool Component::isCallPending(std::string_view name) const {
    return owner_ && owner_->world() && owner_->world()->hasCall(*this, name);
}

// ---- destruction and fields ----

void Component::destroy(Component* c) {
    if (c && c->owner_ && c->owner_->world())
        c->owner_->world()->destroy(c);
}

void Component::destroyImmediate(Component* c) {
    if (c && c->owner_ && c->owner_->world())
        c->owner_->world()->destroyImmediate(c);
}

void Component::copyFieldsFrom(const Component& other) {
    nlohmann::json j = nlohmann::json::object();
    // Saving and loading use the same root, so a path written from the source's tree leads back to
    // the same object.
    const GameObject* root = other.owner_ ? &other.owner_->root() : nullptr;
    FieldArchive saver = FieldArchive::saver(j, root);
    const_cast<Component&>(other).serialize(saver);
    // References are remapped by instantiate afterwards; load them as the same objects.
    FieldArchive loader = FieldArchive::loader(j, root, nullptr, std::string(other.typeName()));
    serialize(loader);
}

// ---- Behaviour ----

void Behaviour::enabled(bool on) {
    if (enabled_ == on)
        return;
    // Set before the checks below, so a component without an owner, or on a prototype, keeps the
    // setting though no world is told.
    enabled_ = on;
    if (!attached())
        return;
    GameObject& o = gameObject();
    if (o.world() && !o.isPrototype())
        o.world()->componentEnabledChanged(*this);
}

} // namespace engine
