#pragma once
// The common base of scene objects and components: a unique instance id and a
// generation-checked handle slot, so that `Ref<T>` can tell whether the object
// still exists. Objects live on the main thread only.

#include <cstdint>

namespace engine {

namespace detail {
// A slot in the process-wide handle table. The generation changes every time
// the slot is freed, so a stale handle never matches a later object.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool operator==(const Handle&) const = default;
};
class Object;
} // namespace detail

class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    // Unique and non-zero among live objects and components; never 1 (the id 1
    // is reserved by game results that do not belong to an object).
    std::uint32_t instanceId() const { return id_; }
    // True once a destroy was asked for (deferred or delayed and now due) and
    // before it took effect at the end of the frame.
    bool isDestroyPending() const { return destroyPending_; }

    detail::Handle handle() const { return handle_; }
    // The live object of a handle, or nullptr.
    static Object* resolve(detail::Handle h);

protected:
    Object();
    // A copy is a new object: fresh id and handle, nothing else copied.
    Object(const Object&);

private:
    friend class World;
    friend class GameObject;
    friend class Component;
    // Frees the handle at once: every Ref to this object reads empty from now
    // on, even while the memory waits to be released.
    void retire();
    detail::Handle handle_;
    std::uint32_t id_ = 0;
    bool destroyPending_ = false;
};

} // namespace engine
