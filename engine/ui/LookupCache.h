#pragma once
// A remembered component lookup. Copies start empty, so a component copied
// by instantiate never keeps pointing into the original's tree.

#include "engine/scene/Ref.h"

namespace engine::ui {

template <typename T> class LookupCache {
public:
    LookupCache() = default;
    LookupCache(const LookupCache&) {}
    LookupCache& operator=(const LookupCache&) {
        ref_.reset();
        key_ = nullptr;
        return *this;
    }

    // The remembered value for `key` while it lives; else `find()` again.
    template <typename F> T* get(const void* key, F&& find) const {
        if (key != key_ || !ref_) {
            ref_.reset(find());
            key_ = key;
        }
        return ref_.get();
    }

private:
    mutable Ref<T> ref_;
    mutable const void* key_ = nullptr;
};

} // namespace engine::ui
