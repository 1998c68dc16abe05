/*
 * Replays the queued presses and releases in arrival order against the list of held keys. A press
 * counts only for a key not held and a release only for one that is, so repeats and stray releases
 * change nothing.
 */
#include "engine/input/KeyTracker.h"

#include <algorithm>

namespace engine {

namespace {
bool contains(const std::vector<int32_t>& v, int32_t key) {
    return std::find(v.begin(), v.end(), key) != v.end();
}
} // namespace

void KeyTracker::press(int32_t key) {
    queue_.push_back({key, true});
}
void KeyTracker::release(int32_t key) {
    queue_.push_back({key, false});
}

void KeyTracker::clear() {
    queue_.clear();
    held_.clear();
    down_.clear();
    up_.clear();
}

void KeyTracker::update() {
    down_.clear();
    up_.clear();
    for (const Pending& p : queue_) {
        if (p.down && !contains(held_, p.key)) { // key repeats are not new presses
            held_.push_back(p.key);
            // Down, up, down in one frame lists the key once in down_ and once in up_, and leaves
            // it held.
            if (!contains(down_, p.key))
                down_.push_back(p.key);
        } else if (!p.down && contains(held_, p.key)) {
            std::erase(held_, p.key);
            if (!contains(up_, p.key))
                up_.push_back(p.key);
        }
    }
    queue_.clear();
}

bool KeyTracker::held(int32_t key) const {
    return contains(held_, key);
}
bool KeyTracker::wentDown(int32_t key) const {
    return contains(down_, key);
}
bool KeyTracker::wentUp(int32_t key) const {
    return contains(up_, key);
}

} // namespace engine
