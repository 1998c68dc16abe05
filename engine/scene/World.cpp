/*
 * Owns the life cycle of scene objects and their components: it creates or clones them, registers
 * components in a live list, runs their hooks stage by stage and takes them down again. Stages
 * walk the live list by index while hooks may add or destroy components, so removal only empties a
 * slot and compaction comes later. Destroyed objects move to a graveyard and are freed when the
 * outermost HookScope closes, which keeps memory valid for hooks still on the call stack. Deferred
 * destroys, delayed calls, routines and requests wait in lists that their own stage drains.
 */
#include "engine/scene/World.h"

#include <thread>

#include <algorithm>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/scene/RoutineState.h"
#include "engine/scene/Scene.h"

namespace engine {

World* World::current_ = nullptr;

World::HookScope::~HookScope() {
    // Only the outermost scope cleans up; an inner one may have been opened by a hook of an object
    // that already lies in the graveyard. As for the slots, 70 empty ones trigger compaction in a
    // list of 100, but not in a list of 200.
    if (--w_.hookDepth_ != 0)
        return;
    w_.flushGraveyard();
    // Many objects destroyed between frames: drop their slots now.
    if (w_.deadLive_ > 64 && w_.deadLive_ * 2 > w_.live_.size())
        w_.compactLive();
}

World::World() : scenes_(std::make_unique<SceneManager>(*this)), thread_(std::this_thread::get_id()) {
    // Worlds stack: the newest becomes current and remembers the one before it, which the
    // destructor puts back.
    previous_ = current_;
    current_ = this;
}

World::~World() {
    // Hooks run here, while the scene manager still exists. The second flush below frees whatever
    // reached the graveyard while the scenes were being torn down.
    shutdown();
    scenes_.reset();
    flushGraveyard();
    if (current_ == this)
        current_ = previous_;
}

World& World::current() {
    if (!current_) {
        log::error("engine: no World exists");
        std::abort();
    }
    return *current_;
}

bool World::onMainThread() {
    World* w = current_;
    // The main thread is the one that constructed the current world; without a world the answer is
    // false.
    return w && w->thread_ == std::this_thread::get_id();
}

World* World::currentOrNull() {
    return current_;
}

void World::shutdown() {
    if (shutDown_)
        return;
    // Set before any hook runs, so a quit hook that calls shutdown() returns at once, and so does
    // the destructor after an explicit shutdown.
    shutDown_ = true;
    // Quit hooks come before the scenes are cleared, so they still find the objects in place.
    raiseQuit();
    application_.quitting();
    {
        HookScope scope(*this);
        scenes_->clear();
    }
    // Emptied only after the scenes are cleared, because the hooks run by that step can still add
    // requests, calls and destroys.
    requests_.clear();
    calls_.clear();
    delayedDestroys_.clear();
    destroyQueue_.clear();
    flushGraveyard();
}

void World::track(std::shared_ptr<AsyncRequest> request) {
    if (request && !request->isDone())
        requests_.push_back(std::move(request));
}

// ---- objects ----

GameObject& World::create(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(std::move(name));
    obj->world_ = this;
    // Taken before the pointer is moved away; the object itself stays at the same heap address.
    GameObject& ref = *obj;
    // A parent from another world or one being destroyed is refused, and the new object becomes a
    // root of the target scene instead.
    if (parent && parent->world_ == this && !parent->destroying_) {
        obj->prototype_ = parent->prototype_; // a child of a template node belongs to the template
        obj->parent_ = parent;
        parent->children_.push_back(std::move(obj));
    } else {
        if (parent)
            log::error("create: the parent of \"" + ref.name() + "\" cannot take children");
        attachRoot(std::move(obj), scenes_->targetScene());
    }
    return ref;
}

GameObject& World::instantiate(const GameObject& original, GameObject* parent, bool keepLocal) {
    // No pose is passed on here, so the copy keeps the original's local values, read relative to
    // its new parent.
    if (keepLocal || parent)
        return instantiateImpl(original, parent, nullptr, true, nullptr, nullptr);
    // At the scene root the copy takes the original's world pose.
    const vec3 p = original.transform().position();
    const quat r = original.transform().rotation();
    return instantiateImpl(original, nullptr, nullptr, true, &p, &r);
}

GameObject& World::instantiate(const GameObject& original, const vec3& position, const quat& rotation,
                               GameObject* parent) {
    return instantiateImpl(original, parent, nullptr, true, &position, &rotation);
}

GameObject& World::instantiate(const GameObject& original, Scene& scene) {
    const vec3 p = original.transform().position();
    const quat r = original.transform().rotation();
    return instantiateImpl(original, nullptr, &scene, true, &p, &r);
}

// Copies a subtree depth first and records each original object and component with its copy in
// `table`. References inside the copied components are not redirected yet; finishInstantiate does
// that once the table is full. No hook is called and nothing is registered.
std::unique_ptr<GameObject> World::cloneTree(const GameObject& original, FieldArchive::RemapTable& table,
                                             bool prototype) {
    auto copy = std::make_unique<GameObject>(original.name_);
    copy->world_ = this;
    copy->prototype_ = prototype;
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    const Transform& t = original.transform_;
    copy->transform_.setLocal(t.localPosition(), t.localRotation(), t.localScale());
    table[&original] = copy.get();
    for (const auto& c : original.components_) {
        if (c->destroyed_)
            continue;
        std::unique_ptr<Component> cc = c->cloner_ ? c->cloner_(*c) : nullptr;
        if (!cc) {
            log::error("instantiate: a component of \"" + original.name_ + "\" cannot be copied");
            // The rest of the object is still copied; the skipped component simply gets no table
            // entry.
            continue;
        }
        // The cloner is carried over as well, so that a copy can itself be cloned.
        cc->owner_ = copy.get();
        cc->type_ = c->type_;
        cc->cloner_ = c->cloner_;
        table[c.get()] = cc.get();
        copy->components_.push_back(std::move(cc));
    }
    for (const auto& ch : original.children_) {
        if (ch->destroying_)
            continue;
        auto cc = cloneTree(*ch, table, prototype);
        cc->parent_ = copy.get();
        copy->children_.push_back(std::move(cc));
    }
    return copy;
}

// Runs as a second pass because references may point forward: a component on the first child can
// refer to the second child, which has no table entry while the first is being cloned.
void World::finishInstantiate(GameObject& copy, const FieldArchive::RemapTable& table) {
    FieldArchive remap = FieldArchive::remapper(table);
    std::vector<GameObject*> all;
    collectTree(copy, all, false);
    for (GameObject* o : all)
        for (auto& c : o->components_) {
            c->serialize(remap);
            c->bindMethods();
        }
}

// The order matters: clone, attach, pose, remap references, register, activate. Creation hooks
// come last, so they see a complete copy in its final place.
GameObject& World::instantiateImpl(const GameObject& original, GameObject* parent, Scene* scene,
                                   bool addSuffix, const vec3* position, const quat* rotation) {
    HookScope scope(*this);
    FieldArchive::RemapTable table;
    std::unique_ptr<GameObject> copy = cloneTree(original, table, false);
    GameObject& ref = *copy;
    if (addSuffix)
        ref.name_ += GameObject::copySuffix;
    // A template, a parent from another world or one being destroyed cannot take the copy; it then
    // becomes a scene root.
    if (parent && !parent->prototype_ && parent->world_ == this && !parent->destroying_) {
        ref.parent_ = parent;
        parent->children_.push_back(std::move(copy));
    } else {
        attachRoot(std::move(copy), scene ? *scene : scenes_->targetScene());
    }
    // Set after attaching, because the world setters convert through the parent.
    if (position)
        ref.transform_.position(*position);
    if (rotation)
        ref.transform_.rotation(*rotation);
    finishInstantiate(ref, table);
    std::vector<GameObject*> all;
    collectTree(ref, all, false);
    for (GameObject* o : all)
        for (auto& c : o->components_)
            registerComponent(*c);
    // Under an inactive parent no hook runs now; the components are registered but stay uncreated.
    if (ref.activeInHierarchy())
        activateTree(ref);
    return ref;
}

void World::buildScene(const GameObject& content, Scene& scene, const std::function<void()>& beforeHooks) {
    instantiateScene(content, scene, beforeHooks);
}

void World::instantiateScene(const GameObject& content, Scene& scene,
                             const std::function<void()>& beforeHooks) {
    HookScope scope(*this);
    // One table serves all roots, so references from one root to another are remapped too. That is
    // why every root is cloned before the first is finished.
    FieldArchive::RemapTable table;
    std::vector<Ref<GameObject>> roots;
    for (const auto& ch : content.children_) {
        if (ch->destroying_)
            continue;
        std::unique_ptr<GameObject> copy = cloneTree(*ch, table, false);
        roots.emplace_back(copy.get());
        attachRoot(std::move(copy), scene);
    }
    for (auto& r : roots)
        finishInstantiate(*r, table);
    for (auto& r : roots) {
        std::vector<GameObject*> all;
        collectTree(*r, all, false);
        for (GameObject* o : all)
            for (auto& c : o->components_)
                registerComponent(*c);
    }
    // At this point the whole scene is attached and registered, but this call has not yet
    // activated any of it.
    if (beforeHooks)
        beforeHooks();
    // Each root is looked up again through its Ref, since hooks of an earlier root may have
    // destroyed it. As roots have no parent, their own active flag decides.
    for (auto& r : roots)
        if (GameObject* o = r.get(); o && o->activeSelf_)
            activateTree(*o);
}

void World::destroy(GameObject* obj, float delay) {
    if (!obj || obj->prototype_ || obj->world_ != this || obj->destroyPending_ || obj->destroying_)
        return;
    // The due time is in game time, so time scale stretches the wait: asked for at 10 with a delay
    // of 2, the object goes at the first endOfFrame that finds game time at 12. The pending flag
    // stays clear, so an undelayed destroy can still come first.
    if (delay > 0.0f) {
        delayedDestroys_.push_back({Ref<GameObject>(obj), time_.timeAsDouble() + delay});
        return;
    }
    // Keeps a second request in the same frame from queueing the object twice.
    obj->destroyPending_ = true;
    destroyQueue_.emplace_back(static_cast<Object*>(obj));
}

void World::destroyImmediate(GameObject* obj) {
    // A pending destroy does not block this one. The entry left in the queue does nothing later,
    // as its Ref is empty or destroyNow returns on the destroying flag.
    if (!obj || obj->prototype_ || obj->world_ != this || obj->destroying_)
        return;
    destroyNow(*obj);
}

void World::destroy(Component* c) {
    if (!c || !c->owner_ || c->owner_->prototype_ || c->destroyPending_ || c->destroyed_)
        return;
    c->destroyPending_ = true;
    destroyQueue_.emplace_back(static_cast<Object*>(c));
}

void World::destroyImmediate(Component* c) {
    if (!c || !c->owner_ || c->owner_->prototype_ || c->destroyed_)
        return;
    destroyNow(*c);
}

// Lists parents before their children and siblings in stored order; the hook order of activation
// and destruction follows from this.
void World::collectTree(GameObject& root, std::vector<GameObject*>& out, bool activeOnly) {
    // With activeOnly, branches switched off below the root are skipped (the
    // root itself is taken: it is the one being switched).
    out.push_back(&root);
    for (auto& c : root.children_)
        if (!activeOnly || (c->activeSelf_ && !c->destroying_))
            collectTree(*c, out, activeOnly);
}

void World::destroyNow(GameObject& obj) {
    if (obj.destroying_)
        return;
    HookScope scope(*this);
    std::vector<GameObject*> all;
    collectTree(obj, all, false);
    // The whole tree is marked before the first hook, so hooks can no longer create children under
    // any part of it or start its destruction again.
    for (GameObject* o : all)
        o->destroying_ = true;
    // Disabled hooks first, then destroyed hooks, parents before children.
    // Siblings stay reachable through get<T>() until every hook ran. Indexes,
    // not iterators: a hook may add components.
    auto eachComponent = [&all](auto&& fn) {
        for (GameObject* o : all)
            for (std::size_t i = 0; i < o->components_.size(); ++i)
                fn(*o->components_[i]);
    };
    // The state flag is cleared before the hook is called, so a hook that leads back here does not
    // trigger a second onDisabled.
    eachComponent([](Component& c) {
        c.stopAllRoutines();
        if (c.enabledState_) {
            c.enabledState_ = false;
            c.onDisabled();
        }
    });
    // Components whose onCreate never ran, such as those on an object that was never active, get
    // no onDestroyed either.
    eachComponent([](Component& c) {
        if (c.created_) {
            c.created_ = false;
            c.onDestroyed();
        }
    });
    eachComponent([this](Component& c) {
        c.destroyed_ = true;
        c.stopAllRoutines(); // routines a destroyed hook started
        unregisterComponent(c);
        c.retire();
    });
    for (GameObject* o : all)
        o->retire();
    // Unlinks the root together with its subtree; the memory lives on until the outermost
    // HookScope closes.
    graveyard_.push_back(detach(obj));
}

void World::destroyNow(Component& c) {
    if (c.destroyed_)
        return;
    HookScope scope(*this);
    // Marked before the hooks, so a hook that destroys its own component again returns at the
    // check above.
    c.destroyed_ = true;
    c.stopAllRoutines();
    if (c.enabledState_) {
        c.enabledState_ = false;
        c.onDisabled();
    }
    if (c.created_) {
        c.created_ = false;
        c.onDestroyed();
    }
    // Catches routines that the two hooks above may have started.
    c.stopAllRoutines();
    unregisterComponent(c);
    c.retire();
    // Searched only now, because the hooks may have changed the list and so the component's
    // position in it.
    auto& list = c.owner_->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &c) {
            graveyard_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
}

// Takes ownership back from the parent or, for a root, from the scene. The remaining siblings keep
// their order; the result is null if neither holds the object.
std::unique_ptr<GameObject> World::detach(GameObject& obj) {
    std::unique_ptr<GameObject> out;
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->get() == &obj) {
                out = std::move(*it);
                list.erase(it);
                return;
            }
    };
    if (obj.parent_)
        take(obj.parent_->children_);
    else if (obj.scene_)
        take(obj.scene_->roots_);
    obj.parent_ = nullptr;
    obj.scene_ = nullptr;
    return out;
}

void World::attachRoot(std::unique_ptr<GameObject> obj, Scene& scene) {
    if (!obj)
        return;
    obj->parent_ = nullptr;
    obj->scene_ = &scene;
    scene.roots_.push_back(std::move(obj));
}

// ---- lookups ----

std::vector<GameObject*> World::allObjects(bool includeInactive) const {
    // Scenes come in manager order, and each root is walked depth first. The single-result lookups
    // below return the first match in this order.
    std::vector<GameObject*> out;
    for (Scene* s : scenes_->allScenes())
        for (auto& r : s->roots_)
            r->collectDepthFirst(out, includeInactive);
    return out;
}

GameObject* World::findWithTag(std::string_view tag) const {
    for (GameObject* o : allObjects(false))
        if (o->tag_ == tag)
            return o;
    return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (GameObject* o : allObjects(false))
        if (o->tag_ == tag)
            out.push_back(o);
    return out;
}

GameObject* World::findByName(std::string_view name) const {
    for (GameObject* o : allObjects(false))
        if (o->name_ == name)
            return o;
    return nullptr;
}

GameObject* World::findByPath(std::string_view path) const {
    // "/Player/Arm/Hand" loses its leading slash and splits into "Player", matched against root
    // names, and "Arm/Hand", searched below that root.
    while (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (Scene* s : scenes_->allScenes())
        for (auto& r : s->roots_) {
            if (r->destroying_ || r->name_ != first)
                continue;
            // Roots may share a name, so a missing or inactive result moves on to the next root
            // instead of ending the search.
            GameObject* o = r->findPath(rest);
            if (o && o->activeInHierarchy())
                return o;
        }
    return nullptr;
}

// ---- lifecycle plumbing ----

void World::registerComponent(Component& c) {
    if (c.registered_)
        return;
    c.registered_ = true;
    // The stored index lets unregisterComponent find the slot without a search; compactLive has to
    // keep it up to date.
    c.liveIndex_ = live_.size();
    live_.push_back(&c);
}

void World::unregisterComponent(Component& c) {
    if (!c.registered_)
        return;
    c.registered_ = false;
    if (c.liveIndex_ < live_.size() && live_[c.liveIndex_] == &c) {
        // The slot is emptied rather than erased, because a stage may be walking the list by index
        // and erasing would make it skip a component.
        live_[c.liveIndex_] = nullptr;
        ++deadLive_;
    }
}

// Closes the gaps while keeping the order: [A, null, B] becomes [A, B], and B's index goes from 2
// to 1. It must not run inside a loop over live_ or pendingStart_, since it moves entries in both.
void World::compactLive() {
    std::size_t n = 0;
    for (Component* c : live_)
        if (c) {
            c->liveIndex_ = n;
            live_[n++] = c;
        }
    live_.resize(n);
    deadLive_ = 0;
    std::erase_if(pendingStart_, [](const Ref<Component>& r) { return !r; });
}

// Brings a component up to date with its active state: onCreate once, then onEnabled, then a place
// in the start queue. A hook may destroy the component, so the guard is tested after each one
// before the component is touched again.
void World::awaken(Component& c) {
    Ref<Component> guard(&c);
    if (!c.created_) {
        c.created_ = true;
        c.onCreate();
        if (!guard)
            return;
    }
    // Tested after onCreate, which may have switched the component off. A disabled component on an
    // active object is thus created but not enabled.
    if (c.isActiveAndEnabled() && !c.enabledState_) {
        c.enabledState_ = true;
        c.onEnabled();
        if (!guard)
            return;
        // Switching a component off and on before its start does not queue it twice, and once
        // started it is not queued again.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            pendingStart_.emplace_back(&c);
        }
    }
}

void World::activateTree(GameObject& root) {
    HookScope scope(*this);
    std::vector<GameObject*> all;
    collectTree(root, all, true);
    // Hooks may add, destroy or switch off components, so the list is fixed up front as Refs and
    // each entry is checked again just before its turn.
    std::vector<Ref<Component>> comps;
    for (GameObject* o : all)
        for (auto& c : o->components_)
            comps.emplace_back(c.get());
    for (auto& r : comps)
        if (Component* c = r.get())
            if (!c->destroyed_ && c->gameObject().activeInHierarchy())
                awaken(*c);
}

void World::deactivateTree(GameObject& root) {
    HookScope scope(*this);
    std::vector<GameObject*> all;
    collectTree(root, all, true);
    std::vector<Ref<Component>> comps;
    for (GameObject* o : all)
        for (auto& c : o->components_)
            comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.get();
        if (!c)
            continue;
        // Routines stop even on components that are disabled. The created and started flags stay
        // set, so a later activation brings onEnabled but no second onCreate or onStart.
        c->stopAllRoutines();
        if (c->enabledState_) {
            c->enabledState_ = false;
            c->onDisabled();
        }
    }
}

void World::componentEnabledChanged(Component& c) {
    // Before registration a change of the flag calls no hooks; activation reads the flag later.
    if (!c.registered_ || c.destroyed_)
        return;
    HookScope scope(*this);
    if (!c.gameObject().activeInHierarchy())
        return;
    if (c.isEnabled()) {
        awaken(c);
    } else if (c.enabledState_) {
        // Unlike deactivateTree, this path does not itself stop the component's routines.
        c.enabledState_ = false;
        c.onDisabled();
    }
}

// ---- frame stages ----

void World::runStartHooks() {
    HookScope scope(*this);
    // The size is read afresh on each turn, so components awakened by an onStart get their own
    // start in this same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].get();
        if (!c)
            continue;
        pendingStart_[i].reset();
        c->startQueued_ = false;
        // A component switched off before its turn loses its place; with startQueued_ cleared,
        // awaken can queue it again when it is enabled.
        if (c->started_ || !c->isActiveAndEnabled())
            continue;
        c->started_ = true;
        c->onStart();
    }
    pendingStart_.clear();
}

namespace {
bool runsPerFrame(const Component* c) {
    return c && c->isActiveAndEnabled();
}
} // namespace

void World::runUpdateHooks() {
    {
        HookScope scope(*this);
        // The count is fixed before the loop, so components registered by an onUpdate get their
        // first one in a later pass. Those destroyed meanwhile leave a null slot, which
        // runsPerFrame rejects.
        const std::size_t n = live_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = live_[i];
            if (runsPerFrame(c) && c->started_)
                c->onUpdate();
        }
    }
    // Done after the loop, when the indexes are no longer in use.
    compactLive();
}

void World::runPhysicsStepHooks() {
    HookScope scope(*this);
    // Same walk as in runUpdateHooks, but the empty slots are left for a later compaction.
    const std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = live_[i];
        if (runsPerFrame(c) && c->started_)
            c->onPhysicsStep();
    }
}

void World::runAfterUpdateHooks() {
    HookScope scope(*this);
    const std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = live_[i];
        if (runsPerFrame(c) && c->started_)
            c->onAfterUpdate();
    }
}

void World::addCall(DelayedCall call) {
    // The number identifies the call even when the list moves and settles the order of calls due
    // at the same time.
    call.seq = nextCallSeq_++;
    calls_.push_back(std::move(call));
}

void World::cancelCalls(const Component& c, std::string_view name, bool all) {
    // Calls are only marked, because runDelayedCalls may be working through this list; it erases
    // them when it finishes.
    for (auto& call : calls_)
        if (!call.done && call.target.get() == &c && (all || call.name == name))
            call.done = true;
}

bool World::hasCall(const Component& c, std::string_view name) const {
    for (const auto& call : calls_)
        if (!call.done && call.target.get() == &c && call.name == name)
            return true;
    return false;
}

void World::runDelayedCalls() {
    const std::int64_t frame = time_.frameCount();
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        const DelayedCall& c = calls_[i];
        // A call stamped with the current frame waits for a later one even if its time has come,
        // so a zero delay cannot run within the same frame.
        if (!c.done && c.frame < frame && time_.reached(c.due))
            due.push_back(i);
    }
    // Earliest due time first, then order of adding: (due 1.0, seq 7), (0.5, 9) and (1.0, 3) run
    // as 9, 3, 7.
    std::sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
        return calls_[a].due != calls_[b].due ? calls_[a].due < calls_[b].due : calls_[a].seq < calls_[b].seq;
    });
    {
        HookScope scope(*this);
        std::vector<std::uint64_t> seqs;
        for (std::size_t i : due)
            seqs.push_back(calls_[i].seq);
        for (std::uint64_t seq : seqs) {
            // Look up by sequence number: calls made by earlier calls may have grown the list.
            auto it = std::find_if(calls_.begin(), calls_.end(),
                                   [&](const DelayedCall& c) { return c.seq == seq; });
            if (it == calls_.end() || it->done)
                continue;
            // Marked before it runs, so hasCall no longer counts it and the action can add a call
            // of the same name.
            it->done = true;
            Component* target = it->target.get();
            if (!target)
                continue;
            // Copied out because the action may add calls, and a growing list would move the
            // stored function and name while they are in use.
            std::function<void()> action = it->action;
            const std::string name = it->name;
            if (action)
                action();
            else if (!target->invokeMethod(name))
                log::error("callLater: the method \"" + name + "\" is gone");
        }
    }
    std::erase_if(calls_, [](const DelayedCall& c) { return c.done || !c.target; });
}

void World::addRoutine(const std::shared_ptr<detail::RoutineState>& r) {
    // Held weakly: the list does not keep a routine alive, and one released elsewhere drops out in
    // runRoutines.
    routines_.push_back(r);
}

void World::runRoutines() {
    {
        HookScope scope(*this);
        // Routines started during this pass wait for the next one. The locked pointer keeps a
        // state alive while it resumes, even if the routine's other owners let go of it.
        const std::size_t n = routines_.size();
        for (std::size_t i = 0; i < n; ++i) {
            auto s = routines_[i].lock();
            if (s && s->ready())
                s->resume();
        }
    }
    std::erase_if(routines_, [](const std::weak_ptr<detail::RoutineState>& w) {
        auto s = w.lock();
        return !s || s->finished;
    });
}

void World::advanceRequests() {
    {
        HookScope scope(*this);
        const std::size_t n = requests_.size();
        for (std::size_t i = 0; i < n; ++i) {
            // A copy of the pointer, since advance() may track new requests and so reallocate the
            // list.
            auto r = requests_[i];
            if (!r->isDone())
                r->advance();
        }
        scenes_->advance();
    }
    std::erase_if(requests_, [](const std::shared_ptr<AsyncRequest>& r) { return r->isDone(); });
}

void World::endOfFrame() {
    HookScope scope(*this);
    // Due entries pass through destroy() with no delay, which appends to destroyQueue_ only, so
    // this loop's own list does not change under it.
    for (auto& d : delayedDestroys_)
        if (time_.reached(d.due))
            if (GameObject* o = d.target.get())
                destroy(o, 0.0f);
    std::erase_if(delayedDestroys_,
                  [&](const DelayedDestroy& d) { return time_.reached(d.due) || !d.target; });
    // Destroys asked for by destroyed hooks run in this same pass.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        Object* o = destroyQueue_[i].get();
        if (!o)
            continue;
        // The queue holds both kinds under their common base, so the type is worked out here.
        if (auto* g = dynamic_cast<GameObject*>(o))
            destroyNow(*g);
        else if (auto* c = dynamic_cast<Component*>(o))
            destroyNow(*c);
    }
    destroyQueue_.clear();
    // Pending scene work follows the destroys. Anything it queues for destruction waits for the
    // next endOfFrame, as the queue has already been drained.
    scenes_->applyPending();
    compactLive();
}

void World::raisePause(bool paused) {
    HookScope scope(*this);
    const std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = live_[i];
        // Disabled components are told as well; having been created is enough.
        if (c && c->created_ && !c->destroyed_)
            c->onAppPause(paused);
    }
}

void World::raiseQuit() {
    HookScope scope(*this);
    // Components registered by a quit hook lie beyond this count and are not told.
    const std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = live_[i];
        if (c && c->created_ && !c->destroyed_)
            c->onAppQuit();
    }
}

void World::flushGraveyard() {
    // Freeing an object can put more into the graveyard. Moving the batch out first keeps those
    // additions away from the vector being cleared, and the loop goes on until none are left.
    while (!graveyard_.empty()) {
        auto dead = std::move(graveyard_);
        dead.clear();
    }
}

} // namespace engine
