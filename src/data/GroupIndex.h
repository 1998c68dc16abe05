#pragma once
// An index of a keyed table's rows by a group id, each group's list in table
// order. Built afresh after every load.

#include <cstdint>
#include <map>
#include <vector>

namespace Tarvo::Data {

template <class V> class GroupIndex {
public:
    void clear() { groups_.clear(); }
    void append(int32_t group, V value) { groups_[group].push_back(std::move(value)); }
    // The list of a group, or nullptr when the group has no row.
    const std::vector<V>* find(int32_t group) const {
        auto it = groups_.find(group);
        return it == groups_.end() ? nullptr : &it->second;
    }
    std::size_t size() const { return groups_.size(); }

private:
    std::map<int32_t, std::vector<V>> groups_;
};

} // namespace Tarvo::Data
