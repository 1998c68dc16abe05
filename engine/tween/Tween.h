#pragma once
// One scheduled tween: a delay, then `loops` passes of `duration` seconds, each
// applying an eased progress to whatever the tween drives (a value setter, a
// sequence of other tweens, or nothing at all for a delayed call).
//
// Tweens are owned by a TweenManager (or by the Sequence they were put in) and
// reached through TweenHandle, which reads as inactive once the tween is gone.
//
// Timing: the delay is waited once, before the first pass. The tween "starts"
// at the first update after the delay (start values are read then). At the end
// of the last pass the end value is applied exactly and onComplete fires.
// A tween bound to a target whose alive check fails ends silently (no apply, no
// onComplete) at its next update.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/Easing.h"

namespace engine {

enum class LoopType {
    Restart,      // every pass runs from the start value to the end value
    PingPong,     // odd passes run back from the end value to the start value
    Incremental,  // every pass continues from where the last one ended
};

enum class TweenStatus { Waiting, Playing, Paused, Completed, Killed };

// Identifies what a tween is tied to (an object's instance id, or any key the
// caller chooses); 0 means "not tied".
using TweenTarget = std::uint64_t;

class Tween {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Configuration; meant to be set before the tween starts.
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;  // -1 repeats forever
    LoopType loopType = LoopType::Restart;
    EaseType easeType = kDefaultEase;
    bool unscaledTime = false;
    TweenTarget target = 0;
    std::function<bool()> alive;  // empty: always alive
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    TweenStatus status() const { return status_; }
    bool active() const { return status_ != TweenStatus::Completed && status_ != TweenStatus::Killed; }
    // Seconds played since the delay ended (across passes).
    float elapsed() const { return elapsed_; }
    // delay + duration * loops; infinite for endless loops.
    float totalLength() const;
    // The pass now playing, from 0.
    int completedLoops() const { return loopIndex_; }

    // Advances by dt seconds; a no-op unless waiting or playing.
    void step(float dt);
    void pause();
    void resume();
    // Ends the tween; with complete, first jumps to the end (applying the end
    // value and firing onComplete) as if it had run out.
    void kill(bool complete = false);

    // Places the tween at `time` seconds from its creation (delay included),
    // starting or completing it on the way; used by sequences.
    void seek(float time);

protected:
    Tween() = default;
    // Called once when the tween starts, before the first apply.
    virtual void begin() {}
    // Applies eased progress e (0..1 within a pass) of pass `loop`.
    virtual void apply(float e, int loop) = 0;

private:
    friend class Sequence;
    friend class TweenManager;

    bool targetGone() const { return alive && !alive(); }
    void start();
    void applyAt(float playTime);
    void finish();

    TweenStatus status_ = TweenStatus::Waiting;
    TweenStatus beforePause_ = TweenStatus::Waiting;
    bool started_ = false;
    float waited_ = 0.0f;
    float elapsed_ = 0.0f;
    int loopIndex_ = 0;
    bool nested_ = false;  // owned by a sequence, no longer stepped by its manager
};

// A tween that drives nothing: a delayed call, or a pause inside a sequence.
class IntervalTween final : public Tween {
public:
    static std::shared_ptr<IntervalTween> create(float seconds);

private:
    void apply(float, int) override {}
};

}  // namespace engine
