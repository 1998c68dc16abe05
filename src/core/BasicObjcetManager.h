#pragma once
// A keyed registry: one value per key.

#include <map>
#include <utility>

namespace Tarvo::Entity {

template <typename K, typename V>
class BasicObjcetManager {
public:
    // Stores `value` under `key`, replacing an earlier one; true when new.
    bool signIn(const K& key, V value) {
        auto [it, inserted] = collection.insert_or_assign(key, std::move(value));
        (void)it;
        return inserted;
    }
    // Removes the key; true when it was there.
    bool signOut(const K& key) { return collection.erase(key) != 0; }

    // The value under `key`, or nullptr.
    const V* find(const K& key) const {
        auto it = collection.find(key);
        return it == collection.end() ? nullptr : &it->second;
    }
    bool contains(const K& key) const { return collection.count(key) != 0; }
    size_t size() const { return collection.size(); }

protected:
    std::map<K, V> collection;
};

}  // namespace Tarvo::Entity
