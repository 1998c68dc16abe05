/*
 * Turns a class into its key, then runs the model's routine for that key on a writer or reader
 * made for this one call. The key is settled before any byte is written or read.
 */
#include "src/data/proto/TypeModel.h"

#include "src/data/proto/ProtoError.h"
#include "src/data/proto/RoutineSupport.h"

namespace Tarvo::Protobuf {

std::int32_t TypeModel::rootKey(std::type_index type) const {
    const std::int32_t key = GetKeyImpl(type);
    // Serialize and Deserialize pass over an unknown key silently, so an unknown class has to be
    // stopped here.
    if (key < 0)
        throw ProtoError(ProtoError::Kind::TypeNotExpected,
                         "type is not expected, and no contract can be inferred: " +
                             routines::className(type));
    return key;
}

std::vector<std::uint8_t> TypeModel::serializeRoot(std::type_index type, const std::any& value,
                                                   std::size_t capacity) const {
    const std::int32_t key = rootKey(type);
    ProtoWriter writer(capacity);
    Serialize(key, value, writer);
    return writer.finish();
}

std::any TypeModel::deserializeRoot(std::type_index type, std::span<const std::uint8_t> bytes) const {
    const std::int32_t key = rootKey(type);
    ProtoReader reader(bytes);
    return Deserialize(key, {}, reader);
}

} // namespace Tarvo::Protobuf
