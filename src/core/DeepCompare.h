#pragma once
// Property-by-property comparison of two objects. A class takes part by
// offering `properties()`: a tuple of (name, value) pairs of its public
// properties, e.g. `auto properties() const { return std::tuple{prop("id", id)}; }`
// with DeepCompare::prop.

#include <string_view>
#include <tuple>
#include <typeinfo>
#include <type_traits>
#include <utility>

class DeepCompare {
public:
    template <typename V>
    struct Prop {
        std::string_view name;
        const V& value;
    };
    template <typename V>
    static Prop<V> prop(std::string_view name, const V& value) {
        return Prop<V>{name, value};
    }

    // True for the same object; false when either is absent or the classes
    // differ; otherwise every property but `ignoreProperty` must be equal.
    // Every property is read, even after a difference.
    template <typename T>
    static bool Compare(const T* obj, const T* another, std::string_view ignoreProperty = {}) {
        if (obj == another) return true;
        if (!obj || !another || !sameClass(*obj, *another)) return false;
        bool equal = true;
        std::apply([&](const auto&... pa) { (compareOne(pa, another, ignoreProperty, equal), ...); },
                   obj->properties());
        return equal;
    }

    // As Compare, but value types use their own equality and each property of
    // a class is compared one level deeper with Compare.
    template <typename T>
    static bool CompareEx(const T* obj, const T* another) {
        if (obj == another) return true;
        if (!obj || !another || !sameClass(*obj, *another)) return false;
        if constexpr (!requires { obj->properties(); }) {
            return *obj == *another;
        } else {
            bool equal = true;
            const auto mine = obj->properties();
            const auto theirs = another->properties();
            pairwise(mine, theirs, equal, std::make_index_sequence<std::tuple_size_v<decltype(mine)>>{});
            return equal;
        }
    }

private:
    template <typename Tup, size_t... I>
    static void pairwise(const Tup& a, const Tup& b, bool& equal, std::index_sequence<I...>) {
        ((equal = deeper(std::get<I>(a).value, std::get<I>(b).value) && equal), ...);
    }

    template <typename T>
    static bool sameClass(const T& a, const T& b) {
        if constexpr (std::is_polymorphic_v<T>)
            return typeid(a) == typeid(b);
        else
            return true;
    }

    template <typename P, typename T>
    static void compareOne(const P& pa, const T* another, std::string_view ignore, bool& equal) {
        if (pa.name == ignore) return;
        std::apply(
            [&](const auto&... pb) {
                ((pb.name == pa.name ? void(equal = valueEqual(pa.value, pb.value) && equal) : void()), ...);
            },
            another->properties());
    }

    template <typename A, typename B>
    static bool valueEqual(const A& a, const B& b) {
        if constexpr (requires { a == b; })
            return a == b;
        else
            return false;
    }

    template <typename A, typename B>
    static bool deeper(const A& a, const B& b) {
        if constexpr (std::is_same_v<A, B> && requires { a.properties(); })
            return Compare(&a, &b);
        else
            return valueEqual(a, b);
    }
};
