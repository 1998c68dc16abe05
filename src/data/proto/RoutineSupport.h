#pragma once
// Helpers shared by the write and read routines of the message classes: the
// omission of defaults, enumeration checks and the exact-class test.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "src/data/proto/ProtoError.h"
#include "src/data/proto/ProtoReader.h"
#include "src/data/proto/ProtoWriter.h"

namespace Tarvo::Protobuf::routines {

// The readable name of a class, for error texts.
std::string className(const std::type_info& type);
std::string className(std::type_index type);

[[noreturn]] void unexpectedSubtype(const std::type_info& expected, const std::type_info& actual);

// A value of a class derived from C, where C itself is expected, is refused.
template <class C, class V> inline void requireExact(const V& value) {
    if (typeid(value) != typeid(C))
        unexpectedSubtype(typeid(C), typeid(value));
}

inline void putInt32(ProtoWriter& w, std::uint32_t field, std::int32_t value) {
    if (value != 0)
        w.writeInt32(field, value);
}

inline void putUInt32(ProtoWriter& w, std::uint32_t field, std::uint32_t value) {
    if (value != 0)
        w.writeUInt32(field, value);
}

// 0.0 and -0.0 are both the default and both omitted.
inline void putFloat(ProtoWriter& w, std::uint32_t field, float value) {
    if (value != 0.0f)
        w.writeFloat(field, value);
}

// An absent string is omitted; an empty one is written with length 0.
inline void putString(ProtoWriter& w, std::uint32_t field, const std::optional<std::string>& text) {
    if (text)
        w.writeString(field, *text);
}

[[noreturn]] void enumerationError(const char* enumName, std::int64_t value);

// Members of an enumeration are the numbers lo..hi; 0 is the default and is
// omitted when writing even where it is not a member.
template <class E>
inline void putEnum(ProtoWriter& w, std::uint32_t field, E value, std::int32_t lo, std::int32_t hi,
                    const char* name) {
    const auto n = static_cast<std::int32_t>(value);
    if (n == 0)
        return;
    if (n < lo || n > hi)
        enumerationError(name, n);
    w.writeInt32(field, n);
}

template <class E> inline E takeEnum(ProtoReader& r, std::int32_t lo, std::int32_t hi, const char* name) {
    const std::int32_t n = r.readInt32();
    if (n < lo || n > hi)
        enumerationError(name, n);
    return static_cast<E>(n);
}

// Writes `body` as the length-delimited field `field`.
template <class Body> inline void putSub(ProtoWriter& w, std::uint32_t field, Body&& body) {
    const ProtoWriter::SubMark mark = w.beginSub(field);
    body();
    w.endSub(mark);
}

template <class T> inline std::vector<T>& appendTo(std::optional<std::vector<T>>& list) {
    if (!list)
        list.emplace();
    return *list;
}

} // namespace Tarvo::Protobuf::routines
