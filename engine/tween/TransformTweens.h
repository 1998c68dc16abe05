#pragma once
// Tweens of a scene object's transform, tied to the object: they end silently
// when it is destroyed, and TweenManager::kill(targetOf(obj)) ends them.
// Rotations are tweened as Euler angles in degrees, per component, from the
// current angles (in [0, 360)) to the given ones, so a spin to 1800 turns five
// times. All use the manager's default ease unless told otherwise.
//
//   engine::tweens::move(bullet.transform(), hitPos, 0.5f);
//   engine::tweens::rotateLocal(medal.transform(), {0, 1800, 0}, 1.0f).ease(engine::EaseType::CircOut);
//   engine::tweens::delayedCall(0.2f, confirm).target(engine::tweens::targetOf(view));

#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/tween/TweenManager.h"

namespace engine::tweens {

// The key that ties tweens to an object (its instance id).
TweenTarget targetOf(const GameObject& obj);
// Ties a handle to obj: killed with it, ended when it is destroyed.
TweenHandle& bind(TweenHandle& handle, const GameObject& obj);

TweenHandle move(Transform& t, const vec3& to, float duration, TweenManager& m = TweenManager::main());
TweenHandle moveLocal(Transform& t, const vec3& to, float duration, TweenManager& m = TweenManager::main());
TweenHandle rotate(Transform& t, const vec3& eulerTo, float duration, TweenManager& m = TweenManager::main());
TweenHandle rotateLocal(Transform& t, const vec3& eulerTo, float duration,
                        TweenManager& m = TweenManager::main());
TweenHandle scale(Transform& t, const vec3& to, float duration, TweenManager& m = TweenManager::main());

// A value read and written through callbacks, tied to obj: for colours and
// alphas of images, texts, sprites and materials (the owning module supplies
// the getter and setter), or any other property.
template <typename T>
TweenHandle value(const GameObject& obj, std::function<T()> get, std::function<void(const T&)> set, T to,
                  float duration, TweenManager& m = TweenManager::main()) {
    TweenHandle h = m.to<T>(std::move(get), std::move(set), std::move(to), duration);
    return bind(h, obj);
}

// Calls fn after `seconds` of game time, tied to obj.
TweenHandle delayedCall(const GameObject& obj, float seconds, std::function<void()> fn,
                        TweenManager& m = TweenManager::main());

// Ends every tween and delayed call tied to obj; see TweenManager::kill.
int kill(const GameObject& obj, bool complete = false, TweenManager& m = TweenManager::main());

}  // namespace engine::tweens
