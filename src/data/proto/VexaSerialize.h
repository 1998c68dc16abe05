#pragma once
// The precompiled serializer of every protobuf message of the game: a fixed
// table from class to key and, per key, one write and one read routine.
// It holds no instance state; its tables are built once and only read after,
// so it may be used from several threads at once.

#include <any>
#include <cstdint>
#include <typeindex>
#include <unordered_map>

#include "src/data/proto/TypeModel.h"

namespace Tarvo::Protobuf {

class VexaSerialize : public TypeModel {
public:
    static constexpr std::int32_t kKeyCount = 54;
    // The key of the record envelope, which also carries the four entry classes.
    static constexpr std::int32_t kRecordKey = 33;

    // Class to key: every class of the table, the four record-entry classes
    // with the envelope's key.
    static const std::unordered_map<std::type_index, std::int32_t>& knownTypes();

    std::int32_t GetKeyImpl(std::type_index type) const override;
    void Serialize(std::int32_t key, const std::any& value, ProtoWriter& writer) const override;
    std::any Deserialize(std::int32_t key, std::any existing, ProtoReader& reader) const override;
};

} // namespace Tarvo::Protobuf
