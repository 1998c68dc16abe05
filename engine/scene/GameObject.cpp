/*
 * Carries out the work on the object tree itself (activity, reparenting, paths, component
 * attachment, hook raising) and passes creation, copying, destruction and scene-wide searches on
 * to World. Ownership moves as a unique_ptr: World::detach hands it out, and a parent's child list
 * or attachRoot takes it back. Operations that can change activity compare activeInHierarchy
 * before and after, and tell the World only when the effective state flips. Hooks are raised over
 * a snapshot of handles, because a hook may add or destroy components.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

// ---- statics: forward to the current world ----

GameObject& GameObject::create(std::string name, GameObject* parent) {
    return World::current().create(std::move(name), parent);
}

// The false sets this form apart from the one with a null parent, which passes true to keep the
// original's local values.
GameObject& GameObject::instantiate(const GameObject& original) {
    return World::current().instantiate(original, nullptr, false);
}

GameObject& GameObject::instantiate(const GameObject& original, GameObject* parent) {
    return World::current().instantiate(original, parent, true);
}

GameObject& GameObject::instantiate(const GameObject& original, const vec3& position, const quat& rotation,
                                    GameObject* parent) {
    return World::current().instantiate(original, position, rotation, parent);
}

GameObject& GameObject::instantiate(const GameObject& original, Scene& scene) {
    return scene.world().instantiate(original, scene);
}

// Goes to the object's own world, which need not be the current one; an object without a world is
// left alone.
void GameObject::destroy(GameObject* obj, float delay) {
    if (obj && obj->world_)
        obj->world_->destroy(obj, delay);
}

void GameObject::destroyImmediate(GameObject* obj) {
    if (obj && obj->world_)
        obj->world_->destroyImmediate(obj);
}

GameObject* GameObject::findWithTag(std::string_view tag) {
    return World::current().findWithTag(tag);
}

std::vector<GameObject*> GameObject::findAllWithTag(std::string_view tag) {
    return World::current().findAllWithTag(tag);
}

GameObject* GameObject::findByName(std::string_view name) {
    return World::current().findByName(name);
}

GameObject* GameObject::findByPath(std::string_view path) {
    return World::current().findByPath(path);
}

std::vector<GameObject*> GameObject::all(bool includeInactive) {
    return World::current().allObjects(includeInactive);
}

// ---- identity and activity ----

void GameObject::layer(int l) {
    if (l < 0 || l >= Layers::count) {
        log::error("GameObject \"" + name_ + "\": layer " + std::to_string(l) + " is out of range 0..31");
        return;
    }
    layer_ = l;
}

void GameObject::layerRecursive(int l) {
    layer(l);
    // A refused layer leaves layer_ unchanged, so stopping here logs the error once and not again
    // for each descendant.
    if (layer_ != l)
        return;
    for (auto& c : children_)
        c->layerRecursive(l);
}

// Nothing is cached: each call walks up to the root, so the cost grows with depth.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_)
            return false;
    return true;
}

void GameObject::setActive(bool on) {
    if (activeSelf_ == on)
        return;
    const bool was = activeInHierarchy();
    activeSelf_ = on;
    const bool now = activeInHierarchy();
    // Under an inactive parent both readings are false: the flag is stored, but no hooks run until
    // the ancestors allow it. Prototypes likewise only record the flag.
    if (was == now || prototype_ || !world_ || destroying_)
        return;
    if (now)
        world_->activateTree(*this);
    else
        world_->deactivateTree(*this);
}

void GameObject::keepAcrossLoads() {
    if (prototype_ || !world_ || destroying_)
        return;
    // Must come before the scene_ test below, since scene_ is meaningful only on a root.
    if (parent_)
        setParent(nullptr, Reparent::KeepWorld);
    Scene& kept = world_->scenes().keptScene();
    if (scene_ == &kept)
        return;
    // self owns the whole subtree between these two calls; dropping it would destroy this object.
    auto self = world_->detach(*this);
    world_->attachRoot(std::move(self), kept);
}

bool GameObject::isKeptAcrossLoads() const {
    if (!world_ || prototype_)
        return false;
    const GameObject* r = this;
    while (r->parent_)
        r = r->parent_;
    return r->scene_ == &world_->scenes().keptScene();
}

Scene* GameObject::scene() const {
    const GameObject* r = this;
    while (r->parent_)
        r = r->parent_;
    return r->scene_;
}

// ---- hierarchy ----

GameObject& GameObject::root() {
    GameObject* r = this;
    while (r->parent_)
        r = r->parent_;
    return *r;
}

GameObject* GameObject::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (const auto& c : children_)
        out.push_back(c.get());
    return out;
}

namespace {
// Falls back to 0 when the object is not in the list, the same value as for the first item.
template <typename List> std::size_t indexIn(const List& list, const GameObject* o) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == o)
            return i;
    return 0;
}
// The target is the final index, because the item is erased before it is inserted. Moving A from 0
// to 2 in A, B, C, D gives B, C, A, D; a target of 9 is clamped to 3, the end.
template <typename List> void moveTo(List& list, std::size_t from, std::size_t to) {
    if (list.empty())
        return;
    to = std::min(to, list.size() - 1);
    auto item = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(to), std::move(item));
}
} // namespace

std::size_t GameObject::siblingIndex() const {
    if (parent_)
        return indexIn(parent_->children_, this);
    return scene_ ? indexIn(scene_->roots_, this) : 0;
}

void GameObject::siblingIndex(std::size_t index) {
    if (parent_)
        moveTo(parent_->children_, indexIn(parent_->children_, this), index);
    else if (scene_)
        moveTo(scene_->roots_, indexIn(scene_->roots_, this), index);
}

bool GameObject::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor)
            return true;
    return false;
}

void GameObject::setParent(GameObject* parent, Reparent mode) {
    // A null parent is a no-op only for a root already in a scene; an object with neither parent
    // nor scene goes on to be placed in one.
    if (parent == parent_ && (parent || scene_))
        return;
    // Such a move would make the subtree own itself and cut it off from its scene.
    if (parent && (parent == this || parent->isChildOf(*this))) {
        log::error("setParent: \"" + parent->name_ + "\" is \"" + name_ + "\" or below it");
        return;
    }
    // Also keeps prototypes and live objects from mixing in one tree.
    if (parent && (parent->prototype_ != prototype_ || parent->world_ != world_)) {
        log::error("setParent: \"" + name_ + "\" and \"" + parent->name_ + "\" belong to different worlds");
        return;
    }
    if (!world_ || destroying_)
        return;
    // Pose, activity and scene all depend on the ancestors, so they are read before detach cuts
    // the link.
    const vec3 pos = transform_.position();
    const quat rot = transform_.rotation();
    const vec3 scale = transform_.lossyScale();
    const bool wasActive = activeInHierarchy();
    Scene* home = scene();

    std::unique_ptr<GameObject> self = world_->detach(*this);
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(self));
    } else if (home) {
        // Unparenting keeps the object in the scene it was in; the target scene serves only
        // objects that had none.
        world_->attachRoot(std::move(self), *home);
    } else {
        world_->attachRoot(std::move(self), world_->scenes().targetScene());
    }

    // Runs after the new parent is linked, so the world values are converted against that parent.
    // KeepLocal skips this and the world pose follows the new parent.
    if (mode == Reparent::KeepWorld) {
        transform_.position(pos);
        transform_.rotation(rot);
        const vec3 ps = parent ? parent->transform_.lossyScale() : vec3(1.0f);
        // A world scale of 6 under a parent scale of 2 gives a local 3. On an axis where the
        // parent's scale is 0, the world value is kept to avoid dividing by zero.
        auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
        transform_.localScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
    if (prototype_)
        return;
    // Moving from an inactive parent to an active one activates the subtree, and the reverse
    // deactivates it; with no change in effective state neither call is made.
    const bool nowActive = activeInHierarchy();
    if (wasActive && !nowActive)
        world_->deactivateTree(*this);
    if (!wasActive && nowActive)
        world_->activateTree(*this);
}

// ---- lookups below ----

GameObject* GameObject::findPath(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/a//b/" finds the same object as "a/b".
        if (part.empty())
            continue;
        const GameObject* next = nullptr;
        // The first live sibling with the name is taken and there is no backtracking: if two
        // children are called "a" and only the second holds "b", "a/b" finds nothing.
        for (const auto& c : cur->children_)
            if (!c->destroying_ && c->name_ == part) {
                next = c.get();
                break;
            }
        if (!next)
            return nullptr;
        cur = next;
    }
    return const_cast<GameObject*>(cur);
}

GameObject* GameObject::findDeep(std::string_view name) const {
    if (name_ == name)
        return const_cast<GameObject*>(this);
    // A child being destroyed hides its whole subtree from the search.
    for (const auto& c : children_)
        if (!c->destroying_)
            if (GameObject* f = c->findDeep(name))
                return f;
    return nullptr;
}

// Names are put in front while walking up: "c", then "b/c", then "a/b/c". With a null ancestor, or
// one that is not above this object, the path starts at the root's name.
std::string GameObject::pathFrom(const GameObject* ancestor) const {
    std::string path;
    for (const GameObject* o = this; o && o != ancestor; o = o->parent_)
        path = path.empty() ? o->name_ : o->name_ + "/" + path;
    return path;
}

void GameObject::collectDepthFirst(std::vector<GameObject*>& out, bool includeInactive) const {
    // Returning here cuts off the whole subtree. Objects being destroyed are left out even when
    // inactive ones are wanted.
    if (destroying_ || (!includeInactive && !activeInHierarchy()))
        return;
    out.push_back(const_cast<GameObject*>(this));
    for (const auto& c : children_)
        c->collectDepthFirst(out, includeInactive);
}

// ---- components ----

std::vector<Component*> GameObject::components() const {
    std::vector<Component*> out;
    for (const auto& c : components_)
        if (!c->destroyed_)
            out.push_back(c.get());
    return out;
}

Component* GameObject::addByName(std::string_view typeName) {
    if (!world_)
        return nullptr;
    Component* c = world_->components().create(*this, typeName);
    if (!c)
        log::error("addByName: no component type named \"" + std::string(typeName) + "\"");
    return c;
}

// Takes ownership and wires the component up before any hook can see it: owner, type and cloner
// come first, then bindMethods, then registration with the World. On a prototype it stops after
// bindMethods, and on an inactive object the component is registered but not awakened yet.
Component& GameObject::attach(std::unique_ptr<Component> c, std::type_index type, Component::Cloner cloner) {
    // Taken before c is moved into the list, after which c is empty.
    Component& ref = *c;
    c->owner_ = this;
    c->type_ = type;
    c->cloner_ = cloner;
    components_.push_back(std::move(c));
    ref.bindMethods();
    if (!prototype_ && world_) {
        World::HookScope scope(*world_);
        world_->registerComponent(ref);
        if (activeInHierarchy() && !destroying_)
            world_->awaken(ref);
    }
    return ref;
}

// ---- raising hooks ----

namespace {
// Calls f on each component present at the start. Handles are used in place of raw pointers
// because an earlier call may destroy a later component: its handle then reads null and it is
// skipped. Components added meanwhile are not called in this round.
template <typename F> void forLive(const GameObject& o, World* w, F&& f) {
    if (!w)
        return;
    std::vector<Ref<Component>> list;
    for (Component* c : o.components())
        list.emplace_back(c);
    for (auto& r : list)
        if (Component* c = r.get())
            f(*c);
}
} // namespace

void GameObject::raiseCollisionBegin(const Collision& c) {
    if (!world_)
        return;
    World::HookScope scope(*world_);
    forLive(*this, world_, [&](Component& x) { x.onCollisionBegin(c); });
}

void GameObject::raiseTriggerBegin(Collider& other) {
    if (!world_)
        return;
    World::HookScope scope(*world_);
    forLive(*this, world_, [&](Component& x) { x.onTriggerBegin(other); });
}

void GameObject::raisePointerPress() {
    if (!world_)
        return;
    World::HookScope scope(*world_);
    forLive(*this, world_, [&](Component& x) { x.onPointerPress(); });
}

void GameObject::raiseAfterRender() {
    if (!world_)
        return;
    World::HookScope scope(*world_);
    forLive(*this, world_, [&](Component& x) {
        // Tested just before each call, so a component disabled by an earlier one in the same
        // round is skipped. The other raise methods here do not test this.
        if (x.isActiveAndEnabled())
            x.onAfterRender();
    });
}

bool GameObject::sendMessage(std::string_view name, const std::any& arg) {
    bool received = false;
    if (world_ && !prototype_) {
        World::HookScope scope(*world_);
        // Delivery does not stop at the first receiver; one success among the components is enough
        // for a true result. Prototypes receive nothing and return false.
        forLive(*this, world_, [&](Component& x) {
            if (x.invokeMethod(name, arg))
                received = true;
        });
    }
    if (!received)
        log::debug("sendMessage: nothing on \"" + name_ + "\" receives \"" + std::string(name) + "\"");
    return received;
}

} // namespace engine
