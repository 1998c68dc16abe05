#pragma once
// A small multicast event: listeners are called in the order they were added.
// A listener may remove itself (or others) while the event is being raised.

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token add(Handler h) {
        Token t = ++next_;
        handlers_.push_back({t, std::move(h)});
        return t;
    }

    void remove(Token t) {
        for (auto& e : handlers_)
            if (e.token == t) e.handler = nullptr;
        if (depth_ == 0) compact();
    }

    void clear() {
        for (auto& e : handlers_) e.handler = nullptr;
        if (depth_ == 0) handlers_.clear();
    }

    bool empty() const {
        for (const auto& e : handlers_)
            if (e.handler) return false;
        return true;
    }

    void operator()(Args... args) {
        ++depth_;
        // Handlers added while raising are not called this time.
        const std::size_t n = handlers_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (handlers_[i].handler) {
                Handler h = handlers_[i].handler;  // a copy survives self-removal
                h(args...);
            }
        }
        if (--depth_ == 0) compact();
    }

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    void compact() {
        std::erase_if(handlers_, [](const Entry& e) { return !e.handler; });
    }
    std::vector<Entry> handlers_;
    Token next_ = 0;
    int depth_ = 0;
};

}  // namespace engine
