#pragma once
// A dictionary that keeps its keys in the order they were first stored since
// it was last emptied. Storing under a key already present replaces the value
// and keeps the key's place. Every enumeration follows that order.

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace Tarvo::Data {

template <class K, class V> class OrderedDictionary {
public:
    // Stores value under key: a new key goes last, a known one keeps its place.
    void set(const K& key, V value) {
        auto [it, inserted] = index_.try_emplace(key, entries_.size());
        if (inserted)
            entries_.emplace_back(key, std::move(value));
        else
            entries_[it->second].second = std::move(value);
    }

    // The value stored under key, or nullptr.
    const V* find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool contains(const K& key) const { return index_.count(key) != 0; }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }

    std::vector<K> keys() const {
        std::vector<K> out;
        out.reserve(entries_.size());
        for (const auto& e : entries_)
            out.push_back(e.first);
        return out;
    }

    // (key, value) pairs in table order.
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<std::pair<K, V>> entries_;
    std::map<K, std::size_t> index_;
};

} // namespace Tarvo::Data
