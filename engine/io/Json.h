#pragma once
// JSON helpers (nlohmann-json) for the game's two profiles, with field lists
// written per type in place of reflection:
// - records (config rows, saved objects): members matched to fields by exact
//   name; unknown members ignored; a missing member, or one of the wrong kind,
//   leaves the field as it was;
// - saved objects are written with non-ASCII as \u escapes, enumerations as
//   their names, an empty optional as null, and a map whose key is not text as
//   an array of {"k": key, "v": value}.
// Types not covered here are read and written through nlohmann's to_json and
// from_json found by argument-dependent lookup.

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::io::json {

using Json = nlohmann::json;

// Parses text (a leading BOM accepted). On failure logs the label and reason.
std::optional<Json> Parse(std::string_view text, std::string_view label = {});
// Compact text with every non-ASCII character as a \u escape.
std::string Dump(const Json& value);
// One object per line; lines that do not parse (or are not objects) are skipped.
std::vector<Json> ParseLines(std::string_view text);

// ---- reading one value ----

template <typename T, typename = void> struct Codec {
    static bool Read(const Json& j, T& out) {
        try {
            out = j.get<T>();
            return true;
        } catch (const Json::exception&) {
            return false;
        }
    }
    static Json Write(const T& v) { return Json(v); }
};

template <> struct Codec<bool> {
    static bool Read(const Json& j, bool& out) {
        if (!j.is_boolean())
            return false;
        out = j.get<bool>();
        return true;
    }
    static Json Write(bool v) { return Json(v); }
};

// Whole numbers: an integer member within the type's range.
template <typename T> struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static bool Read(const Json& j, T& out) {
        if (j.is_number_unsigned()) {
            const auto v = j.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                return false;
            out = static_cast<T>(v);
            return true;
        }
        if (!j.is_number_integer())
            return false;
        const auto v = j.get<std::int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
                return false;
        } else {
            if (v < 0 || static_cast<std::uint64_t>(v) > std::numeric_limits<T>::max())
                return false;
        }
        out = static_cast<T>(v);
        return true;
    }
    static Json Write(T v) { return Json(v); }
};

template <typename T> struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static bool Read(const Json& j, T& out) {
        if (!j.is_number())
            return false;
        out = j.get<T>();
        return true;
    }
    static Json Write(T v) { return Json(v); }
};

template <> struct Codec<std::string> {
    static bool Read(const Json& j, std::string& out) {
        if (!j.is_string())
            return false;
        out = j.get<std::string>();
        return true;
    }
    static Json Write(const std::string& v) { return Json(v); }
};

// An absent value: null reads as nullopt, anything else as the value.
template <typename T> struct Codec<std::optional<T>> {
    static bool Read(const Json& j, std::optional<T>& out) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        T value{};
        if (!Codec<T>::Read(j, value))
            return false;
        out = std::move(value);
        return true;
    }
    static Json Write(const std::optional<T>& v) { return v ? Codec<T>::Write(*v) : Json(nullptr); }
};

// Arrays: all elements must read, or the field is left as it was.
template <typename T> struct Codec<std::vector<T>> {
    static bool Read(const Json& j, std::vector<T>& out) {
        if (!j.is_array())
            return false;
        std::vector<T> values;
        for (const Json& e : j) {
            T value{};
            if (!Codec<T>::Read(e, value))
                return false;
            values.push_back(std::move(value));
        }
        out = std::move(values);
        return true;
    }
    static Json Write(const std::vector<T>& v) {
        Json a = Json::array();
        for (const T& e : v)
            a.push_back(Codec<T>::Write(e));
        return a;
    }
};

// Maps keyed by text are objects; other keys give an array of {"k","v"}.
template <typename K, typename V> struct Codec<std::map<K, V>> {
    static bool Read(const Json& j, std::map<K, V>& out) {
        std::map<K, V> values;
        if constexpr (std::is_same_v<K, std::string>) {
            if (!j.is_object())
                return false;
            for (auto it = j.begin(); it != j.end(); ++it) {
                V value{};
                if (!Codec<V>::Read(it.value(), value))
                    return false;
                values[it.key()] = std::move(value);
            }
        } else {
            if (!j.is_array())
                return false;
            for (const Json& e : j) {
                K key{};
                V value{};
                if (!e.is_object() || !e.contains("k") || !e.contains("v") || !Codec<K>::Read(e["k"], key) ||
                    !Codec<V>::Read(e["v"], value))
                    return false;
                values[std::move(key)] = std::move(value);
            }
        }
        out = std::move(values);
        return true;
    }
    static Json Write(const std::map<K, V>& v) {
        if constexpr (std::is_same_v<K, std::string>) {
            Json o = Json::object();
            for (const auto& [key, value] : v)
                o[key] = Codec<V>::Write(value);
            return o;
        } else {
            Json a = Json::array();
            for (const auto& [key, value] : v)
                a.push_back(Json{{"k", Codec<K>::Write(key)}, {"v", Codec<V>::Write(value)}});
            return a;
        }
    }
};

// Reads obj[key] into field when obj is an object holding key with a value of
// the right kind; answers whether the field was set.
template <typename T> bool Read(const Json& obj, std::string_view key, T& field) {
    if (!obj.is_object())
        return false;
    auto it = obj.find(key);
    if (it == obj.end())
        return false;
    return Codec<T>::Read(*it, field);
}

template <typename T> void Write(Json& obj, std::string_view key, const T& value) {
    obj[std::string(key)] = Codec<T>::Write(value);
}

// ---- enumerations by name ----

template <typename E> using EnumNames = std::span<const std::pair<E, const char*>>;

// Reads an enumeration written as its name (or, for older files, its number).
template <typename E> bool ReadEnum(const Json& obj, std::string_view key, E& field, EnumNames<E> names) {
    if (!obj.is_object())
        return false;
    auto it = obj.find(key);
    if (it == obj.end())
        return false;
    if (it->is_string()) {
        const std::string& text = it->template get_ref<const std::string&>();
        for (const auto& [value, name] : names)
            if (text == name) {
                field = value;
                return true;
            }
        return false;
    }
    std::underlying_type_t<E> number{};
    if (!Codec<std::underlying_type_t<E>>::Read(*it, number))
        return false;
    field = static_cast<E>(number);
    return true;
}

// Writes the enumeration's name, or its number when it has no name.
template <typename E> void WriteEnum(Json& obj, std::string_view key, E value, EnumNames<E> names) {
    for (const auto& [v, name] : names)
        if (v == value) {
            obj[std::string(key)] = name;
            return;
        }
    obj[std::string(key)] = static_cast<std::underlying_type_t<E>>(value);
}

} // namespace engine::io::json
