#pragma once
// A capacity-bounded cache that evicts the least recently used entry, handing
// every entry that leaves it to an optional dispose callback. Thread-safe: the
// lock is re-entrant, as value generators and dispose callbacks run under it.

#include <functional>
#include <list>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace LruCache {

template <typename K, typename V>
struct LruCacheItem {
    LruCacheItem(K key, V value) : Key(std::move(key)), Value(std::move(value)) {}
    const K Key;
    V Value;
};

template <typename K, typename V>
class LruCache {
public:
    using Dispose = std::function<void(V&)>;

    explicit LruCache(int capacity, Dispose dispose = nullptr)
        : dispose_(std::move(dispose)), capacity_(capacity) {}
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    int Capacity() const { return capacity_; }
    int Count() const {
        std::lock_guard<std::recursive_mutex> g(lock_);
        return static_cast<int>(cacheMap_.size());
    }

    // On a hit gives the value, marks it most recently used and returns true;
    // on a miss gives V{} and returns false.
    bool TryGetValue(const K& key, V& value) {
        std::lock_guard<std::recursive_mutex> g(lock_);
        auto it = cacheMap_.find(key);
        if (it == cacheMap_.end()) {
            value = V{};
            return false;
        }
        touch(it->second);
        value = it->second->Value;
        return true;
    }

    // On a miss the generator runs first; only then is room made.
    V Get(const K& key, const std::function<V()>& valueGenerator) {
        std::lock_guard<std::recursive_mutex> g(lock_);
        auto it = cacheMap_.find(key);
        if (it != cacheMap_.end()) {
            touch(it->second);
            return it->second->Value;
        }
        V value = valueGenerator();
        insert(key, value);
        return value;
    }

    // A key already in the cache is refused with std::invalid_argument and
    // the cache is left as it was.
    void Add(const K& key, V value) {
        std::lock_guard<std::recursive_mutex> g(lock_);
        if (cacheMap_.count(key) != 0) throw std::invalid_argument("LruCache: an item with the same key has already been added");
        insert(key, std::move(value));
    }

    // Evicts every entry, least recently used first.
    void Clear() {
        std::lock_guard<std::recursive_mutex> g(lock_);
        while (!lruList_.empty()) RemoveFirst();
    }

private:
    using Item = LruCacheItem<K, V>;
    using Node = typename std::list<Item>::iterator;

    void touch(Node node) { lruList_.splice(lruList_.end(), lruList_, node); }

    void insert(const K& key, V value) {
        if (static_cast<int>(cacheMap_.size()) >= capacity_ && !lruList_.empty()) RemoveFirst();
        lruList_.emplace_back(key, std::move(value));
        cacheMap_.emplace(key, std::prev(lruList_.end()));
    }

    // Removes the least recently used entry, then hands its value to dispose.
    void RemoveFirst() {
        Item item = std::move(lruList_.front());
        cacheMap_.erase(item.Key);
        lruList_.pop_front();
        if (dispose_) dispose_(item.Value);
    }

    mutable std::recursive_mutex lock_;
    std::unordered_map<K, Node> cacheMap_;
    std::list<Item> lruList_;
    Dispose dispose_;
    const int capacity_;
};

}  // namespace LruCache
