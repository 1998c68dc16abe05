#pragma once
// engine::Ref<T>: a weak, generation-checked handle to a scene object or a
// component. It reads as empty (get() == nullptr, false in a test) as soon as
// the object it names is destroyed; it never dangles. Copyable, cheap, and
// comparable. Main thread only.

#include <cstddef>
#include <type_traits>

#include "engine/scene/Object.h"

namespace engine {

template <typename T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { reset(p); }
    Ref(T& p) { reset(&p); }
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) { reset(other.get()); }

    void reset(T* p = nullptr) {
        ptr_ = p;
        handle_ = p ? static_cast<const Object*>(p)->handle() : detail::Handle{};
    }

    // The object, or nullptr when it was never set or has been destroyed.
    T* get() const {
        if (!ptr_)
            return nullptr;
        return Object::resolve(handle_) ? ptr_ : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // True when set once but the object is gone.
    bool expired() const { return ptr_ && !get(); }
    // The handle as set, even after destruction (for comparisons and maps).
    detail::Handle handle() const { return handle_; }
    // The pointer as set, without a liveness check: only for identity tests.
    const void* address() const { return ptr_; }

    bool operator==(const Ref& o) const { return handle_ == o.handle_; }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* ptr_ = nullptr;
    detail::Handle handle_;
};

} // namespace engine
