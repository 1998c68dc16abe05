#pragma once
// A component singleton: MonoSingleton<T>::Instance() finds the active T in
// the open scenes, or creates a scene object "_" + T's class name with a T on
// it. A second T that comes to life destroys its whole scene object at once
// and never runs OnAwake. Main thread only.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "src/core/TypeName.h"

template <typename T>
class MonoSingleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (!_instance) _instance = engine::GameObject::findFirst<T>();
        if (!_instance) engine::GameObject::create(hostName()).template add<T>();
        return _instance.get();
    }

    // The same search, creating nothing; may be nullptr.
    static T* Instance_noneCreate() {
        if (!_instance) _instance = engine::GameObject::findFirst<T>();
        return _instance.get();
    }

    void onCreate() final {
        if (!_instance) {
            _instance = static_cast<T*>(this);
        } else if (_instance.get() != this) {
            engine::GameObject::destroyImmediate(&gameObject());
            return;
        }
        OnAwake();
    }

protected:
    MonoSingleton() = default;
    MonoSingleton(const MonoSingleton& o) : engine::Behaviour(o) {}
    virtual void OnAwake() {}

private:
    // "_" + the class name.
    static std::string hostName() {
        std::string name(1, '_');
        name.append(Tarvo::Util::plainTypeName<T>());
        return name;
    }

    static inline engine::Ref<T> _instance;
};
