/*
 * Builds tweens whose callbacks reach a transform through a Ref to its object, never through a
 * stored Transform reference. The property functions differ only in the getter and setter they
 * hand to transformTween, which creates the tween in the manager and passes it to bind. bind adds
 * the target key that kill uses and the alive check that Tween consults before applying anything.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/scene/Ref.h"

namespace engine::tweens {
namespace {

// Reads and writes one vec3 property of a transform while its object lives.
template <typename Get, typename Set>
TweenHandle transformTween(Transform& t, const vec3& to, float duration, TweenManager& m, Get get, Set set) {
    // Captured by value in both lambdas, which outlive this call and test it again on each use.
    Ref<GameObject> obj(t.gameObject());
    TweenHandle h = m.to<vec3>(
        [obj, get]() -> vec3 { return obj ? get(obj->transform()) : vec3(0.0f); },
        [obj, set](const vec3& v) {
            if (obj) set(obj->transform(), v);
        },
        to, duration);
    return bind(h, t.gameObject());
}

}  // namespace

TweenTarget targetOf(const GameObject& obj) { return obj.instanceId(); }

TweenHandle& bind(TweenHandle& handle, const GameObject& obj) {
    // The cast is only there to build the Ref; the object is not modified through it.
    Ref<GameObject> ref(const_cast<GameObject*>(&obj));
    return handle.target(targetOf(obj), [ref] { return static_cast<bool>(ref); });
}

TweenHandle move(Transform& t, const vec3& to, float duration, TweenManager& m) {
    return transformTween(
        t, to, duration, m, [](const Transform& x) { return x.position(); },
        [](Transform& x, const vec3& v) { x.position(v); });
}

TweenHandle moveLocal(Transform& t, const vec3& to, float duration, TweenManager& m) {
    return transformTween(
        t, to, duration, m, [](const Transform& x) { return x.localPosition(); },
        [](Transform& x, const vec3& v) { x.localPosition(v); });
}

// Angles are blended as plain numbers, not along the shortest turn: from 350 to 10 goes back
// through 340 degrees, while a target of 370 goes forward by 20.
TweenHandle rotate(Transform& t, const vec3& eulerTo, float duration, TweenManager& m) {
    return transformTween(
        t, eulerTo, duration, m, [](const Transform& x) { return x.eulerAngles(); },
        [](Transform& x, const vec3& v) { x.eulerAngles(v); });
}

TweenHandle rotateLocal(Transform& t, const vec3& eulerTo, float duration, TweenManager& m) {
    return transformTween(
        t, eulerTo, duration, m, [](const Transform& x) { return x.localEulerAngles(); },
        [](Transform& x, const vec3& v) { x.localEulerAngles(v); });
}

TweenHandle scale(Transform& t, const vec3& to, float duration, TweenManager& m) {
    return transformTween(
        t, to, duration, m, [](const Transform& x) { return x.localScale(); },
        [](Transform& x, const vec3& v) { x.localScale(v); });
}

// If obj is destroyed before the time is up, fn is not called.
TweenHandle delayedCall(const GameObject& obj, float seconds, std::function<void()> fn, TweenManager& m) {
    TweenHandle h = m.delayedCall(seconds, std::move(fn));
    return bind(h, obj);
}

int kill(const GameObject& obj, bool complete, TweenManager& m) { return m.kill(targetOf(obj), complete); }

}  // namespace engine::tweens
