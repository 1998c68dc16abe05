#pragma once
// A tween made of other tweens placed on one timeline: appended one after
// another, joined to run beside the last one appended, or inserted at a time.
// A tween put into a sequence leaves its manager's list and is driven by the
// sequence only. A sequence plays its timeline linearly (its own ease is
// Linear) and once: loops of a sequence are not supported. A child that
// repeats forever counts with a single pass.
//
// Children are placed in the order they were added; each one reads its start
// values when the timeline reaches it, so "spin to 1800, then to 720" works.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Sequence final : public Tween {
public:
    static std::shared_ptr<Sequence> create();

    void append(const std::shared_ptr<Tween>& tween);
    void join(const std::shared_ptr<Tween>& tween);
    void insert(float time, const std::shared_ptr<Tween>& tween);
    void appendInterval(float seconds);
    void appendCallback(std::function<void()> fn);

private:
    struct Item {
        float start;
        std::shared_ptr<Tween> tween;
    };
    void place(float time, const std::shared_ptr<Tween>& tween);
    void apply(float e, int loop) override;

    std::vector<Item> items_;
    float end_ = 0.0f;        // end of everything placed so far
    float lastStart_ = 0.0f;  // start of the last appended item
};

// A handle to a sequence with its building calls. Building calls on an expired
// handle, or with an empty tween handle, do nothing.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(const std::shared_ptr<Sequence>& seq) : TweenHandle(seq), seq_(seq) {}

    SequenceHandle& append(const TweenHandle& tween);
    SequenceHandle& join(const TweenHandle& tween);
    SequenceHandle& insert(float time, const TweenHandle& tween);
    SequenceHandle& appendInterval(float seconds);
    SequenceHandle& appendCallback(std::function<void()> fn);

private:
    std::weak_ptr<Sequence> seq_;
};

}  // namespace engine
