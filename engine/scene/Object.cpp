#include "engine/scene/Object.h"

#include <vector>

namespace engine {
namespace {

// The process-wide handle table. Slots are reused through a free list; each
// release bumps the generation so older handles stop matching.
class HandleTable {
public:
    // Never destroyed: objects owned by other statics (asset caches,
    // singletons) may be released in the exit handlers, and a table created
    // after them would already be gone by then.
    static HandleTable& instance() {
        static HandleTable* const table = new HandleTable;
        return *table;
    }

    detail::Handle acquire(Object* o) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.push_back({});
        }
        slots_[index].object = o;
        return {index, slots_[index].generation};
    }

    void release(detail::Handle h) {
        if (h.index >= slots_.size() || slots_[h.index].generation != h.generation)
            return;
        slots_[h.index].object = nullptr;
        ++slots_[h.index].generation;
        free_.push_back(h.index);
    }

    Object* resolve(detail::Handle h) const {
        if (h.index >= slots_.size())
            return nullptr;
        const Slot& s = slots_[h.index];
        return s.generation == h.generation ? s.object : nullptr;
    }

    std::uint32_t nextId() {
        // Ids 0 (none) and 1 (reserved for results without an object) are never used.
        if (nextId_ < 2)
            nextId_ = 2;
        return nextId_++;
    }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1; // generation 0 is the empty handle's
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::uint32_t nextId_ = 2;
};

} // namespace

Object::Object() : handle_(HandleTable::instance().acquire(this)), id_(HandleTable::instance().nextId()) {}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    HandleTable::instance().release(handle_);
}

void Object::retire() {
    HandleTable::instance().release(handle_);
}

Object* Object::resolve(detail::Handle h) {
    return HandleTable::instance().resolve(h);
}

} // namespace engine
