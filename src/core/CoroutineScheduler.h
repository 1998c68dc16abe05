#pragma once
// The game's own routine scheduler (distinct from the engine's routines): a
// routine is a C++20 coroutine (Fiber) that co_yields what it waits for:
//   co_yield {} or 1   the next pass; co_yield N (integer) N frames later
//   co_yield S (float)  S seconds of game time later
//   co_yield node       until the routine of that node has ended
// A routine started now takes its first step at the next pass, not at once.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Tarvo::Framework {

class CoroutineNode;

// What a routine yields: a tagged value.
class YieldValue {
public:
    enum class Kind { None, Frames, Seconds, Node, AssetBundleRequest, Unsupported };

    YieldValue() = default;
    template <typename I>
        requires(std::is_integral_v<I> && !std::is_same_v<I, bool>)
    YieldValue(I frames)  // NOLINT: implicit, for co_yield 3
        : kind_(Kind::Frames), frames_(static_cast<int32_t>(frames)) {}
    template <typename F>
        requires std::is_floating_point_v<F>
    YieldValue(F seconds)  // NOLINT: implicit, for co_yield 0.5f
        : kind_(Kind::Seconds), seconds_(static_cast<float>(seconds)) {}
    YieldValue(std::shared_ptr<CoroutineNode> node)  // NOLINT: implicit, for co_yield node
        : kind_(node ? Kind::Node : Kind::None), node_(std::move(node)) {}
    // Anything else is carried with its type name and refused by the scheduler.
    template <typename T>
        requires(!std::is_arithmetic_v<std::decay_t<T>> &&
                 !std::is_convertible_v<const T&, std::shared_ptr<CoroutineNode>>)
    YieldValue(const T&)  // NOLINT
        : kind_(Kind::Unsupported), typeName_(demangle(typeid(T).name())) {}
    YieldValue(bool) : kind_(Kind::Unsupported), typeName_("bool") {}

    // The engine's asset-bundle creation request: logged, no wait.
    static YieldValue AssetBundleRequest() {
        YieldValue v;
        v.kind_ = Kind::AssetBundleRequest;
        v.typeName_ = "AssetBundleCreateRequest";
        return v;
    }

    Kind kind() const { return kind_; }
    int32_t frames() const { return frames_; }
    float seconds() const { return seconds_; }
    const std::shared_ptr<CoroutineNode>& node() const { return node_; }
    const std::string& typeName() const { return typeName_; }

private:
    static std::string demangle(const char* name);

    Kind kind_ = Kind::None;
    int32_t frames_ = 0;
    float seconds_ = 0.0f;
    std::shared_ptr<CoroutineNode> node_;
    std::string typeName_;
};

// A resumable routine: a coroutine yielding YieldValues. Move-only.
class Fiber {
public:
    struct promise_type {
        YieldValue current;
        std::exception_ptr error;

        Fiber get_return_object() { return Fiber(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(YieldValue v) {
            current = std::move(v);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Fiber() = default;
    Fiber(Fiber&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Fiber& operator=(Fiber&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;
    ~Fiber() { reset(); }

    explicit operator bool() const { return static_cast<bool>(h_); }

    // Runs to the next yield; false when the routine has ended. A failure
    // inside the routine is rethrown here.
    bool MoveNext();
    const YieldValue& Current() const { return h_.promise().current; }

private:
    explicit Fiber(std::coroutine_handle<promise_type> h) : h_(h) {}
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    std::coroutine_handle<promise_type> h_;
};

class CoroutineNode {
public:
    explicit CoroutineNode(Fiber f) : fiber(std::move(f)) {}

    bool Finished() const { return finished; }

private:
    friend class CoroutineScheduler;
    std::weak_ptr<CoroutineNode> listPrevious;
    std::shared_ptr<CoroutineNode> listNext;
    Fiber fiber;
    bool finished = false;
    int32_t waitForFrame = -1;
    float waitForTime = -1.0f;
    std::shared_ptr<CoroutineNode> waitForCoroutine;
};

class CoroutineScheduler {
public:
    static constexpr float Approximate = 0.001f;

    // Nothing for an empty routine; otherwise its node, put at the head of
    // the list. Its first step runs at the next UpdateAllCoroutines.
    std::shared_ptr<CoroutineNode> StartCoroutine(Fiber fiber);

    // One pass: steps every node whose wait is over. Nodes added during the
    // pass are first handled in the next one. A routine that fails or yields
    // an unsupported value is logged and ended; the pass goes on.
    void UpdateAllCoroutines(int32_t frame, float time);

    void StopAllCoroutines();
    bool HasCoroutines() const { return first != nullptr; }

    ~CoroutineScheduler() { StopAllCoroutines(); }

private:
    bool ready(CoroutineNode& node) const;
    void step(const std::shared_ptr<CoroutineNode>& node);
    void wait(CoroutineNode& node, const YieldValue& y);
    void finish(const std::shared_ptr<CoroutineNode>& node);

    std::shared_ptr<CoroutineNode> first;
    int32_t currentFrame = 0;
    float currentTime = 0.0f;
    uint64_t generation_ = 0;
};

}  // namespace Tarvo::Framework
