#pragma once
// A map that the content serialiser stores as two parallel lists, `_keys` and
// `_values`: OnBeforeSerialize flattens the map into them, OnAfterDeserialize
// rebuilds the map from them. Keys that are engine object handles whose object
// has been destroyed are skipped when flattening.

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

template <typename K, typename V>
class SerializableDictionary : public std::map<K, V> {
public:
    std::vector<K> _keys;
    std::vector<V> _values;

    void OnBeforeSerialize() {
        _keys.clear();
        _values.clear();
        for (const auto& [k, v] : *this) {
            if (destroyedKey(k)) continue;
            _keys.push_back(k);
            _values.push_back(v);
        }
    }

    // Fails (leaving the map empty) when the two lists differ in length.
    void OnAfterDeserialize() {
        this->clear();
        if (_keys.size() != _values.size())
            throw std::runtime_error(fmt::format(
                "there are {0} keys and {1} values after deserialization. Make sure that both key and value types "
                "are serializable.",
                _keys.size(), _values.size()));
        for (size_t i = 0; i < _keys.size(); ++i) this->insert_or_assign(_keys[i], _values[i]);
    }

private:
    // A handle type that can tell its object is gone (expired()).
    static bool destroyedKey(const K& k) {
        if constexpr (requires { k.expired(); })
            return k.expired();
        else
            return false;
    }
};
