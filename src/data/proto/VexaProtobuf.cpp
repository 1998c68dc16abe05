/*
 * Joins the match record to the one serializer. Errors in writing reach the caller, while errors
 * in reading end as a log entry and a null result.
 */
#include "src/data/proto/VexaProtobuf.h"

#include <exception>
#include <string>

#include "engine/base/Log.h"
#include "src/data/proto/RecordRoutines.h"

namespace Tarvo::Protobuf {

const VexaSerialize& VexaProtobuf::mSerialize() {
    static const VexaSerialize instance;
    return instance;
}

std::vector<std::uint8_t> VexaProtobuf::serialize(const ProMatch& match) {
    // For a polymorphic class typeid gives the run-time class, so an object derived from ProMatch
    // is looked up as its own class.
    return mSerialize().serializeRoot(typeid(match), boxForWrite(match), routines::sizeHint(match));
}

std::shared_ptr<ProMatch> VexaProtobuf::deserialize(const std::vector<std::uint8_t>* m) {
    if (!m)
        return nullptr;
    return deserialize(std::span<const std::uint8_t>(*m));
}

std::shared_ptr<ProMatch> VexaProtobuf::deserialize(std::span<const std::uint8_t> m) {
    try {
        return deserializeProtoObj<ProMatch>(m);
    } catch (const std::exception& e) {
        engine::log::error(std::string("VexaProtobuf: recording not read: ") + e.what());
    }
    return nullptr;
}

} // namespace Tarvo::Protobuf
