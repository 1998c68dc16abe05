#pragma once
// The protobuf runtime's type model: maps message classes to keys and writes
// or reads a root message through the per-key routines a model supplies.
//
// Values cross this interface boxed in std::any:
//  - when writing, a message is boxed as a pointer to the root of its class
//    hierarchy (`const ProConfig*`, `const ProRecord*`, `const ProABManifest*`);
//    a value structure or an enumeration is boxed by value;
//  - when reading, a message is boxed as a `std::shared_ptr` to the root of
//    its hierarchy; value structures and enumerations by value; an empty
//    std::any is "none".

#include <any>
#include <cstddef>
#include <cstdint>
#include <span>
#include <typeindex>
#include <vector>

#include "src/data/proto/ProtoReader.h"
#include "src/data/proto/ProtoWriter.h"

namespace Tarvo::Protobuf {

class TypeModel {
public:
    virtual ~TypeModel() = default;

    // The key of a class, or -1 when the model does not know it.
    virtual std::int32_t GetKeyImpl(std::type_index type) const = 0;
    // Writes `value` with the routine of `key`; an unknown key writes nothing.
    virtual void Serialize(std::int32_t key, const std::any& value, ProtoWriter& writer) const = 0;
    // Reads one message with the routine of `key` into `existing` (or a new
    // instance) and gives it; an unknown key gives none.
    virtual std::any Deserialize(std::int32_t key, std::any existing, ProtoReader& reader) const = 0;

    // Writes `value`, of class `type`, as the root message; `capacity` is
    // the room to make for its bytes up front.
    std::vector<std::uint8_t> serializeRoot(std::type_index type, const std::any& value,
                                            std::size_t capacity = 4096) const;
    // Reads the whole of `bytes` as one root message of class `type`.
    std::any deserializeRoot(std::type_index type, std::span<const std::uint8_t> bytes) const;

private:
    std::int32_t rootKey(std::type_index type) const;
};

} // namespace Tarvo::Protobuf
