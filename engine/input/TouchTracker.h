#pragma once
// Turns pointer events (real fingers, the mouse, injected touches) into the
// per-frame touch list. Events are queued as they arrive and applied in
// update(), once per frame. A touch is in phase Began in its first frame and
// Ended/Canceled in the frame it lifts, and leaves the list the frame after.
// A lift that arrives in the same frame as its press waits one frame, so a
// touch is never reported as began and ended in one frame.

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/Touch.h"

namespace engine {

// Where a pointer comes from; with the raw id it names one physical pointer.
struct PointerKey {
    enum class Source { Finger, Mouse, Injected };
    Source source = Source::Finger;
    int64_t device = 0;
    int64_t id = 0;
    bool operator==(const PointerKey&) const = default;
};

class TouchTracker {
public:
    void down(PointerKey key, glm::vec2 position);
    void move(PointerKey key, glm::vec2 position);
    void up(PointerKey key, glm::vec2 position);
    void cancel(PointerKey key);

    // Applies the queued events; `now` is real (unscaled) time in seconds.
    void update(double now);

    const std::vector<Touch>& touches() const { return touches_; }
    void clear();

    // Taps closer than this in time and distance count up the tap count.
    static constexpr double kMultiTapSeconds = 0.5;
    static constexpr float kMultiTapPixels = 40.0f;

private:
    enum class Kind { Down, Move, Up, Cancel };
    struct Pending {
        Kind kind;
        PointerKey key;
        glm::vec2 position;
    };
    struct Live {
        PointerKey key;
        double lastChange = 0.0;
    };

    bool apply(const Pending& ev, double now); // false: must wait for the next frame
    bool applyDown(const Pending& ev, double now);
    void applyMove(Touch& t, glm::vec2 position);
    bool applyLift(Touch& t, const Pending& ev);
    int find(PointerKey key) const;
    int32_t freeFingerId() const;
    int32_t tapCountAt(glm::vec2 position, double now) const;
    void dropLifted();

    std::vector<Pending> queue_;
    std::vector<Touch> touches_;
    std::vector<Live> live_; // parallel to touches_
    glm::vec2 lastTapPosition_{0.0f};
    double lastTapTime_ = -1e9;
    int32_t lastTapCount_ = 0;
};

} // namespace engine
