/*
 * Keeps one process-wide list of enabled animation components and steps those of a given world
 * when its frame loop reaches the animation stage. Components enter and leave through enlist and
 * forget; stepAll filters by world, since the lists are shared by all worlds. Within a step,
 * Animation components run before Animators.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct Enlisted {
    std::vector<Ref<Animation>> animations;
    std::vector<Ref<Animator>> animators;
};

Enlisted& enlisted() {
    static Enlisted list;
    return list;
}

template <typename T>
void add(std::vector<Ref<T>>& list, T& c) {
    // Enlisting twice keeps the first place in the order and prevents a double step per frame.
    if (std::find_if(list.begin(), list.end(), [&](const Ref<T>& r) { return r.address() == &c; }) == list.end())
        list.emplace_back(&c);
}

template <typename T>
void remove(std::vector<Ref<T>>& list, const T& c) {
    std::erase_if(list, [&](const Ref<T>& r) { return r.address() == &c || r.expired(); });
}

template <typename T>
void stepAll(const std::vector<Ref<T>>& list, World& world, float dt) {
    // Changes to the list during the loop touch only the original, so iteration stays valid; a
    // component of the same type enabled meanwhile waits for the next step, and one disabled
    // meanwhile is skipped by the check below.
    const std::vector<Ref<T>> snapshot = list;  // steps may enable or destroy others
    for (const auto& ref : snapshot) {
        T* c = ref.get();
        if (c && c->gameObject().world() == &world && c->isActiveAndEnabled()) c->step(dt);
    }
}

}  // namespace

void AnimationSystem::registerComponents(ComponentRegistry& registry) {
    registry.add<Animation>("Animation");
    registry.add<Animator>("Animator");
}

FrameLoop::Token AnimationSystem::install(World& world) {
    // The system holds a plain pointer, so the world has to outlive its registration.
    World* w = &world;
    return world.loop().addSystem(Stage::Animation, [w] { step(*w, w->time().deltaTime()); });
}

void AnimationSystem::step(World& world, float dt) {
    stepAll(enlisted().animations, world, dt);
    stepAll(enlisted().animators, world, dt);
}

void AnimationSystem::enlist(Animation& a) { add(enlisted().animations, a); }
void AnimationSystem::enlist(Animator& a) { add(enlisted().animators, a); }
void AnimationSystem::forget(const Animation& a) { remove(enlisted().animations, a); }
void AnimationSystem::forget(const Animator& a) { remove(enlisted().animators, a); }

}  // namespace engine
