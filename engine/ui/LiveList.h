#pragma once
// The live, enabled components of one kind (canvases, scroll views), kept
// as they are enabled and disabled so that the UI system need not search
// every object each frame. Destroyed ones drop out on their own.

#include <algorithm>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine::ui {

template <typename T> class LiveList {
public:
    void add(T* c) {
        remove(c);
        items_.emplace_back(c);
    }
    void remove(T* c) {
        std::erase_if(items_, [c](const Ref<T>& r) { return !r || r.get() == c; });
    }
    // The live ones, in the order they were enabled.
    std::vector<T*> snapshot() {
        std::erase_if(items_, [](const Ref<T>& r) { return !r; });
        std::vector<T*> out;
        out.reserve(items_.size());
        for (const Ref<T>& r : items_)
            out.push_back(r.get());
        return out;
    }

private:
    std::vector<Ref<T>> items_;
};

} // namespace engine::ui
