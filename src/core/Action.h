#pragma once
// An action without arguments that has an identity, so that a queued action
// can be found again and removed. Copies of one Action are equal; two Actions
// made separately from lambdas are not. Action::bind(obj, &T::method) gives
// the identity "same target, same method", as delegates compare.

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

namespace Tarvo::Util {

class Action {
public:
    Action() = default;
    template <typename F>
        requires(std::is_invocable_r_v<void, F &> && !std::is_same_v<std::decay_t<F>, Action>)
    Action(F&& fn)  // NOLINT: implicit, so lambdas can be passed directly
        : fn_(std::forward<F>(fn)) {
        if (fn_) id_ = nextId();
    }

    template <typename T>
    static Action bind(T* target, void (T::*method)()) {
        Action a;
        if (!target || !method) return a;
        a.fn_ = [target, method] { (target->*method)(); };
        a.target_ = target;
        static_assert(sizeof(method) <= sizeof(a.method_));
        std::memcpy(a.method_.data(), &method, sizeof(method));
        return a;
    }

    void operator()() const { fn_(); }
    explicit operator bool() const { return static_cast<bool>(fn_); }

    friend bool operator==(const Action& a, const Action& b) {
        if (!a.fn_ || !b.fn_) return !a.fn_ && !b.fn_;
        if (a.target_ || b.target_) return a.target_ == b.target_ && a.method_ == b.method_;
        return a.id_ == b.id_;
    }

private:
    static uint64_t nextId() {
        static std::atomic<uint64_t> counter{0};
        return ++counter;
    }

    std::function<void()> fn_;
    const void* target_ = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method_{};
    uint64_t id_ = 0;
};

}  // namespace Tarvo::Util
