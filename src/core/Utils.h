#pragma once
// Small static helpers: guarded callback invocation, assertions, JSON shape
// test and container helpers. "Absent" containers are null pointers.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tarvo::Util {

namespace detail {
template <typename V>
concept Clonable = requires(const V& v) { v.Clone(); };

template <typename V>
V cloneValue(const V& v) {
    if constexpr (Clonable<V>)
        return v.Clone();
    else
        return v;
}
}  // namespace detail

class Utils {
public:
    // Calls `fn` when it is set and passes its result on; otherwise returns
    // the result type's empty value. Failures of the callback are not caught.
    template <typename R, typename... P, typename... A>
    static R SafeInvoke(const std::function<R(P...)>& fn, A&&... args) {
        if (!fn) return R();
        return fn(std::forward<A>(args)...);
    }

    // Raises a TarvoException "obj is null." + message when `flag` is true
    // (the flag is the failure condition).
    static void Assert(bool flag, const std::string& message = "");

    // True exactly when the text starts with '{' and ends with '}' (a single
    // "{" is false).
    static bool checkJsonFormat(std::string_view json);

    // A copy of the map holding a clone of every value (Clone() when the value
    // type has one, its copy otherwise).
    template <typename Map>
    static Map DictionaryDeepCopy(const Map& original) {
        Map copy;
        if constexpr (requires { copy.reserve(original.size()); }) copy.reserve(original.size());
        for (const auto& [k, v] : original) copy.emplace(k, detail::cloneValue(v));
        return copy;
    }

    template <typename T>
    static std::optional<std::vector<T>> CloneArray(const std::vector<T>* array) {
        if (!array) return std::nullopt;
        return std::vector<T>(*array);
    }

    template <typename T>
    static std::vector<T> addOneMore(const T& one, const std::vector<T>& array) {
        std::vector<T> out;
        out.reserve(array.size() + 1);
        out.insert(out.end(), array.begin(), array.end());
        out.push_back(one);
        return out;
    }

    template <typename Seq, typename T>
    static void IEnumrableToList(const Seq* itor, std::vector<T>* list) {
        if (!itor || !list) return;
        for (const auto& e : *itor) list->push_back(e);
    }

    template <typename Seq, typename T>
    static bool inArray(const T& element, const Seq* array) {
        if (!array) return false;
        for (const auto& e : *array)
            if (e == element) return true;
        return false;
    }
    template <typename T>
    static bool inArray(const T& element, const std::vector<T>& array) {
        return inArray(element, &array);
    }

    // Same elements the same number of times, in any order.
    template <typename T>
    static bool sameArray(const std::vector<T>* first, const std::vector<T>* second) {
        if (!first || !second) return false;
        std::vector<std::pair<T, int>> counts;
        for (const auto& e : *first) {
            auto it = findCount(counts, e);
            if (it == counts.end())
                counts.emplace_back(e, 1);
            else
                ++it->second;
        }
        for (const auto& e : *second) {
            auto it = findCount(counts, e);
            if (it == counts.end() || it->second == 0) return false;
            --it->second;
        }
        for (const auto& c : counts)
            if (c.second != 0) return false;
        return true;
    }

    template <typename L>
    static void safeClear(L* list) {
        if (list) list->clear();
    }
    template <typename L>
    static void safeFree(L* list) {
        if (list) list->clear();
    }
    template <typename D>
    static void saftyFree(D* dic) {
        if (dic) dic->clear();
    }

private:
    template <typename T>
    static auto findCount(std::vector<std::pair<T, int>>& counts, const T& e) {
        for (auto it = counts.begin(); it != counts.end(); ++it)
            if (it->first == e) return it;
        return counts.end();
    }
};

}  // namespace Tarvo::Util
