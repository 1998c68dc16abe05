#pragma once
// A component singleton that registers itself and is never created on
// demand: the latest T to come to life is the instance, and it is forgotten
// when destroyed (OnDestroyed runs then, unless the application is quitting).

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

template <typename T>
class VolatileMonoSingleton : public engine::Behaviour {
public:
    static T* Instance_noneCreate() { return _instance.get(); }

    void onCreate() final {
        _instance = static_cast<T*>(this);
        OnAwaken();
    }
    void onAppQuit() override { _is_quit = true; }
    void onDestroyed() final {
        if (_instance.get() == this) _instance = nullptr;
        if (!_is_quit) OnDestroyed();
    }

protected:
    VolatileMonoSingleton() = default;
    VolatileMonoSingleton(const VolatileMonoSingleton& o) : engine::Behaviour(o) {}
    virtual void OnAwaken() {}
    virtual void OnDestroyed() {}

private:
    static inline engine::Ref<T> _instance;
    bool _is_quit = false;
};
