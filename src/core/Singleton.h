#pragma once
// The plain lazy singleton: Instance() makes the one T on first use through
// its argument-less constructor, which may be private when T befriends
// Singleton<T>. Main thread only, as every singleton of the game is created
// there before any worker uses it.

#include <memory>

template <typename T>
class Singleton {
public:
    static T* Instance() {
        if (!_instance) _instance.reset(new T());  // T's constructor may be private
        return _instance.get();
    }
    // Whether the instance exists, without making it.
    static bool HasInstance() { return _instance != nullptr; }
    // Destroys the instance; the next Instance() makes a new one. For tests
    // and orderly shutdown only.
    static void DestroyInstance() { _instance.reset(); }

private:
    static inline std::unique_ptr<T> _instance;
};
