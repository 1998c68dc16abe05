#pragma once
// Key state per frame: held, went down this frame, went up this frame.
// Keys are SDL key codes; presses and releases are queued and applied in
// update(), so "went down" holds for exactly one frame.

#include <cstdint>
#include <vector>

namespace engine {

class KeyTracker {
public:
    void press(int32_t key);
    void release(int32_t key);
    void update();
    void clear();

    bool held(int32_t key) const;
    bool wentDown(int32_t key) const;
    bool wentUp(int32_t key) const;

private:
    struct Pending {
        int32_t key;
        bool down;
    };
    std::vector<Pending> queue_;
    std::vector<int32_t> held_, down_, up_;
};

} // namespace engine
