#pragma once
// A stack of reusable objects: New() hands back a stored object (reset) or a
// fresh one, Store() puts one back, AutoResize() trims a pool that has grown
// to twice its initial size.

#include <memory>
#include <vector>

class IReusedObj {
public:
    virtual ~IReusedObj() = default;
    virtual void Reset() = 0;
};

template <typename T>
class ReusedPool {
public:
    explicit ReusedPool(int initialBufferSize) : BUFFER_SIZE(initialBufferSize) {
        if (initialBufferSize > 0) m_objectStack.reserve(static_cast<size_t>(initialBufferSize));
    }

    int Count() const { return static_cast<int>(m_objectStack.size()); }

    // A fresh T (not reset) when empty; otherwise the top object, reset.
    std::unique_ptr<T> New() {
        if (m_objectStack.empty()) return std::make_unique<T>();
        std::unique_ptr<T> obj = std::move(m_objectStack.back());
        m_objectStack.pop_back();
        if (!obj) obj = std::make_unique<T>();
        obj->Reset();
        return obj;
    }

    void Store(std::unique_ptr<T> obj) {
        if (obj) m_objectStack.push_back(std::move(obj));
    }

    void AutoResize() {
        if (Count() < 2 * BUFFER_SIZE) return;
        while (Count() > BUFFER_SIZE) m_objectStack.pop_back();
    }

private:
    std::vector<std::unique_ptr<T>> m_objectStack;
    int BUFFER_SIZE;
};
